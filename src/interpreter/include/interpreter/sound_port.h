#pragma once

#include <cstdint>
#include <string_view>

namespace varnock {

/// The car's voice, melody player and talking clock as a running program uses
/// them. The simulator hands the sound statements of RobotDevice on to one of
/// these.
class SoundPort {
 public:
  virtual ~SoundPort() = default;

  /// VOICEX n, n 0 or more: plays the numbered clip without waiting.
  virtual void PlayVoiceClip(int16_t number) = 0;
  /// PLAY: pairs of note and length digits, transposed by key 0..7.
  virtual void PlayDigits(std::string_view digits, int pairs, int16_t key) = 0;
  /// Whether the last melody still plays (polled once per tick by PLAY's
  /// wait).
  virtual bool IsMelodyPlaying() = 0;
  /// CLOCK: starts the talking clock unless it is already speaking.
  virtual void StartClock() = 0;
  /// Whether a clock announcement still runs.
  virtual bool IsClockRunning() = 0;
  /// One simulation tick (0.01 s) has begun; called before the interpreter
  /// step of every tick that is not suspended. Lets a headless sound port
  /// measure sounds in ticks instead of real time.
  virtual void Tick() {}
};

/// A sound port that makes no sound: melodies and the clock end at once.
class SilentSoundPort : public SoundPort {
 public:
  void PlayVoiceClip(int16_t) override {}
  void PlayDigits(std::string_view, int, int16_t) override {}
  bool IsMelodyPlaying() override { return false; }
  void StartClock() override {}
  bool IsClockRunning() override { return false; }
};

}  // namespace varnock
