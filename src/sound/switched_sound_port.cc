/*
 * Sends each sound request to the port that Timing() picks, and to the real-time port as well when
 * AlsoHeard() holds. The melody and the clock each remember the port they were last started on, so
 * later queries go there.
 */
#include "sound/switched_sound_port.h"

namespace varnock {

SwitchedSoundPort::SwitchedSoundPort(SoundPort& real_time, SoundPort& ticked)
    : real_time_(real_time),
      ticked_port_(ticked),
      melody_port_(&real_time),
      clock_port_(&real_time) {}

void SwitchedSoundPort::PlayVoiceClip(int16_t number) {
  if (AlsoHeard()) real_time_.PlayVoiceClip(number);
  Timing().PlayVoiceClip(number);
}

void SwitchedSoundPort::PlayDigits(std::string_view digits, int pairs,
                                   int16_t key) {
  if (AlsoHeard()) real_time_.PlayDigits(digits, pairs, key);
  // Kept so that IsMelodyPlaying still asks the port that took these digits if Timing() gives
  // another later.
  melody_port_ = &Timing();
  melody_port_->PlayDigits(digits, pairs, key);
}

bool SwitchedSoundPort::IsMelodyPlaying() {
  return melody_port_->IsMelodyPlaying();
}

void SwitchedSoundPort::StartClock() {
  if (AlsoHeard()) real_time_.StartClock();
  clock_port_ = &Timing();
  clock_port_->StartClock();
}

bool SwitchedSoundPort::IsClockRunning() {
  return clock_port_->IsClockRunning();
}

void SwitchedSoundPort::Tick() {
  real_time_.Tick();
  ticked_port_.Tick();
}

}  // namespace varnock
