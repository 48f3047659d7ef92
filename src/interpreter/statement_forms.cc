/*
 * Holds the written form of the statements in a constant table and looks them up by keyword.
 */
#include "statement_forms.h"

#include <array>

namespace varnock {
namespace {

using enum StatementShape;

// Keyword, shape and example repeat those of Interpreter::kStatements, in the same order, so a
// change to a statement has to be made in both tables.
constexpr std::array<StatementForm, 31> kForms = {{
    {"BKX", kNothing, "BKX"},
    {"BK", kNumber, "BK 50"},
    {"CLOCK", kNothing, "CLOCK"},
    {"END", kNothing, "END"},
    {"FDX", kNothing, "FDX"},
    {"FD", kNumber, "FD 50"},
    {"FOR", kFor, "FOR I = 1 TO 10"},
    {"GOSUB", kJump, "GOSUB 100"},
    {"GOTO", kJump, "GOTO 20"},
    {"IF", kIf, "IF X > 3 THEN 60"},
    {"KEY", kNumber, "KEY 2"},
    {"LED", kNumber, "LED 5"},
    {"LTX", kNothing, "LTX"},
    {"LT", kNumber, "LT 31"},
    {"MOTOR", kTwoNumbers, "MOTOR 100, 100"},
    {"NEXT", kNext, "NEXT I"},
    {"PLAY", kDigits, "PLAY 1333538A"},
    {"PRINT", kNumber, "PRINT X"},
    {"PU", kNothing, "PU"},
    {"PD", kNothing, "PD"},
    {"RTX", kNothing, "RTX"},
    {"RT", kNumber, "RT 31"},
    {"REM", kNothing, "REM"},
    {"RETURN", kNothing, "RETURN"},
    {"STX", kNothing, "STX"},
    {"SETW", kNumber, "SETW 3"},
    {"SETPC", kNumber, "SETPC 12"},
    {"SETBG", kNumber, "SETBG 1"},
    {"SETXY", kTwoNumbers, "SETXY 0, 0"},
    {"VOICEX", kNumber, "VOICEX 5"},
    {"WAIT", kNumber, "WAIT 100"},
}};

}  // namespace

std::span<const StatementForm> StatementForms() { return kForms; }

// Compares whole keywords with their case, so BK does not find BKX, whatever the order. The
// pointer leads into the constant table and stays valid.
const StatementForm* FormOf(std::string_view keyword) {
  for (const StatementForm& form : kForms) {
    if (form.keyword == keyword) return &form;
  }
  return nullptr;
}

}  // namespace varnock
