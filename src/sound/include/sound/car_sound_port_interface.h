#pragma once

#include "interpreter/sound_port.h"
#include "sound/midi_generator.h"

namespace varnock {

/// The car's sound as the window and the command line hold it: a sound port
/// with the melody generator it plays PLAY on. The ports that make it, and
/// MakeCarSoundPort (sound/car_sound_port.h) that chooses one, lie above.
class CarSoundPort : public SoundPort {
 public:
  /// The melody generator PLAY plays on.
  virtual MidiGenerator& midi_generator() = 0;
  /// Whether anything still sounds: a clip, a melody or the clock.
  virtual bool IsSounding() = 0;
};

}  // namespace varnock
