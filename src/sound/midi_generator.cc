/*
 * Turns a note string or a single key into a stream of events and hands it to the output. The
 * setters clamp and store values that are read when a stream is built, so a change shapes the next
 * melody and not one already handed over. Both ways of playing end in Start, which stops the
 * current melody before it plays the next.
 */
#include "sound/midi_generator.h"

#include <algorithm>

namespace varnock {
namespace {

int32_t Clamp(int32_t value, int32_t lo, int32_t hi) {
  return std::clamp(value, lo, hi);
}

// Caps the top only; a value below zero would pass through unchanged.
template <typename Enum>
Enum ClampEnum(Enum value, int hi) {
  return static_cast<Enum>(std::min(static_cast<int>(value), hi));
}

}  // namespace

MidiGenerator::MidiGenerator(MelodyOutput& output) : output_(output) {}

// The output is only referenced and can outlive this object, so a melody still playing is ended
// here.
MidiGenerator::~MidiGenerator() { output_.StopMelody(); }

void MidiGenerator::SetVolume(int32_t value) {
  settings_.volume = Clamp(value, 0, 100);
}
void MidiGenerator::SetPan(int32_t value) {
  settings_.pan = Clamp(value, -100, 100);
}
void MidiGenerator::SetReverb(int32_t value) {
  settings_.reverb = Clamp(value, 0, 100);
}
void MidiGenerator::SetChorus(int32_t value) {
  settings_.chorus = Clamp(value, 0, 100);
}
void MidiGenerator::SetModulation(int32_t value) {
  settings_.modulation = Clamp(value, 0, 100);
}
void MidiGenerator::SetPitchBend(int32_t value) {
  settings_.pitch_bend = Clamp(value, -120, 120);
}
void MidiGenerator::SetPitchBendDelay(int32_t value) {
  settings_.pitch_bend_delay = Clamp(value, 0, 100);
}
void MidiGenerator::SetPitchBendDuration(int32_t value) {
  settings_.pitch_bend_duration = Clamp(value, 0, 100);
}
// 11 is the last semitone of an octave, B.
void MidiGenerator::SetNote(MelodyNote value) { note_ = ClampEnum(value, 11); }
void MidiGenerator::SetOctave(int32_t value) { octave_ = Clamp(value, 0, 10); }
void MidiGenerator::SetInstrument(MidiInstrument value) {
  settings_.instrument = std::min(static_cast<int>(value), kLastInstrument);
}
void MidiGenerator::SetChannel(MidiChannel value) {
  settings_.channel = std::min(static_cast<int>(value), 15);
}

bool MidiGenerator::PlayString(std::string_view s) {
  return Start(StringStream(s));
}

bool MidiGenerator::PlayNote(int32_t key) { return Start(NoteStream(key)); }

bool MidiGenerator::Play() {
  // Octave 4 with note 0 gives key 48. The highest sum, 11 + 120 = 131, is brought down to 127 in
  // NoteEvents.
  return PlayNote(static_cast<int32_t>(note_) + 12 * octave_);
}

std::vector<StreamEvent> MidiGenerator::StringStream(std::string_view s) const {
  const ParsedMelody melody = ParseNoteString(s, ParserDefaults());
  // Start takes an empty stream as nothing to play, so settings alone never make a melody.
  if (melody.events.empty()) return {};
  return BuildStream(melody.events, settings_, melody.single_chord);
}

std::vector<StreamEvent> MidiGenerator::NoteStream(int32_t key) const {
  // A lone note counts as a single chord, hence the fixed true.
  return BuildStream(NoteEvents(key), settings_, true);
}

NoteStringDefaults MidiGenerator::ParserDefaults() const {
  return {duration_, octave_, settings_.instrument, settings_.channel};
}

std::vector<MelodyEvent> MidiGenerator::NoteEvents(int32_t key) const {
  key = Clamp(key, 0, 127);
  const int instrument = settings_.instrument;
  const int channel = settings_.channel;
  const bool drum = instrument >= kFirstDrumInstrument;
  std::vector<MelodyEvent> events;
  // With instrument 130 on channel 0, both the program change and the note go to channel 9 and
  // carry 130. With channel 9 chosen, no program change is made and the key itself is played.
  if (channel != kDrumChannel) {
    events.push_back({0, MelodyEvent::Kind::kProgramChange, instrument,
                      static_cast<uint8_t>(drum ? kDrumChannel : channel)});
  }
  const auto note_channel = static_cast<uint8_t>(
      drum || channel == kDrumChannel ? kDrumChannel : channel);
  const int32_t value = drum && channel != kDrumChannel ? instrument : key;
  events.push_back({0, MelodyEvent::Kind::kNoteOn, value, note_channel});
  events.push_back({static_cast<int64_t>(duration_),
                    MelodyEvent::Kind::kNoteOff, value, note_channel});
  return events;
}

bool MidiGenerator::Start(const std::vector<StreamEvent>& stream) {
  if (!output_.CanPlayMelodies()) return false;
  // A request ends the melody that plays, even one that makes no event.
  output_.StopMelody();
  // The earlier melody has already been stopped here, so false does not mean that nothing changed.
  if (stream.empty()) return false;
  output_.PlayMelody(stream, loops_);
  return true;
}

}  // namespace varnock
