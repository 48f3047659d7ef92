/*
 * Plays no sound but writes each request as a line of text to the trace, and keeps time in ticks
 * so that a program waiting for a sound still waits. The clock is a countdown set from the lengths
 * of its clips, while melodies run in midi_generator_. Both depend on Tick being called regularly.
 */
#include "sound/headless_sound_port.h"

#include <algorithm>
#include <numeric>

#include "interpreter/environment.h"
#include "sound/clip_store.h"
#include "sound/play_digits.h"
#include "sound/talking_clock.h"
#include "sound/wave_file.h"

namespace varnock {

// A tick is a hundredth of a second: 22050 frames at 44100 Hz give 50. Names without a clip or
// with an unreadable one add nothing, and an empty list gives 0.
int64_t ClipTicks(std::span<const std::string> names) {
  // Sums frames / rate exactly, as a fraction over the rates' common
  // multiple, so that the rounding happens once.
  int64_t numerator = 0;
  int64_t denominator = 1;
  for (const std::string& name : names) {
    const std::optional<std::span<const uint8_t>> clip = FindClip(name);
    if (!clip) continue;
    const std::optional<WaveInfo> info = ReadWaveInfo(*clip);
    if (!info) continue;
    const auto rate = static_cast<int64_t>(info->sample_rate);
    const int64_t common = std::lcm(denominator, rate);
    numerator = numerator * (common / denominator) +
                static_cast<int64_t>(info->Frames()) * 100 * (common / rate);
    denominator = common;
  }
  // Rounds up: two clips of one frame at 8000 Hz sum to 200 / 8000, which gives 1 tick, where
  // rounding each would give 2.
  return (numerator + denominator - 1) / denominator;
}

// An empty local_time falls back to the system's clock; passing one fixes the time announced.
HeadlessSoundPort::HeadlessSoundPort(Trace trace, LocalTime local_time,
                                     std::filesystem::path program_folder)
    : trace_(std::move(trace)),
      local_time_(local_time ? std::move(local_time)
                             : SystemEnvironment().local_time),
      program_folder_(std::move(program_folder)) {}

// A number without a clip is still traced, as "clip none". Clips have no running time here, so
// IsSounding ignores them.
void HeadlessSoundPort::PlayVoiceClip(int16_t number) {
  const VoiceClip clip = ChooseVoiceClip(number, program_folder_);
  Say("clip " +
      (clip.kind == VoiceClip::Kind::kNone ? std::string("none") : clip.name));
}

void HeadlessSoundPort::PlayDigits(std::string_view digits, int pairs,
                                   int16_t key) {
  const std::string notes = PlayDigitsNoteString(digits, pairs, key);
  Say("notes " + notes);
  midi_generator_.PlayString(notes);
}

bool HeadlessSoundPort::IsMelodyPlaying() {
  return midi_generator_.IsPlaying();
}

// A start while the clock still runs is dropped without a trace line, so the countdown is not
// lengthened.
void HeadlessSoundPort::StartClock() {
  if (clock_ticks_left_ > 0) return;
  const std::tm now = local_time_();
  const std::array<std::string, 6> clips = ClockAnnouncement(
      std::clamp(now.tm_hour, 0, 23), std::clamp(now.tm_min, 0, 59));
  std::string line = "clock";
  for (const std::string& clip : clips) line += " " + clip;
  Say(line);
  clock_ticks_left_ = ClipTicks(clips);
}

bool HeadlessSoundPort::IsClockRunning() { return clock_ticks_left_ > 0; }

bool HeadlessSoundPort::IsSounding() {
  return IsMelodyPlaying() || IsClockRunning();
}

void HeadlessSoundPort::Tick() {
  output_.Advance(1);
  if (clock_ticks_left_ > 0) --clock_ticks_left_;
}

// The trace may be empty; the timing works the same without it.
void HeadlessSoundPort::Say(const std::string& line) {
  if (trace_) trace_(line);
}

}  // namespace varnock
