/*
 * Turns a melody into a list of timed MIDI messages. BuildStream first writes the controller
 * set-up, then a program change if the melody doesn't begin with one, and then the melody's
 * events, each timed by its distance from the one before. Everything goes through StreamWriter,
 * which enforces the size limit. The set-up uses the channel from the settings, while notes use
 * the channel of their own event. StreamPlayer plays the deltas as ticks of 10 ms.
 */
#include "sound/stream_builder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "sound/midi_types.h"

namespace varnock {
namespace {

constexpr uint8_t kControlChange = 0xB0;
constexpr uint8_t kProgramChange = 0xC0;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kPitchBend = 0xE0;

constexpr uint8_t kModulationWheel = 1;
constexpr uint8_t kDataEntry = 6;
constexpr uint8_t kMainVolume = 7;
constexpr uint8_t kPanController = 10;
constexpr uint8_t kSustainPedal = 64;
constexpr uint8_t kReverbSend = 91;
constexpr uint8_t kChorusSend = 93;
constexpr uint8_t kRpnLow = 100;
constexpr uint8_t kRpnHigh = 101;
constexpr uint8_t kResetAllControllers = 121;

constexpr int kBendCentre = 8192;
constexpr int kMaxBendSteps = 8191;

// Keeps the low 7 bits, as MIDI data bytes require. Larger values wrap, 128 to 0, so callers limit
// values first where that matters.
uint8_t Byte(int value) { return static_cast<uint8_t>(value & 0x7F); }

uint8_t Status(uint8_t kind, int channel) {
  return static_cast<uint8_t>(kind | (channel & 0x0F));
}

// Appends events while the buffer stays below its limit.
class StreamWriter {
 public:
  void Add(uint64_t delta, uint32_t message) {
    // Once the limit is reached, further events are dropped without a report, and the stream ends
    // early.
    if (events_.size() >= kMaxStreamEvents) return;
    const auto clamped = static_cast<uint32_t>(
        std::min<uint64_t>(delta, std::numeric_limits<uint32_t>::max()));
    events_.push_back({clamped, 0, message});
  }
  void Control(int channel, uint8_t controller, int value) {
    Add(0,
        ShortMessage(Status(kControlChange, channel), controller, Byte(value)));
  }
  std::vector<StreamEvent> Take() { return std::move(events_); }
  std::vector<StreamEvent>& events() { return events_; }

 private:
  std::vector<StreamEvent> events_;
};

// The key a note event sends: the drum's key when a drum instrument plays on
// the percussion channel of a melody that is not on it.
uint8_t NoteKey(const MelodyEvent& event, int melody_channel) {
  if (event.channel == kDrumChannel && melody_channel != kDrumChannel) {
    // 35 to 81 is the General MIDI percussion key range; keys outside it are moved to the nearest
    // end.
    return Byte(std::clamp(event.value - kDrumKeyOffset, 35, 81));
  }
  return Byte(std::min(event.value, 127));
}

void AddSetUp(StreamWriter& out, const StreamSettings& s) {
  const int ch = s.channel;
  out.Control(ch, kResetAllControllers, 0);
  // Marks the message just added, so this line must stay directly behind it.
  out.events().back().event |= kStreamCallbackFlag;
  out.Control(kDrumChannel, kResetAllControllers, 0);
  // These five messages depend on their order. Registered parameter 0 selects the pitch bend
  // range, data entry sets it to 12 semitones, and 127/127 deselects the parameter so that later
  // data entry cannot change it.
  out.Control(ch, kRpnLow, 0);
  out.Control(ch, kRpnHigh, 0);
  out.Control(ch, kDataEntry, 12);
  out.Control(ch, kRpnLow, 127);
  out.Control(ch, kRpnHigh, 127);
  // A pan of -100 gives 1, 0 gives 64 and 100 gives 127.
  const int pan = 64 + s.pan * 63 / 100;
  out.Control(ch, kPanController, pan);
  out.Control(kDrumChannel, kPanController, pan);
  out.Control(ch, kModulationWheel, s.modulation * 127 / 100);
  // Percentages scale to 0..127 and round down: 50 gives 63.
  const int volume = s.volume * 127 / 100;
  out.Control(ch, kMainVolume, volume);
  out.Control(kDrumChannel, kMainVolume, volume);
  out.Control(ch, kSustainPedal, s.sustain ? 127 : 0);
  out.Control(ch, kReverbSend, s.reverb * 127 / 100);
  out.Control(ch, kChorusSend, s.chorus * 127 / 100);
}

// Bends the pitch step by step over part of the first note's length.
void AddBendSweep(StreamWriter& out, const StreamSettings& s, uint64_t delta,
                  int channel) {
  if (delta == 0 || s.pitch_bend_duration == 0 || s.pitch_bend == 0 ||
      s.pitch_bend_delay == 100) {
    return;
  }
  const auto d = static_cast<int64_t>(delta);
  const int64_t d0 = d * s.pitch_bend_delay / 100;
  const int64_t steps = (d - d0) * s.pitch_bend_duration / 100;
  // No steps would mean dividing by zero below; with more than 8191 the sweep is left out
  // altogether.
  if (steps == 0 || steps > kMaxBendSteps) return;
  // Both divisions round down in size. With a bend of 60, delta 200, delay 50 and duration 100,
  // there are 100 steps towards 4095, each of 40, so the sweep ends at 8192 + 4000 = 12192.
  const int64_t step = (s.pitch_bend * 8191 / 120) / steps;
  for (int64_t k = 1; k <= steps; ++k) {
    const auto value = static_cast<int>(kBendCentre + k * step);
    // The first step waits out the delay and the rest follow one tick apart. The value is sent low
    // 7 bits first: 12192 goes out as 32, then 95.
    out.Add(k == 1 ? static_cast<uint64_t>(d0 + 1) : 1,
            ShortMessage(Status(kPitchBend, channel), Byte(value),
                         Byte(value >> 7)));
  }
}

}  // namespace

uint64_t StreamLength(std::span<const StreamEvent> events) {
  uint64_t length = 0;
  for (const StreamEvent& event : events) length += event.delta;
  return length;
}

std::vector<StreamEvent> BuildStream(std::span<const MelodyEvent> events,
                                     const StreamSettings& settings,
                                     bool allow_bend) {
  StreamWriter out;
  AddSetUp(out, settings);
  const int ch = settings.channel;
  // A melody that begins with a program change chooses its own instrument, so the one from the
  // settings would be overridden at once.
  if (!events.empty() &&
      events.front().kind != MelodyEvent::Kind::kProgramChange) {
    out.Add(0, ShortMessage(Status(kProgramChange, ch),
                            Byte(std::min(settings.instrument, 127))));
  }
  // Counting from the first event's time removes any silence before it.
  int64_t previous_time = events.empty() ? 0 : events.front().time;
  bool bend_pending = allow_bend && settings.pitch_bend != 0;
  for (const MelodyEvent& event : events) {
    // An event earlier than its predecessor gets a delta of 0; cast unclamped, the negative
    // difference would become an enormous wait.
    const auto delta =
        static_cast<uint64_t>(std::max<int64_t>(event.time - previous_time, 0));
    previous_time = event.time;
    switch (event.kind) {
      case MelodyEvent::Kind::kProgramChange:
        out.Add(delta, ShortMessage(Status(kProgramChange, event.channel),
                                    Byte(std::min(event.value, 127))));
        break;
      case MelodyEvent::Kind::kNoteOn:
        out.Add(delta, ShortMessage(Status(kNoteOn, event.channel),
                                    NoteKey(event, ch), 127));
        break;
      case MelodyEvent::Kind::kNoteOff:
        // The first note-off is where the first note's length is known, as delta. The flag is
        // cleared even if AddBendSweep then adds nothing, so later notes are not bent.
        if (bend_pending) {
          bend_pending = false;
          AddBendSweep(out, settings, delta, event.channel);
        }
        // In MIDI a note-on with velocity 0 ends the note. NoteKey must give the same key as for
        // the note-on, or the note would keep sounding.
        out.Add(delta, ShortMessage(Status(kNoteOn, event.channel),
                                    NoteKey(event, ch), 0));
        break;
    }
  }
  return out.Take();
}

}  // namespace varnock
