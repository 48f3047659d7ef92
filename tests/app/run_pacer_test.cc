#include "windows/run/run_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace varnock {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class RunPacerTest : public testing::Test {
 protected:
  // The ticks each of n frames runs.
  std::vector<int> Frames(int n, bool program_running = true) {
    std::vector<int> ticks;
    for (int i = 0; i < n; ++i) {
      pacer_.BeginFrame();
      int count = 0;
      while (pacer_.NextTick(program_running)) {
        ++count;
        now_ += tick_cost_;
      }
      ticks.push_back(count);
      now_ += milliseconds(4);  // drawing the frame
    }
    return ticks;
  }

  nanoseconds now_{0};
  nanoseconds tick_cost_{milliseconds(1)};
  RunPacer pacer_{[this] { return now_; }};
};

TEST_F(RunPacerTest, FixedSpeedsRunTheirTicksAFrame) {
  using V = std::vector<int>;
  const struct {
    RunSpeed speed;
    V ticks;
  } cases[] = {
      {RunSpeed::kQuarter, V{0, 0, 0, 1, 0, 0, 0, 1}},
      {RunSpeed::kHalf, V{0, 1, 0, 1, 0, 1, 0, 1}},
      {RunSpeed::kNormal, V(8, 1)},
      {RunSpeed::kFour, V(8, 4)},
      {RunSpeed::kSixteen, V(8, 16)},
  };
  EXPECT_EQ(pacer_.speed(), RunSpeed::kNormal);
  for (const auto& c : cases) {
    pacer_.set_speed(c.speed);
    EXPECT_EQ(Frames(8), c.ticks) << SpeedInfo(c.speed).label;
  }
}

TEST_F(RunPacerTest, FastestTicksUntilTheFrameBudgetIsSpent) {
  pacer_.set_speed(RunSpeed::kFastest);
  pacer_.set_frame_budget(milliseconds(12));
  EXPECT_EQ(Frames(2), (std::vector<int>{12, 12}));
  tick_cost_ = std::chrono::microseconds(20);
  EXPECT_EQ(Frames(1), (std::vector<int>{600}));
  // However slow a tick, a frame runs one.
  tick_cost_ = milliseconds(100);
  EXPECT_EQ(Frames(2), (std::vector<int>{1, 1}));
}

TEST_F(RunPacerTest, FastestWithoutAProgramTicksOnceAFrameUnhurried) {
  EXPECT_FALSE(pacer_.hurried());
  pacer_.set_speed(RunSpeed::kFastest);
  EXPECT_TRUE(pacer_.hurried());
  EXPECT_EQ(Frames(2, false), (std::vector<int>{1, 1}));
  EXPECT_FALSE(pacer_.hurried());
  EXPECT_EQ(Frames(1), (std::vector<int>{12}));
  EXPECT_TRUE(pacer_.hurried());
  // A frame the program ends in stops at once.
  pacer_.BeginFrame();
  EXPECT_TRUE(pacer_.NextTick(true));
  EXPECT_FALSE(pacer_.NextTick(false));
  EXPECT_FALSE(pacer_.hurried());
  // The fixed speeds tick as they do with a program.
  pacer_.set_speed(RunSpeed::kFour);
  EXPECT_EQ(Frames(2, false), (std::vector<int>{4, 4}));
  EXPECT_FALSE(pacer_.hurried());
}

TEST_F(RunPacerTest, TicksAFrameDidNotRunAreNotMadeUp) {
  pacer_.set_speed(RunSpeed::kSixteen);
  pacer_.BeginFrame();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pacer_.NextTick());
  // The frame ended early (the run paused): the next one runs 16, not 29.
  EXPECT_EQ(Frames(1), (std::vector<int>{16}));
  // A new speed starts afresh: no fraction of the old one carries over.
  pacer_.set_speed(RunSpeed::kQuarter);
  Frames(3);
  pacer_.set_speed(RunSpeed::kHalf);
  EXPECT_EQ(Frames(2), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace varnock
