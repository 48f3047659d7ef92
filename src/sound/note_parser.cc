/*
 * Parses a comma-separated list of items, each "delay;note;duration", into timed melody events.
 * The text is first stripped of blanks and put in capitals, then each item has its missing fields
 * filled in before it is read. Delay, duration, octave and drum choice carry over from item to
 * item, so items must be read in order. An item that is dropped can still change those carried
 * values. The events are sorted by time at the end.
 */
#include "sound/note_parser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "base/ascii.h"
#include "sound/midi_types.h"

namespace varnock {
namespace {

// Each entry is a two-digit semitone followed by the name it belongs to; a
// name's semitone is the one of its first entry.
constexpr std::string_view kSemitoneTable =
    "00C01C+01C#02D01D-03D+03D#04E03E-05F06F+06F#07G06G-08G+08G#09A08A-10A+"
    "10A#11B10B-";

// A whole decimal integer with an optional sign that fits 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text) {
  // std::from_chars accepts a minus sign but not a plus sign.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The end check rejects trailing text such as "12X"; a number too big for 32 bits is reported
  // through ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int32_t IntegerOr(std::string_view text, int32_t invalid) {
  return ParseInteger(text).value_or(invalid);
}

// Drops every control character and blank at both ends.
std::string_view Trim(std::string_view text) {
  // Without the cast, bytes from 128 up would be negative where char is signed and be trimmed as
  // control characters.
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
    text.remove_suffix(1);
  }
  return text;
}

// Blanks go everywhere, but control characters only at the ends, so "c 4, d#" becomes "C4,D#".
std::string Normalised(std::string_view text) {
  std::string out;
  for (char c : Trim(text)) {
    if (c == ' ') continue;
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

// Also true for an empty item, so the caller must skip empty items first.
bool OnlyControlCharacters(std::string_view item) {
  return std::all_of(item.begin(), item.end(), [](char c) {
    return static_cast<unsigned char>(c) < ' ';
  });
}

// What the note field of an item says.
struct NoteField {
  enum class Kind { kNothing, kInstrument, kKey };
  Kind kind = Kind::kNothing;
  int32_t value = 0;
};

// A note name with an optional octave; updates the current octave on
// success.
NoteField ParseNoteName(std::string field, int& current_octave) {
  // A name without an octave takes the current one: "C#" becomes "C#4" when that is 4. The field
  // is taken by value so that it can be extended.
  if (field.size() <= 1 || !IsAsciiDigit(field.back())) {
    field += std::to_string(current_octave);
  }
  if (field.size() < 2) return {};
  // A second character that is no digit belongs to the name, so in "E-3" the minus is a flat, not
  // a sign: octave 3, semitone 3, key 39.
  const std::size_t name_length = IsAsciiDigit(field[1]) ? 1 : 2;
  const std::string_view name = std::string_view(field).substr(0, name_length);
  const std::optional<int32_t> octave =
      ParseInteger(std::string_view(field).substr(name_length));
  if (!octave || *octave < 0 || *octave > 10) return {};
  const int semitone = NoteNameSemitone(name);
  if (semitone < 0) return {};
  // Set only after name and octave have both proved valid, so a misspelt note leaves the octave
  // alone.
  current_octave = *octave;
  // Octave 10 can exceed the MIDI range: "A10" gives 129, which ParseNoteString drops, though the
  // octave stays at 10.
  return {NoteField::Kind::kKey, 12 * *octave + semitone};
}

NoteField ParseNoteField(std::string_view field, int& current_octave) {
  if (field.size() >= 2 && field[0] == 'I') {
    if (const std::optional<int32_t> n = ParseInteger(field.substr(1))) {
      return {NoteField::Kind::kInstrument, *n};
    }
  }
  if (field.size() >= 2 && field[0] == 'N') {
    const std::optional<int32_t> key = ParseInteger(field.substr(1));
    if (key && *key >= 0 && *key <= 127) return {NoteField::Kind::kKey, *key};
  }
  return ParseNoteName(std::string(field), current_octave);
}

std::size_t CountOf(std::string_view text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}  // namespace

// Matches the exact spelling in capitals and returns -1 for an unknown name; "A#" and "B-" both
// give 10.
int NoteNameSemitone(std::string_view name) {
  // Entries are two digits and a name of one or two characters; walk them
  // rather than search the text, so that a digit or an accidental alone
  // never matches inside the numbers.
  std::size_t at = 0;
  while (at + 2 < kSemitoneTable.size()) {
    const int semitone =
        (kSemitoneTable[at] - '0') * 10 + (kSemitoneTable[at + 1] - '0');
    // A name has at least one character, so the search for its end starts after the first.
    std::size_t end = at + 3;
    while (end < kSemitoneTable.size() && !IsAsciiDigit(kSemitoneTable[end])) {
      ++end;
    }
    if (kSemitoneTable.substr(at + 2, end - at - 2) == name) return semitone;
    at = end;
  }
  return -1;
}

ParsedMelody ParseNoteString(std::string_view text,
                             const NoteStringDefaults& defaults) {
  ParsedMelody melody;
  const std::string normalised = Normalised(text);
  if (normalised.empty()) return melody;

  const int melody_channel = defaults.channel;
  int64_t cursor = 0;
  int32_t current_delay = 0;
  // Stays empty until an item gives or needs a duration, so that the first one written is not
  // taken for a change.
  std::optional<int32_t> current_duration;
  int current_octave = defaults.octave;
  int note_channel = (defaults.instrument >= kFirstDrumInstrument ||
                      melody_channel == kDrumChannel)
                         ? kDrumChannel
                         : melody_channel;
  int drum_instrument = defaults.instrument;
  const auto default_duration = [&] {
    // The cap keeps a large unsigned duration from turning negative in the cast.
    return static_cast<int32_t>(
        std::min<uint32_t>(defaults.duration, INT32_MAX));
  };

  std::size_t start = 0;
  while (start <= normalised.size()) {
    std::size_t comma = normalised.find(',', start);
    if (comma == std::string::npos) comma = normalised.size();
    std::string item = normalised.substr(start, comma - start);
    // Moved on before any continue below, which would otherwise read the same item for ever.
    start = comma + 1;

    if (item.empty()) continue;
    // Such an item ends the whole melody, not just itself.
    if (OnlyControlCharacters(item)) break;

    // The next steps complete the item. As a first item with default duration 50, "C" grows to
    // ";C", "0;C", "0;C;" and "0;C;50". A bare number such as "5" gets no separator and so only
    // sets the delay for later items.
    if (!IsAsciiDigit(item[0]) && item[0] != ';') item.insert(0, ";");
    if (item[0] == ';') item.insert(0, std::to_string(current_delay));
    if (CountOf(item, ';') == 1) item += ';';
    if (item.back() == ';') {
      if (!current_duration) current_duration = default_duration();
      item += std::to_string(*current_duration);
    }

    const std::size_t first = item.find(';');
    const std::size_t second =
        first == std::string::npos ? first : item.find(';', first + 1);
    const std::string_view view(item);

    const int32_t delay = IntegerOr(view.substr(0, first), -1);
    if (delay >= 0) current_delay = delay;
    // An unreadable delay is -1 here, so it clears the flag too, even though the item is dropped
    // below.
    if (delay != 0) melody.single_chord = false;

    NoteField note;
    if (first != std::string::npos) {
      const std::size_t length =
          second == std::string::npos ? std::string::npos : second - first - 1;
      note = ParseNoteField(view.substr(first + 1, length), current_octave);
    }

    const int32_t duration = second == std::string::npos
                                 ? -1
                                 : IntegerOr(view.substr(second + 1), -1);
    // A duration of 0 keeps the current one, or takes the default when there is none yet.
    if (duration > 0) {
      if (current_duration && *current_duration != duration) {
        melody.single_chord = false;
      }
      current_duration = duration;
    } else if (duration == 0 && !current_duration) {
      current_duration = default_duration();
    }

    const bool instrument_ok = note.kind == NoteField::Kind::kInstrument &&
                               note.value >= 0 && note.value <= kLastInstrument;
    const bool key_ok = note.kind == NoteField::Kind::kKey && note.value >= 0 &&
                        note.value <= 127;
    // The cursor has not moved yet, so a dropped item takes no time. Past this point
    // current_duration is set.
    if (duration < 0 || delay < 0 || !(instrument_ok || key_ok)) continue;

    // Delays count from the start of the previous accepted item, not its end: "0;C;50,20;D;50"
    // sounds C from 0 to 50 and D from 20 to 70.
    cursor += current_delay;
    if (key_ok) {
      // While a drum is chosen on a melodic channel, the note's own key is ignored and the
      // instrument index takes its place.
      const int32_t value =
          (note_channel == kDrumChannel && melody_channel != kDrumChannel)
              ? drum_instrument
              : note.value;
      const auto channel = static_cast<uint8_t>(note_channel);
      melody.events.push_back(
          {cursor, MelodyEvent::Kind::kNoteOn, value, channel});
      melody.events.push_back({cursor + *current_duration,
                               MelodyEvent::Kind::kNoteOff, value, channel});
    } else if (melody_channel != kDrumChannel) {
      // An instrument below 128 brings later notes back to the melody channel; a drum sends them
      // to channel 9. When the melody channel is itself 9, an instrument item makes no event but
      // its delay still counts.
      if (note.value < kFirstDrumInstrument) {
        note_channel = melody_channel;
      } else {
        note_channel = kDrumChannel;
        drum_instrument = note.value;
      }
      melody.events.push_back({cursor, MelodyEvent::Kind::kProgramChange,
                               note.value, static_cast<uint8_t>(note_channel)});
    }
  }

  // Note-offs were added ahead of later note-ons, so the list is out of order until here. Program
  // changes go first within a tick so that they precede the notes there. The sort must be stable:
  // when a key is repeated just as it ends, its note-off stays before the new note-on.
  std::stable_sort(
      melody.events.begin(), melody.events.end(),
      [](const MelodyEvent& a, const MelodyEvent& b) {
        const bool a_program = a.kind == MelodyEvent::Kind::kProgramChange;
        const bool b_program = b.kind == MelodyEvent::Kind::kProgramChange;
        if (a.time != b.time) return a.time < b.time;
        return a_program && !b_program;
      });
  return melody;
}

}  // namespace varnock
