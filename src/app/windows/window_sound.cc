/*
 * Sets up two sound ports, a live one and one made without a sound card, and joins them in a
 * SwitchedSoundPort. StartLoading starts the live port only if it was made here.
 */
#include "windows/window_sound.h"

#include <string>
#include <utility>

#include "sound/car_sound_port.h"
#include "sound/switched_sound_port.h"
#include "windows/background_sound_port.h"

namespace varnock {

WindowSound::WindowSound(SoundPort* live, const QString& program_folder) {
  const std::string folder = program_folder.toStdString();
  if (live == nullptr) {
    // The folder is captured by value, so the factory stays usable after this constructor returns.
    own_live_ = std::make_unique<BackgroundSoundPort>([folder] {
      CarSoundOptions options;
      options.program_folder = folder;
      return MakeCarSoundPort(std::move(options));
    });
    live = own_live_.get();
  }
  CarSoundOptions ticked;
  ticked.sound_card = false;
  ticked.program_folder = folder;
  ticked_ = MakeCarSoundPort(std::move(ticked));
  switched_ = std::make_unique<SwitchedSoundPort>(*live, *ticked_);
}

WindowSound::~WindowSound() = default;

void WindowSound::StartLoading() {
  if (own_live_) own_live_->Start();
}

}  // namespace varnock
