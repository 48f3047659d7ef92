#include "sound/car_sound_port.h"
#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"

namespace varnock {

std::unique_ptr<CarSoundPort> MakeCarSoundPort(CarSoundOptions options) {
  std::unique_ptr<CarSoundPort> port;
  if (options.sound_card) {
    LiveSoundPort::Options live;
    live.audio.driver = options.audio_driver;
    live.program_folder = options.program_folder;
    live.local_time = options.local_time;
    auto card = std::make_unique<LiveSoundPort>(std::move(live));
    if (card->has_audio()) port = std::move(card);
  }
  if (!port) {
    // Without a card the sounds last their length in ticks, as they do at
    // the speeds that count them: ticked in real time, a program waits for
    // them as long as if they sounded.
    port = std::make_unique<HeadlessSoundPort>(
        options.sound_card ? nullptr : std::move(options.trace),
        std::move(options.local_time), std::move(options.program_folder));
  }
  port->midi_generator().SetSustain(true);
  return port;
}

}  // namespace varnock
