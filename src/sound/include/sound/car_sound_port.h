#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "interpreter/environment.h"
#include "sound/car_sound_port_interface.h"
#include "sound/voice_clip.h"

namespace varnock {

/// Which sound MakeCarSoundPort makes.
struct CarSoundOptions {
  /// True: plays on the sound card in real time. False: makes no sound and
  /// lets each sound last its length in simulation ticks.
  bool sound_card = true;
  /// VOICEX 300..393 looks in the folder WAV of this folder.
  std::filesystem::path program_folder = ExecutableFolder();
  /// The local date and time CLOCK says.
  std::function<std::tm()> local_time = SystemEnvironment().local_time;
  /// Without the sound card, receives one line for each sound started; may
  /// be empty.
  std::function<void(const std::string& line)> trace;
};

/// The car's sound port, set up as the car sounds everywhere: the melodies
/// of PLAY let every note ring on until the tune ends.
std::unique_ptr<CarSoundPort> MakeCarSoundPort(CarSoundOptions options);

}  // namespace varnock
