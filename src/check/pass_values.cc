// What becomes of a constant argument: the 16 bits it is cut to, and the
// range of values its statement acts on.

#include <string>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"

namespace varnock {

using enum FindingKind;

// value ::= a constant within 16 bits and within the range of its
// argument's rule, or what the rule makes of it outside.
void CheckValue(const StatementText& text, const ArgumentReading& argument,
                const ExpressionReading& expression, StatementFindings& found) {
  // What a number split by a blank becomes is said with it.
  if (!argument.constant || expression.split) return;
  const int16_t value = argument.value;
  const std::string shown = std::to_string(value);
  // An assigned value takes any number: only its 16 bits are said.
  const bool assigned = argument.rule == nullptr;
  const bool acts = assigned || argument.rule->Acts(value);
  if (expression.wrapped) {
    found.AddExecutable(
        kNumberTooBig, expression.wrapped_begin, expression.wrapped_end,
        {expression.wrapped_number, shown,
         acts ? "" : Translate("Checker", ", so this line does nothing")});
    return;
  }
  const auto written = [&text, &argument] {
    return text.Written(argument.begin, argument.stop);
  };
  if (expression.wrapped_sum) {
    found.AddExecutable(kSumTooBig, argument.begin, argument.stop,
                        {written(), shown});
  }
  if (assigned) return;
  const StatementRule& rule = *text.reading().rule;
  const ArgumentRule& limits = *argument.rule;
  const std::string low = std::to_string(limits.low);
  const std::string high = std::to_string(limits.high);
  switch (limits.outside) {
    case OutOfRange::kNone:
      break;
    case OutOfRange::kDoesNothing:
      if (!acts) {
        found.AddExecutable(kValueDoesNothing, argument.begin, argument.stop,
                            {rule.keyword, written(), low});
      }
      break;
    case OutOfRange::kClamped:
    case OutOfRange::kMasked:
      if (limits.Apply(value) != value) {
        found.AddExecutable(limits.outside == OutOfRange::kClamped
                                ? kValueClamped
                                : kValueMasked,
                            argument.begin, argument.stop,
                            {rule.keyword, low, high, shown,
                             std::to_string(limits.Apply(value))});
      }
      break;
    case OutOfRange::kNoClip: {
      bool clip = false;
      for (const auto& [first, last] : kVoiceClipNumbers) {
        clip = clip || (value >= first && value <= last);
      }
      if (acts && !clip) {
        found.AddExecutable(kNoSuchClip, argument.begin, argument.stop,
                            {shown});
      } else if (!acts) {
        found.AddExecutable(kValueDoesNothing, argument.begin, argument.stop,
                            {rule.keyword, written(), low});
      }
      break;
    }
  }
}

}  // namespace varnock
