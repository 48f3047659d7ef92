#pragma once

#include <cstdint>
#include <string_view>

#include "interpreter/sound_port.h"

namespace varnock {

/// A sound port that hands each new sound to one of two ports: one that
/// sounds in real time (the sound card) and one that lets sounds last their
/// length in ticks. The window switches to ticks when the simulation runs
/// faster or slower than real time, so that a PLAY or CLOCK waits as many
/// simulated ticks as it lasts. A melody or announcement is waited for on
/// the port that started it, so a switch never cuts a wait short.
class SwitchedSoundPort : public SoundPort {
 public:
  /// Both ports must outlive this one.
  SwitchedSoundPort(SoundPort& real_time, SoundPort& ticked);

  /// Whether new sounds go to the ticked port.
  void set_ticked(bool ticked) { ticked_ = ticked; }
  bool ticked() const { return ticked_; }
  /// Whether every wait lasts its length in ticks, at every speed: new
  /// sounds then start on the ticked port too, which times them, and are
  /// heard from the real-time port when that is the current one. A task's
  /// run waits so, to go as it goes in grading.
  void set_timed_by_ticks(bool timed) { timed_by_ticks_ = timed; }

  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override;
  void StartClock() override;
  bool IsClockRunning() override;
  /// Both ports see every tick.
  void Tick() override;

 private:
  SoundPort& Current() { return ticked_ ? ticked_port_ : real_time_; }
  /// The port whose waits count: the ticked one while timed by ticks.
  SoundPort& Timing() { return timed_by_ticks_ ? ticked_port_ : Current(); }
  /// Whether a sound started on the timing port must also be heard.
  bool AlsoHeard() const { return timed_by_ticks_ && !ticked_; }

  SoundPort& real_time_;
  SoundPort& ticked_port_;
  bool ticked_ = false;
  bool timed_by_ticks_ = false;
  SoundPort* melody_port_;
  SoundPort* clock_port_;
};

}  // namespace varnock
