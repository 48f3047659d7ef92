#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "interpreter/sound_port.h"

namespace varnock {

/// A sound port opened on a thread of its own, so that the window shows
/// while the sound card and the soundfont load. Once opened it is used only
/// from the owner's thread. Until it is open, Tick does nothing and every
/// other call starts the opening if it has not begun and waits for it, so
/// no sound is lost.
class BackgroundSoundPort : public SoundPort {
 public:
  using Opener = std::function<std::unique_ptr<SoundPort>()>;

  /// Keeps open, to run on another thread from Start on.
  explicit BackgroundSoundPort(Opener open);
  /// Starts the opening; again it does nothing.
  void Start();
  /// Waits for the opening, then closes the port.
  ~BackgroundSoundPort() override;

  /// Whether the port is open, without waiting; false before Start.
  bool ready();

  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override;
  void StartClock() override;
  bool IsClockRunning() override;
  void Tick() override;

 private:
  /// The open port; waits for it the first time.
  SoundPort& Port();

  Opener open_;
  std::future<std::unique_ptr<SoundPort>> opening_;
  std::unique_ptr<SoundPort> port_;
};

}  // namespace varnock
