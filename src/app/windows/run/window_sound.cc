/*
 * Puts a live sound port and one without a sound card behind a single switched port, both reading
 * the time from one shared Clock, so that SetClock still reaches them after they are built.
 */
#include "windows/run/window_sound.h"

#include <mutex>
#include <string>
#include <utility>

#include "interpreter/environment.h"
#include "sound/car_sound_port.h"
#include "sound/switched_sound_port.h"
#include "windows/run/background_sound_port.h"

namespace varnock {

// The live port reads the time on its own thread.
struct WindowSound::Clock {
  std::mutex mutex;
  std::optional<std::tm> fixed;
  std::tm Now() {
    {
      const std::lock_guard lock(mutex);
      if (fixed) return *fixed;
    }
    // Asked outside the lock, which guards only fixed.
    return SystemEnvironment().local_time();
  }
};

WindowSound::WindowSound(SoundPort* live, const QString& program_folder)
    : clock_(std::make_shared<Clock>()) {
  const std::string folder = program_folder.toStdString();
  // Holds its own share of the Clock, so the Clock lives as long as a port can still call this.
  const auto local_time = [clock = clock_] { return clock->Now(); };
  if (live == nullptr) {
    // Captures by copy, because the function may run after this constructor has returned.
    own_live_ = std::make_unique<BackgroundSoundPort>([folder, local_time] {
      CarSoundOptions options;
      options.program_folder = folder;
      options.local_time = local_time;
      return MakeCarSoundPort(std::move(options));
    });
    live = own_live_.get();
  }
  CarSoundOptions ticked;
  ticked.sound_card = false;
  ticked.program_folder = folder;
  ticked.local_time = local_time;
  ticked_ = MakeCarSoundPort(std::move(ticked));
  // Declared last in the class, so it is destroyed before the ports it was given.
  switched_ = std::make_unique<SwitchedSoundPort>(*live, *ticked_);
}

// Defined here because the unique_ptrs need the complete types, which the header only declares.
WindowSound::~WindowSound() = default;

void WindowSound::SetClock(std::optional<std::tm> clock) {
  const std::lock_guard lock(clock_->mutex);
  clock_->fixed = clock;
}

void WindowSound::StartLoading() {
  // Null when a live port was handed in; then there is nothing to open.
  if (own_live_) own_live_->Start();
}

}  // namespace varnock
