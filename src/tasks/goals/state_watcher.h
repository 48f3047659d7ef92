#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tasks/goal_watch.h"

namespace varnock {

/// When and how long a state must hold.
struct StateRule {
  WhenJudged when = WhenJudged::kEnd;
  /// At the end: the program ended and the car at rest as well.
  bool stopped = false;
  /// At some tick: this many ticks in a row.
  int64_t hold_ticks = 1;
};

/// A goal on a state the car is in at a tick, judged at the end, at some
/// tick (held for hold_ticks in a row), or at every tick.
class StateWatcher : public GoalWatcher {
 public:
  /// How far the state is from holding, in the goal's unit: 0 or less
  /// holds.
  using Measure = std::function<double(const TickView&)>;
  /// A value of the measure in words.
  using Describe = std::function<std::string(double value)>;

  StateWatcher(StateRule rule, Measure measure, Describe describe);

  void Observe(const TickView& view) override;
  GoalStatus Status(const TickView& now, const FloorBytes&) const override;
  GoalResult Finish(const TickView& last, const FloorBytes&) override;

 private:
  void Decide(bool passed, double value, const TickView& view);

  StateRule rule_;
  Measure measure_;
  Describe describe_;
  bool decided_ = false;
  GoalResult result_;
  int64_t run_ = 0;
  double best_ = std::numeric_limits<double>::infinity();
  int64_t best_tick_ = 0;
  int best_line_ = -1;
  double worst_ = -std::numeric_limits<double>::infinity();
};

}  // namespace varnock
