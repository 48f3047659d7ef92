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
  const std::string letter(1, facts.for_letter);
  if (end.constant && end.value == 32767 && end.stop == end.end) {
    // The counter wraps round to -32768, which is never past the end.
    const std::string shorter = text.Replaced(end.begin, end.end, "32766");
    found.AddFixed(kForNeverEnds, end.begin, end.end, {letter, shorter},
                   shorter);
    return;
  }
  if (!start.constant || !end.constant || start.value <= end.value ||
      start.stop != start.end || end.stop != end.end) {
    return;
  }
  const std::string from = text.Written(start.begin, start.end);
  const std::string to = text.Written(end.begin, end.end);
  const std::string up = "FOR " + letter + " = " + to + " TO " + from;
  found.AddFixed(kForCountsDown, start.begin, end.end, {from, to, up}, up);
}

}  // namespace varnock
