#include "tasks/verdict_words.h"

#include <cstdio>

#include "simulation/physics_world.h"
#include "tasks/goal_kinds.h"

namespace varnock {
namespace {

// Dividing by the whole number of ticks in a second keeps 125 ticks exactly
// 1.25 s, which a multiplication by 0.01 would not.
constexpr double kTicksPerSecond = 1 / kTickSeconds;

}  // namespace

std::string NumberWords(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string words = text;
  if (words.find('.') != std::string::npos) {
    words.erase(words.find_last_not_of('0') + 1);
    if (words.back() == '.') words.pop_back();
  }
  if (words == "-0") words = "0";
  return words;
}

std::string UnitsWords(double units) {
  const std::string number = NumberWords(units);
  return number + (number == "1" ? " unit" : " units");
}

std::string DegreesWords(double degrees) {
  const std::string number = NumberWords(degrees);
  return number + (number == "1" ? " degree" : " degrees");
}

double TickSeconds(int64_t ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}

std::string SecondsWords(int64_t ticks) {
  return NumberWords(TickSeconds(ticks)) + " s";
}

std::string PointsWords(double points) { return NumberWords(points, 2); }

std::string MomentWords(int64_t tick) {
  // A tick is a hundredth of a second: two decimals name it exactly.
  return "at " + NumberWords(TickSeconds(tick), 2) + " s (tick " +
         std::to_string(tick) + ")";
}

GoalFailure FailureOf(const Goal& goal, const GoalResult& result) {
  return {GoalText(goal) + ": " + result.measured, result.program_line,
          result.tick};
}

std::string FailureSentence(const GoalFailure& failure,
                            std::string_view line_name) {
  if (failure.program_line < 0) {
    return failure.what + " " + MomentWords(failure.tick);
  }
  const std::string line = line_name.empty()
                               ? "line " + std::to_string(failure.program_line)
                               : std::string(line_name);
  return failure.what + "; " + line + " was running " +
         MomentWords(failure.tick);
}

std::string GoalFailureSentence(const Goal& goal, const GoalResult& result) {
  return FailureSentence(FailureOf(goal, result));
}

}  // namespace varnock
