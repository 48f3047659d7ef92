/*
 * Moves a replay in slices that a zero-interval single-shot timer runs from the event loop.
 * MoveTowards stores the job and starts the timer; Slice works until it arrives or the slice's
 * time is up, then either starts the timer again or clears the job and emits Arrived. A non-null
 * replay_ marks a move in progress.
 */
#include "windows/playback/sliced_replay.h"

#include "simulation/run_replay.h"

namespace varnock {
namespace {

// Ticks between two looks at the clock: a few hundredths of a slice.
constexpr int64_t kTicksBetweenLooks = 16;

}  // namespace

SlicedReplay::SlicedReplay(Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {
  if (!clock_) {
    clock_ = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
  }
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &SlicedReplay::Slice);
}

void SlicedReplay::MoveTowards(RunReplay* replay, int64_t target,
                               std::function<void()> after_tick) {
  replay_ = replay;
  target_ = target;
  after_tick_ = std::move(after_tick);
  timer_.start();
}

void SlicedReplay::Cancel() {
  timer_.stop();
  replay_ = nullptr;
  after_tick_ = nullptr;
}

void SlicedReplay::Slice() {
  if (replay_ == nullptr) return;
  const std::chrono::nanoseconds end = clock_() + kSlice;
  bool arrived = false;
  while (!arrived) {
    if (after_tick_) {
      // With a callback the replay advances one tick at a time, so that after_tick_ runs at each
      // tick and not once a batch.
      for (int64_t i = 0; i < kTicksBetweenLooks && !arrived; ++i) {
        // A move backwards starts afresh before its first tick.
        if (target_ < replay_->tick()) replay_->MoveTowards(target_, 0);
        if (replay_->tick() < target_ && !replay_->over()) {
          replay_->MoveTowards(replay_->tick() + 1);
          after_tick_();
        }
        arrived = replay_->tick() == target_ || replay_->over();
      }
    } else {
      arrived = replay_->MoveTowards(target_, kTicksBetweenLooks);
    }
    if (clock_() >= end) break;
  }
  if (!arrived) {
    timer_.start();
    return;
  }
  // The job is cleared before the signal, so that a slot of Arrived can start a new move without
  // it being wiped here.
  replay_ = nullptr;
  after_tick_ = nullptr;
  emit Arrived();
}

}  // namespace varnock
