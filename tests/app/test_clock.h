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
    return [this] { return now_; };
  }
  void Frame() { now_ += std::chrono::milliseconds(10); }
  void Advance(std::chrono::nanoseconds time) { now_ += time; }

 private:
  std::chrono::nanoseconds now_{0};
};

}  // namespace varnock
