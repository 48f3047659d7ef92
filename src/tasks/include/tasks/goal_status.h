#pragma once

#include <string>

namespace varnock {

/// Where a goal stands during a run.
enum class GoalState {
  kPending,  ///< not decided yet
  kMet,      ///< holds now, or was met for good
  kBroken,   ///< broken for good, or failed at the end
};

/// A goal as a run's checklist shows it.
struct GoalStatus {
  GoalState state = GoalState::kPending;
  /// The measurement so far in words ("checkpoints 2 of 5", "ink on the
  /// line 64%"); "" when there is nothing to count yet.
  std::string counter;
  /// Checkpoints: how many were passed, in order.
  int reached = 0;
};

}  // namespace varnock
