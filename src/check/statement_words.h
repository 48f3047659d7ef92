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

/// The longest statement keyword that text starts with (FDX for "FDX",
/// FD for "FD50"); empty when it starts with none.
std::string_view LongestKeywordPrefix(std::string_view text);

/// The keyword a word pupils reach for stands for (FD for FORWARD); empty
/// when word is none of those.
std::string_view AliasOf(std::string_view word);

/// The function or keyword a misspelt name (upper case) probably stands
/// for; empty when nothing is close enough.
std::string SuggestName(std::string_view name);

/// The statement a pupil probably meant by word (upper case), given the rest
/// of the statement after it; empty when nothing is close enough.
std::string SuggestStatement(std::string_view word, std::string_view rest);

}  // namespace varnock
