/*
 * Opens a sound port through std::async and forwards calls to it. The port passes from open_ to
 * the future opening_ and then to port_, where it stays; ready() and Port() make that last step,
 * one without waiting and the other blocking.
 */
#include "windows/run/background_sound_port.h"

#include <chrono>

namespace varnock {

BackgroundSoundPort::BackgroundSoundPort(Opener open)
    : open_(std::move(open)) {}

void BackgroundSoundPort::Start() {
  if (open_) opening_ = std::async(std::launch::async, std::move(open_));
  // A moved-from std::function has no specified state; emptying it makes a second Start do
  // nothing.
  open_ = nullptr;
}

BackgroundSoundPort::~BackgroundSoundPort() {
  if (opening_.valid()) opening_.wait();
}

bool BackgroundSoundPort::ready() {
  // This check comes first because get() leaves the future invalid once the port is taken.
  if (port_) return true;
  if (!opening_.valid() ||
      opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  port_ = opening_.get();
  return true;
}

SoundPort& BackgroundSoundPort::Port() {
  Start();
  if (!port_) port_ = opening_.get();
  return *port_;
}

void BackgroundSoundPort::PlayVoiceClip(int16_t number) {
  Port().PlayVoiceClip(number);
}

void BackgroundSoundPort::PlayDigits(std::string_view digits, int pairs,
                                     int16_t key) {
  Port().PlayDigits(digits, pairs, key);
}

bool BackgroundSoundPort::IsMelodyPlaying() { return Port().IsMelodyPlaying(); }

void BackgroundSoundPort::StartClock() { Port().StartClock(); }

bool BackgroundSoundPort::IsClockRunning() { return Port().IsClockRunning(); }

void BackgroundSoundPort::Tick() {
  // Asks ready() rather than Port(), so that a tick never blocks the owner's thread.
  if (ready()) port_->Tick();
}

}  // namespace varnock
