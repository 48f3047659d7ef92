#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

/// The names a misspelt name (upper case) may stand for, likeliest first:
/// what pupils write for a function (RND for RANDOM, COLOUR4 for COLOR4),
/// then words a spelling slip away, each keeping the digits the pupil
/// wrote after the name. Each is to be tried in the statement before it is
/// offered; empty when nothing is close enough.
std::vector<std::string> SuggestName(std::string_view name);

/// The statements a pupil may have meant by word (upper case), given the
/// rest of the statement after it, likeliest first: what pupils write for
/// a statement (MOVE 20, PEN DOWN, LET A = 5), then keywords a spelling
/// slip away, with the rest kept. Each is to be tried before it is offered;
/// empty when nothing is close enough.
std::vector<std::string> SuggestStatement(std::string_view word,
                                          std::string_view rest);

/// A word of other languages that repeats lines, each written here in
/// its own way: REPEAT as a FOR loop, WHILE as IF ... THEN, FOREVER as GOTO.
enum class LoopWord { kNone, kRepeat, kWhile, kForever };

/// The loop word word (upper case) is; kNone for any other word.
LoopWord LoopWordOf(std::string_view word);

}  // namespace varnock
