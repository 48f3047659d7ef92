#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "sound/car_sound_port.h"
#include "sound/midi_generator.h"
#include "sound/ticked_melody_output.h"
#include "sound/voice_clip.h"

namespace varnock {

/// The sound port of the headless simulator: nothing sounds, and sounds
/// last in simulation ticks, so a run is the same on every machine. A
/// melody lasts its length in stream ticks (10 ms, like a simulation tick)
/// times its passes; a clock announcement lasts its six clips' lengths,
/// rounded up to whole ticks; voice clips take no time. Each sound is
/// reported to the trace as one line:
///   "clip EN_M_07WAV", "clip /path/WAV/300.WAV" or "clip none";
///   "notes C4;48,48;C4;48";
///   "clock EN_BS_TMISWAV EN_BS_12WAV EN_BS_HRSWAV EN_BS_05WAV ...".
class HeadlessSoundPort : public CarSoundPort {
 public:
  /// Receives one line for each sound started.
  using Trace = std::function<void(const std::string& line)>;
  /// The local date and time now.
  using LocalTime = std::function<std::tm()>;

  /// trace may be empty. The clock reads local_time (the computer's clock
  /// when empty) when an announcement starts; VOICEX 300..393 looks in the
  /// folder WAV of program_folder.
  HeadlessSoundPort(Trace trace, LocalTime local_time,
                    std::filesystem::path program_folder = ExecutableFolder());

  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override;
  void StartClock() override;
  bool IsClockRunning() override;
  void Tick() override;

  /// The melody generator; its melodies move on with Tick.
  MidiGenerator& midi_generator() override { return midi_generator_; }
  /// Whether a melody plays or the clock speaks, in ticks.
  bool IsSounding() override;

 private:
  void Say(const std::string& line);

  Trace trace_;
  LocalTime local_time_;
  std::filesystem::path program_folder_;
  TickedMelodyOutput output_;
  MidiGenerator midi_generator_{output_};
  int64_t clock_ticks_left_ = 0;
};

/// Ticks (10 ms) the named clips of the clip store last one after the
/// other, rounded up; a name the store lacks counts nothing.
int64_t ClipTicks(std::span<const std::string> names);

}  // namespace varnock
