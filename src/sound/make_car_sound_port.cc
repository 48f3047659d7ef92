#include "sound/car_sound_port.h"

#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"

namespace varnock {

std::unique_ptr<CarSoundPort> MakeCarSoundPort(CarSoundOptions options) {
  std::unique_ptr<CarSoundPort> port;
  if (options.sound_card) {
    LiveSoundPort::Options live;
    live.program_folder = std::move(options.program_folder);
    live.local_time = std::move(options.local_time);
    port = std::make_unique<LiveSoundPort>(std::move(live));
  } else {
    port = std::make_unique<HeadlessSoundPort>(
        std::move(options.trace), std::move(options.local_time),
        std::move(options.program_folder));
  }
  port->midi_generator().SetSustain(true);
  return port;
}

}  // namespace varnock
