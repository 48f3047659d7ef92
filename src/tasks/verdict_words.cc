/*
 * Formats measured values and failed goals as short translated phrases. Numbers go through one
 * formatter that rounds and drops needless zeros, and the unit phrases wrap its result. A goal and
 * its result are first packed into a failure record, which is then worded with the time and, if
 * known, the program line.
 */
#include "tasks/verdict_words.h"

#include <cstdio>

#include "base/translation.h"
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
  // Without a decimal point the zeros are digits that count: with no decimals asked for, 100 would
  // otherwise shrink to 1.
  if (words.find('.') != std::string::npos) {
    words.erase(words.find_last_not_of('0') + 1);
    if (words.back() == '.') words.pop_back();
  }
  // Comes after the trimming: at two decimals -0.001 prints as "-0.00", which is only now "-0".
  if (words == "-0") words = "0";
  return words;
}

std::string UnitsWords(double units) {
  const std::string number = NumberWords(units);
  // The singular goes by the rounded text, not the value, so a number shown as 1 takes the
  // singular even when it is not exactly 1.
  return FillTemplate(number == "1" ? Translate("Tasks", "{0} unit")
                                    : Translate("Tasks", "{0} units"),
                      {number});
}

std::string DegreesWords(double degrees) {
  const std::string number = NumberWords(degrees);
  return FillTemplate(number == "1" ? Translate("Tasks", "{0} degree")
                                    : Translate("Tasks", "{0} degrees"),
                      {number});
}

double TickSeconds(int64_t ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}

std::string SecondsWords(int64_t ticks) {
  return FillTemplate(Translate("Tasks", "{0} s"),
                      {NumberWords(TickSeconds(ticks))});
}

std::string PointsWords(double points) { return NumberWords(points, 2); }

std::string MomentWords(int64_t tick) {
  // A tick is a hundredth of a second: two decimals name it exactly.
  return FillTemplate(
      Translate("Tasks", "at {0} s (tick {1})"),
      {NumberWords(TickSeconds(tick), 2), std::to_string(tick)});
}

GoalFailure FailureOf(const Goal& goal, const GoalResult& result) {
  return {GoalText(goal) + ": " + result.measured, result.program_line,
          result.tick};
}

std::string FailureSentence(const GoalFailure& failure,
                            std::string_view line_name) {
  // A negative line means that no program line goes with the failure; 0 counts as a line.
  if (failure.program_line < 0) {
    return FillTemplate(Translate("Tasks", "{0} {1}"),
                        {failure.what, MomentWords(failure.tick)});
  }
  // A name given by the caller takes the place of the numbered line.
  const std::string line =
      line_name.empty() ? FillTemplate(Translate("Tasks", "line {0}"),
                                       {std::to_string(failure.program_line)})
                        : std::string(line_name);
  return FillTemplate(Translate("Tasks", "{0}; {1} was running {2}"),
                      {failure.what, line, MomentWords(failure.tick)});
}

std::string GoalFailureSentence(const Goal& goal, const GoalResult& result) {
  return FailureSentence(FailureOf(goal, result));
}

}  // namespace varnock
