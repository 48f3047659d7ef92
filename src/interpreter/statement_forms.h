#pragma once

#include <span>
#include <string_view>

namespace varnock {

/// What a statement takes after its keyword, as the executor reads it.
enum class StatementShape {
  kNothing,     ///< no argument (END, FDX, PU)
  kNumber,      ///< one expression right after the keyword (FD 50)
  kJump,        ///< one line-number expression (GOTO 20)
  kTwoNumbers,  ///< two expressions with a comma (MOTOR 100, 100)
  kFor,         ///< FOR v = a TO b
  kNext,        ///< NEXT v
  kIf,          ///< IF condition THEN line
  kDigits,      ///< note digits, not an expression (PLAY 1333538A)
};

/// How one statement is written.
struct StatementForm {
  std::string_view keyword;  ///< as in Interpreter::kStatements
  StatementShape shape;
  std::string_view example;  ///< a correct statement, shown in messages
};

/// The form of every statement of Interpreter::kStatements. Arguments start
/// right after the keyword in the executable form (FD at 2, PRINT at 5).
std::span<const StatementForm> StatementForms();

/// The form of the statement with this keyword, or nullptr.
const StatementForm* FormOf(std::string_view keyword);

}  // namespace varnock
