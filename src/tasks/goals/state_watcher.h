#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tasks/goal_watch.h"

namespace varnock {

/// Which moment decided a goal missed at the end.
enum class MissedAt {
  kClosest,     ///< the moment it came closest: the drive that went past
  kLastChange,  ///< the moment it last changed: the statement that set it
};

/// When and how long a state must hold.
struct StateRule {
  WhenJudged when = WhenJudged::kEnd;
  /// At the end: the program ended and the car at rest as well.
  bool stopped = false;
  /// At some tick: this many ticks in a row.
  int64_t hold_ticks = 1;
  /// Which moment decided a goal missed at the end.
  MissedAt missed_at = MissedAt::kClosest;
};

/// A goal on a state the car is in at a tick, judged at the end, at some
/// tick (held for hold_ticks in a row), or at every tick. A goal missed at
/// the end is decided at the moment its rule names, whose line is the one
/// to change; the end decides only a car that had not stopped.
class StateWatcher : public GoalWatcher {
 public:
  /// How far the state is from holding, in the goal's unit: 0 or less
  /// holds.
  using Measure = std::function<double(const TickView&)>;
  /// A value of the measure in words, as the car stood in view when it was
  /// measured.
  using Describe =
      std::function<std::string(double value, const TickView& view)>;

  /// closest, when given, puts the closest value of a goal missed at the
  /// end in words ("0.4 units at its closest"); without it the words give
  /// the end's value alone.
  StateWatcher(StateRule rule, Measure measure, Describe describe,
               std::function<std::string(double value)> closest = nullptr);

  void Observe(const TickView& view) override;
  GoalStatus Status(const TickView& now, const FloorBytes&) const override;
  GoalResult Finish(const TickView& last, const FloorBytes&) override;

 private:
  void Decide(bool passed, double value, const TickView& view);
  GoalResult FinishAtEnd(const TickView& last) const;

  StateRule rule_;
  Measure measure_;
  Describe describe_;
  std::function<std::string(double value)> closest_;
  bool decided_ = false;
  GoalResult result_;
  // Ticks in a row the state held up to now, and the most of them.
  int64_t run_ = 0;
  int64_t longest_run_ = 0;
  // The best value of the run, the view of the moment it came that close
  // and the value then; the worst, for a goal judged at every tick.
  double best_ = std::numeric_limits<double>::infinity();
  TickView best_view_;
  double moment_value_ = std::numeric_limits<double>::infinity();
  double worst_ = -std::numeric_limits<double>::infinity();
  TickView worst_view_;
  // The value of the tick before and, for a rule of the last change, its
  // words; the view of the tick it last changed.
  double last_value_ = std::numeric_limits<double>::quiet_NaN();
  std::string last_words_;
  TickView changed_view_;
};

}  // namespace varnock
