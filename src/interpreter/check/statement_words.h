#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnock {

/// Whether word is the keyword of a statement (FD, PRINT, ...).
bool IsStatementKeyword(std::string_view word);

/// Whether word is the name of a built-in function (JKX, RANDOM, ...).
bool IsFunctionWord(std::string_view word);

/// Whether word is a word of the language in capitals: a keyword, a
/// function, a word operator, THEN, TO or STEP.
bool IsKnownWord(std::string_view word);

/// Whether a run of letters and digits written without blanks reads as
/// known words, numbers and single-letter variables, with no two variables
/// side by side (JKXAND7 does, SPEED does not).
bool ReadsAsNames(std::string_view run);

/// The statement a pupil probably meant by word (upper case), given the rest
/// of the statement after it; empty when nothing is close enough.
std::string SuggestStatement(std::string_view word, std::string_view rest);

}  // namespace varnock
