#include "check/statement_effect.h"

#include "base/translation.h"
#include "check/diagnostic_text.h"

namespace varnock {

const char* StatementEffectInEnglish(const StatementReading& reading) {
  const StatementRule* rule = reading.rule;
  if (rule == nullptr || reading.separator_missing)
    return VARNOCK_TEXT("Checker", "does nothing");
  for (const ArgumentReading& argument : reading.arguments) {
    const bool letter = argument.begin < reading.text.size() &&
                        IsUpperLetter(reading.text[argument.begin]);
    if (argument.rule->kind == ArgumentKind::kVariable && !letter) {
      return VARNOCK_TEXT("Checker", "does nothing");
    }
    if (argument.rule->kind == ArgumentKind::kDigits &&
        argument.end - argument.begin < 2) {
      return VARNOCK_TEXT("Checker", "does nothing");
    }
    if (argument.constant && argument.rule->separator.empty() &&
        !argument.rule->Acts(argument.value)) {
      return VARNOCK_TEXT("Checker", "does nothing");
    }
  }
  if (rule->shape == StatementShape::kJump && reading.arguments[0].constant &&
      reading.arguments[0].value == 0 && rule->keyword == "GOTO") {
    return VARNOCK_TEXT("Checker", "ends the program");
  }
  return rule->does.data();
}

std::string StatementEffect(const StatementReading& reading) {
  return Translate("Checker", StatementEffectInEnglish(reading));
}

}  // namespace varnock
