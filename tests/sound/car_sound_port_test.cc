#include "sound/car_sound_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/live_sound_port.h"

namespace varnock {
namespace {

// Both kinds of the car's sound let every note of a tune ring on.
TEST(CarSoundPortTest, SoundCardOrTicksBothWithSustain) {
  for (const bool sound_card : {false, true}) {
    std::vector<std::string> trace;
    CarSoundOptions options;
    options.sound_card = sound_card;
    options.trace = [&](const std::string& line) { trace.push_back(line); };
    const std::unique_ptr<CarSoundPort> port =
        MakeCarSoundPort(std::move(options));
    EXPECT_TRUE(port->midi_generator().Sustain()) << sound_card;
    EXPECT_EQ(dynamic_cast<LiveSoundPort*>(port.get()) != nullptr, sound_card);
    if (!sound_card) {
      port->PlayVoiceClip(7);
      EXPECT_EQ(trace, std::vector<std::string>{"clip EN_M_07WAV"});
    }
  }
}

}  // namespace
}  // namespace varnock
