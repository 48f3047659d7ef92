/*
 * Checks a sound port that passes calls on to one of two others, a card and a ticked one. New
 * sounds follow the current choice, but questions about a running melody or clock go to the port
 * it began on. In the timed-by-ticks mode the card's sounds are given to both ports and the ticked
 * one decides when they end.
 */
#include "sound/switched_sound_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock {
namespace {

// Logs what it is asked; its melody and clock sound until told to stop.
class LoggingPort : public SoundPort {
 public:
  void PlayVoiceClip(int16_t number) override {
    log.push_back("clip " + std::to_string(number));
  }
  void PlayDigits(std::string_view digits, int, int16_t) override {
    log.push_back("play " + std::string(digits));
    // Stays set until the test clears it, so each port's melody can end on its own.
    melody = true;
  }
  bool IsMelodyPlaying() override { return melody; }
  void StartClock() override {
    log.push_back("clock");
    clock = true;
  }
  bool IsClockRunning() override { return clock; }
  void Tick() override { ++ticks; }

  std::vector<std::string> log;
  bool melody = false;
  bool clock = false;
  int ticks = 0;
};

TEST(SwitchedSoundPortTest, NewSoundsGoToTheChosenPortAndAreWaitedForThere) {
  LoggingPort card, ticked;
  SwitchedSoundPort port(card, ticked);
  EXPECT_FALSE(port.ticked());
  port.PlayVoiceClip(5);
  port.PlayDigits("1414", 2, 0);
  port.set_ticked(true);
  port.PlayVoiceClip(6);
  // The melody began on the sound card: its wait asks the card.
  EXPECT_TRUE(port.IsMelodyPlaying());
  card.melody = false;
  EXPECT_FALSE(port.IsMelodyPlaying());
  port.StartClock();
  EXPECT_TRUE(port.IsClockRunning());
  port.set_ticked(false);
  // The clock began on the ticked port, so switching back to the card must not lose it.
  EXPECT_TRUE(port.IsClockRunning());
  ticked.clock = false;
  EXPECT_FALSE(port.IsClockRunning());
  port.Tick();
  EXPECT_EQ(card.log, (std::vector<std::string>{"clip 5", "play 1414"}));
  EXPECT_EQ(ticked.log, (std::vector<std::string>{"clip 6", "clock"}));
  // A tick reaches both ports, whichever is chosen.
  EXPECT_EQ(card.ticks, 1);
  EXPECT_EQ(ticked.ticks, 1);
}

TEST(SwitchedSoundPortTest, TimedByTicksSoundsAreHeardButWaitedForInTicks) {
  LoggingPort card, ticked;
  SwitchedSoundPort port(card, ticked);
  port.set_timed_by_ticks(true);
  port.PlayDigits("1414", 2, 0);
  port.PlayVoiceClip(5);
  // The card still plays its melody; the ticked port's has ended.
  ticked.melody = false;
  EXPECT_FALSE(port.IsMelodyPlaying());
  port.set_ticked(true);
  port.StartClock();
  // The clock is missing here because the ticked port was chosen before it started.
  EXPECT_EQ(card.log, (std::vector<std::string>{"play 1414", "clip 5"}));
  EXPECT_EQ(ticked.log,
            (std::vector<std::string>{"play 1414", "clip 5", "clock"}));
}

}  // namespace
}  // namespace varnock
