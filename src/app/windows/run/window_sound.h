#pragma once

#include <QString>
#include <ctime>
#include <memory>
#include <optional>

namespace varnock {

class BackgroundSoundPort;
class CarSoundPort;
class SoundPort;
class SwitchedSoundPort;

/// The car's sound in the main window: heard as it plays at 1×, counted in
/// ticks at the other speeds (the run control switches between the two).
class WindowSound {
 public:
  /// Plays on live (not owned) or, when it is null, on the sound card,
  /// opened from StartLoading on (or at the first sound before it). The voice
  /// clips' folder "WAV" stands in program_folder.
  WindowSound(SoundPort* live, const QString& program_folder);
  ~WindowSound();

  /// The port the simulator plays on.
  SwitchedSoundPort& port() { return *switched_; }
  /// Starts opening the sound card and its soundfont on a thread of their
  /// own; once the window is shown, so as not to slow its first frame.
  void StartLoading();
  /// The time CLOCK says from now on: this one, or the computer's clock
  /// when none.
  void SetClock(std::optional<std::tm> clock);

 private:
  struct Clock;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<BackgroundSoundPort> own_live_;
  std::unique_ptr<CarSoundPort> ticked_;
  std::unique_ptr<SwitchedSoundPort> switched_;
};

}  // namespace varnock
