#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tasks/goal_result.h"
#include "tasks/task.h"

namespace varnock {

/// A number in words, rounded to at most decimals places, without trailing
/// zeros or a minus before zero: 2, 1.5, 0.67.
std::string NumberWords(double value, int decimals = 1);

/// A distance in words, to a tenth: "1 unit", "0.5 units".
std::string UnitsWords(double units);

/// An angle in words, to a tenth: "1 degree", "12.5 degrees".
std::string DegreesWords(double degrees);

/// Ticks as seconds in words, to a tenth, as a clock counts: "4.1 s".
std::string SecondsWords(int64_t ticks);

/// Ticks as seconds, a number.
double TickSeconds(int64_t ticks);

/// Points in words, to a hundredth: 2, 1.5, 0.67.
std::string PointsWords(double points);

/// A moment of a run in seconds and ticks: "at 4.06 s (tick 406)".
std::string MomentWords(int64_t tick);

/// A failed goal in words: what failed, and when.
struct GoalFailure {
  /// The goal and what was measured: "Stop in the box: 1 unit from zone
  /// 'box'".
  std::string what;
  /// The program line running when it was decided; -1 before the first.
  int program_line = -1;
  /// The tick that decided it.
  int64_t tick = 0;
};

/// The words of a goal's failed result.
GoalFailure FailureOf(const Goal& goal, const GoalResult& result);

/// The sentence every report, the task panel and Check all variants give
/// for a failed goal: "WHAT; line 50 was running at 4.06 s (tick 406)", or
/// "WHAT at 0 s (tick 0)" before the program ran a line. line_name stands
/// for "line 50" when given, so that a window can make it a link.
std::string FailureSentence(const GoalFailure& failure,
                            std::string_view line_name = {});

/// FailureSentence(FailureOf(goal, result)).
std::string GoalFailureSentence(const Goal& goal, const GoalResult& result);

}  // namespace varnock
