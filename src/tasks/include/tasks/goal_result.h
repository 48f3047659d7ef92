#pragma once

#include <cstdint>
#include <string>

namespace varnock {

/// The verdict on one goal after one run.
struct GoalResult {
  bool passed = false;
  /// What was measured, in words with its unit and the goal's limit:
  /// "1.4 units from zone 'box'", "2 touches (at most 0)".
  std::string measured;
  /// How far inside its limit the run stayed, in the measured unit; 0 or
  /// less when the goal failed.
  double margin = 0;
  /// The tick that decided it (0: before the first), and the program line
  /// executed last by then (-1: none).
  int64_t tick = 0;
  int program_line = -1;
  /// How many of the goal's checkpoints the run passed in order; 0 for
  /// goals of other kinds.
  int reached = 0;
};

}  // namespace varnock
