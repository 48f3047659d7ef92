#include "windows/run/run_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <vector>

namespace varnock {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

class RunPacerTest : public testing::Test {
 protected:
  // The ticks each of n frames runs; a frame takes its ticks' cost and then
  // frame_time_ more.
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
      now_ += frame_time_;
    }
    return ticks;
  }
  static int Sum(const std::vector<int>& ticks) {
    return std::accumulate(ticks.begin(), ticks.end(), 0);
  }

  nanoseconds now_{0};
  nanoseconds tick_cost_{0};
  nanoseconds frame_time_{milliseconds(10)};
  RunPacer pacer_{[this] { return now_; }};
};

TEST_F(RunPacerTest, FixedSpeedsKeepToTheClockAtAnyFrameRate) {
  // Frames of a 60 Hz screen, of a slow one, and frames that follow each
  // other at once, some of them later than the others.
  const nanoseconds frame_times[] = {microseconds(16667), milliseconds(40),
                                     microseconds(1300), milliseconds(95)};
  EXPECT_EQ(pacer_.speed(), RunSpeed::kNormal);
  for (const RunSpeedInfo& info : kRunSpeeds) {
    if (info.speed == RunSpeed::kFastest) continue;
    for (const nanoseconds frame : frame_times) {
      SCOPED_TRACE(testing::Message()
                   << info.label << ", frames of " << frame.count() << " ns");
      pacer_.set_speed(info.speed);
      frame_time_ = frame;
      Frames(1);
      // Two seconds of frames run two seconds of ticks at 1×, within one.
      const int frames = static_cast<int>(seconds(2) / frame);
      const double simulated = Sum(Frames(frames)) * 0.01;
      const double clock =
          std::chrono::duration<double>(frame * frames).count();
      EXPECT_NEAR(simulated, clock * info.factor, 0.01);
    }
  }
}

TEST_F(RunPacerTest, AStartOrAGapCountsAsOneTicksTimeAndIsNotMadeUp) {
  // A new speed's first frame ticks at once as long as a tick at 1×.
  const struct {
    RunSpeed speed;
    std::vector<int> ticks;
  } first_frames[] = {
      {RunSpeed::kQuarter, {0, 0, 0, 1}},
      {RunSpeed::kNormal, {1, 1}},
      {RunSpeed::kFour, {4, 4}},
      {RunSpeed::kSixteen, {16, 16}},
  };
  for (const auto& c : first_frames) {
    pacer_.set_speed(c.speed);
    EXPECT_EQ(Frames(static_cast<int>(c.ticks.size())), c.ticks)
        << SpeedInfo(c.speed).label;
  }
  // A late frame is made up; after a longer gap (the window rested) the
  // frame counts as the first.
  pacer_.set_speed(RunSpeed::kNormal);
  Frames(1);
  now_ += milliseconds(80);
  EXPECT_EQ(Frames(2), (std::vector<int>{9, 1}));
  now_ += seconds(5);
  EXPECT_EQ(Frames(2), (std::vector<int>{1, 1}));
  // A clock that went back does not owe ticks either.
  now_ -= seconds(1);
  EXPECT_EQ(Frames(1), (std::vector<int>{1}));
}

TEST_F(RunPacerTest, FastestTicksUntilTheFrameBudgetIsSpent) {
  frame_time_ = milliseconds(4);  // drawing the frame
  tick_cost_ = milliseconds(1);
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
  tick_cost_ = milliseconds(1);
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
  tick_cost_ = nanoseconds(0);
  pacer_.set_speed(RunSpeed::kFour);
  EXPECT_EQ(Frames(2, false), (std::vector<int>{4, 4}));
  EXPECT_FALSE(pacer_.hurried());
}

TEST_F(RunPacerTest, TicksAFrameDidNotRunAreNotMadeUp) {
  pacer_.set_speed(RunSpeed::kSixteen);
  Frames(1);
  pacer_.BeginFrame();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pacer_.NextTick());
  // The frame ended early (the run paused), the window ran no tick for a
  // while, and Restart was called: the next one runs 16, not 29 or more.
  now_ += milliseconds(60);
  pacer_.Restart();
  EXPECT_EQ(Frames(1), (std::vector<int>{16}));
  // Without Restart the frame's unrun ticks are dropped all the same.
  pacer_.BeginFrame();
  EXPECT_TRUE(pacer_.NextTick());
  now_ += milliseconds(10);
  EXPECT_EQ(Frames(1), (std::vector<int>{16}));
  // A new speed starts afresh: no fraction of the old one carries over.
  pacer_.set_speed(RunSpeed::kQuarter);
  Frames(3);
  pacer_.set_speed(RunSpeed::kHalf);
  EXPECT_EQ(Frames(2), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace varnock
