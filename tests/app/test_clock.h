#pragma once

#include <chrono>

#include "windows/run/run_pacer.h"

namespace varnock {

// The clock that paces a window's runs in a test: it moves only when the
// test moves it, a frame's worth at a time. A frame is one tick's time, so
// that a frame at 1× runs one tick.
class TestClock {
 public:
  RunPacer::Clock clock() {
    return [this] { return now_ += step_per_reading_; };
  }
  void Frame() { now_ += std::chrono::milliseconds(10); }
  void Advance(std::chrono::nanoseconds time) { now_ += time; }
  // Each reading of the time moves it on by step too, as a busy frame's
  // own work would.
  void set_step_per_reading(std::chrono::nanoseconds step) {
    step_per_reading_ = step;
  }

 private:
  std::chrono::nanoseconds now_{0};
  std::chrono::nanoseconds step_per_reading_{0};
};

}  // namespace varnock
