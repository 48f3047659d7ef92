#include "windows/run/run_pacer.h"

#include <algorithm>
#include <cmath>

#include "simulation/physics_world.h"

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
  fresh_ = true;
  hurried_ = speed == RunSpeed::kFastest;
}

void RunPacer::BeginFrame() {
  ticks_in_frame_ = 0;
  const std::chrono::nanoseconds now = clock_();
  std::chrono::duration<double> elapsed = now - frame_start_;
  frame_start_ = now;
  if (fresh_ || elapsed > kLongestFrame || elapsed.count() < 0) {
    elapsed = std::chrono::duration<double>(kTickSeconds);
    fresh_ = false;
  }
  if (speed_ == RunSpeed::kFastest) {
    hurried_ = false;
    return;
  }
  owed_ = owed_ - std::floor(owed_) +
          elapsed.count() * SpeedInfo(speed_).factor / kTickSeconds;
}

bool RunPacer::NextTick(bool program_running) {
  if (speed_ == RunSpeed::kFastest) {
    if (ticks_in_frame_ > 0) {
      // A car left driving after END ticks once a frame, not flat out.
      if (!program_running) return false;
      if (clock_() - frame_start_ >= frame_budget_) {
        hurried_ = true;
        return false;
      }
    }
  } else {
    // A hair below a whole tick is one: the clock's nanoseconds seldom add
    // up to a tick's time exactly.
    if (owed_ < 1 - 1e-9) return false;
    owed_ = std::max(0.0, owed_ - 1);
  }
  ++ticks_in_frame_;
  return true;
}

}  // namespace varnock
