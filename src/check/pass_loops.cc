// What a FOR loop's constant ends say it does.

#include <string>

#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"

namespace varnock {

using enum FindingKind;

// FOR v = a TO b counts up only: with a above b its body runs once.
void CheckLoopCount(const StatementText& text, const StatementFacts& facts,
                    StatementFindings& found) {
  const StatementReading& reading = text.reading();
  if (reading.rule == nullptr || reading.rule->shape != StatementShape::kFor ||
      reading.arguments.size() != 3 || facts.for_letter == 0) {
    return;
  }
  const ArgumentReading& start = reading.arguments[1];
  const ArgumentReading& end = reading.arguments[2];
  if (!start.constant || !end.constant || start.value <= end.value ||
      start.stop != start.end || end.stop != end.end) {
    return;
  }
  const std::string from = text.Written(start.begin, start.end);
  const std::string to = text.Written(end.begin, end.end);
  found.AddExecutable(
      kForCountsDown, start.begin, end.end,
      {from, to,
       "FOR " + std::string(1, facts.for_letter) + " = " + to + " TO " + from});
}

}  // namespace varnock
