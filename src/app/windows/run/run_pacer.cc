#include "windows/run/run_pacer.h"

#include <algorithm>
#include <cmath>

namespace varnock {

const RunSpeedInfo& SpeedInfo(RunSpeed speed) {
  return *std::ranges::find(kRunSpeeds, speed, &RunSpeedInfo::speed);
}

RunPacer::RunPacer(Clock clock) : clock_(std::move(clock)) {
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now().time_since_epoch());
    };
  }
}

void RunPacer::set_speed(RunSpeed speed) {
  speed_ = speed;
  owed_ = 0;
  hurried_ = speed == RunSpeed::kFastest;
}

void RunPacer::BeginFrame() {
  ticks_in_frame_ = 0;
  if (speed_ == RunSpeed::kFastest) {
    frame_start_ = clock_();
    hurried_ = false;
  } else {
    // Only a fraction carries over: ticks a paused frame did not run are
    // not made up later.
    owed_ = owed_ - std::floor(owed_) + SpeedInfo(speed_).ticks_per_frame;
  }
}

bool RunPacer::NextTick(bool program_running) {
  if (speed_ != RunSpeed::kFastest) {
    if (owed_ < 1) return false;
    owed_ -= 1;
  } else if (ticks_in_frame_ > 0) {
    if (!program_running) return false;
    if (clock_() - frame_start_ >= frame_budget_) {
      hurried_ = true;
      return false;
    }
  }
  ++ticks_in_frame_;
  return true;
}

}  // namespace varnock
