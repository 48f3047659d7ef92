#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "interpreter/environment.h"
#include "interpreter/sound_port.h"
#include "sound/midi_generator.h"
#include "sound/voice_clip.h"

namespace varnock {

/// The car's sound as the window and the command line hold it: a sound port
/// with the melody generator it plays PLAY on.
class CarSoundPort : public SoundPort {
 public:
  /// The melody generator PLAY plays on.
  virtual MidiGenerator& midi_generator() = 0;
  /// Whether anything still sounds: a clip, a melody or the clock.
  virtual bool IsSounding() = 0;
};

/// Which sound MakeCarSoundPort makes.
struct CarSoundOptions {
  /// True: plays on the sound card in real time, or, where none can be
  /// opened, as false does. False: makes no sound and lets each sound last
  /// its length in simulation ticks.
  bool sound_card = true;
  /// With the sound card: SDL's audio driver, "" for SDL's own choice.
  std::string audio_driver;
  /// VOICEX 300..393 looks in the folder WAV of this folder.
  std::filesystem::path program_folder = ExecutableFolder();
  /// The local date and time CLOCK says.
  std::function<std::tm()> local_time = SystemEnvironment().local_time;
  /// Without sound_card, receives one line for each sound started; may be
  /// empty.
  std::function<void(const std::string& line)> trace;
};

/// The car's sound port, set up as the car sounds everywhere: the melodies
/// of PLAY let every note ring on until the tune ends.
/// Its source, make_car_sound_port.cc, lies above the ports it chooses from,
/// which include this header.
std::unique_ptr<CarSoundPort> MakeCarSoundPort(CarSoundOptions options);

}  // namespace varnock
