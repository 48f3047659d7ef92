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
    options.audio_driver = "dummy";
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

// Ticks until the sound started by start ends, at most limit.
template <typename Start, typename Sounding>
int TicksLasted(CarSoundPort& port, Start start, Sounding sounding) {
  constexpr int kLimit = 100000;
  start(port);
  int ticks = 0;
  while (sounding(port) && ticks < kLimit) {
    port.Tick();
    ++ticks;
  }
  return ticks;
}

// Where no sound card can be opened, a melody and the clock last as many
// ticks as they do when sounds are counted in ticks, so that a program
// waits for them alike at every speed.
TEST(CarSoundPortTest, WithoutASoundCardSoundsLastTheirTicks) {
  const auto fixed_time = [] {
    std::tm t{};
    t.tm_hour = 9;
    t.tm_min = 41;
    return t;
  };
  const auto make = [&](bool sound_card) {
    CarSoundOptions options;
    options.sound_card = sound_card;
    options.audio_driver = "varnock-no-such-driver";
    options.local_time = fixed_time;
    return MakeCarSoundPort(std::move(options));
  };
  const auto play = [](CarSoundPort& p) { p.PlayDigits("1333538A", 4, 0); };
  const auto playing = [](CarSoundPort& p) { return p.IsMelodyPlaying(); };
  const auto clock = [](CarSoundPort& p) { p.StartClock(); };
  const auto speaking = [](CarSoundPort& p) { return p.IsClockRunning(); };
  const std::unique_ptr<CarSoundPort> no_card = make(true);
  const std::unique_ptr<CarSoundPort> ticked = make(false);
  const int melody = TicksLasted(*ticked, play, playing);
  EXPECT_GT(melody, 10);
  EXPECT_EQ(TicksLasted(*no_card, play, playing), melody);
  const int announcement = TicksLasted(*ticked, clock, speaking);
  EXPECT_GT(announcement, 100);
  EXPECT_EQ(TicksLasted(*no_card, clock, speaking), announcement);
}

}  // namespace
}  // namespace varnock
