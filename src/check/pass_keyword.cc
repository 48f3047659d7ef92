// The keyword a statement starts with, against the statement the executor
// carries out.

#include <algorithm>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/statement_effect.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"
#include "interpreter/interpreter.h"

namespace varnock {
namespace {

using enum FindingKind;

// What a word of other languages that repeats lines is written as here,
// when that statement runs in this line; empty otherwise.
std::string LoopHint(const StatementText& text, std::string_view word,
                     const StatementFindings& found) {
  const std::string rest = text.Rest();
  switch (LoopWordOf(word)) {
    case LoopWord::kRepeat: {
      const std::string count =
          !rest.empty() && RunEnd(rest, 0, IsAsciiDigit) == rest.size() ? rest
                                                                        : "10";
      const std::string for_line = "FOR I = 1 TO " + count;
      return found.Fix(for_line).empty() ? "" : RepeatHint(for_line, 'I');
    }
    case LoopWord::kWhile:
      return rest.empty() || found.Fix("IF " + rest + " THEN 1").empty()
                 ? ""
                 : WhileHint(rest);
    case LoopWord::kForever:
      return std::string(ForeverHint());
    case LoopWord::kNone:
      break;
  }
  return {};
}

// A word that is no statement, with the statement likely meant: the first
// of suggestions that runs in its place, or how to repeat lines, or the
// words a statement starts with.
void AddUnknown(const StatementText& text, std::string_view word,
                const std::vector<std::string>& suggestions,
                StatementFindings& found) {
  // What the line does is taken from a run of it: PRIxNT runs as PRINT.
  const std::string does = StatementEffect(text.source());
  const FindingKind kind =
      text.reading().rule == nullptr ? kUnknownStatement : kMisreadStatement;
  std::string message = FindingMessage(kind, {word, does});
  for (const std::string& suggestion : suggestions) {
    std::string fix = found.Fix(suggestion);
    if (fix.empty()) continue;
    message += DidYouMean(suggestion);
    found.AddSource(kind, text.word_begin(), text.word_end(),
                    std::move(message), std::move(fix));
    return;
  }
  const std::string loop = LoopHint(text, ToUpper(text.word()), found);
  message += loop.empty() ? std::string(StatementWordHint()) : loop;
  found.AddSource(kind, text.word_begin(), text.word_end(), std::move(message));
}

// keyword ::= the longest statement keyword the executable form starts
// with, which the executor's dispatch must pick as well.
KeywordReading CheckRunningKeyword(const StatementText& text,
                                   std::string_view keyword,
                                   StatementFindings& found) {
  KeywordReading reading{.runs = true, .joined = {}};
  found.Use(0, keyword.size());
  const std::size_t end = text.Source(keyword.size() - 1) + 1;
  const std::string_view word = text.word();
  if (word.size() < end - text.word_begin()) {
    const std::string_view own = LongestKeywordPrefix(word);
    if (!own.empty() && own.size() == word.size()) {
      // FD X is FDX: a letter after the keyword joins it.
      reading.joined = own;
    } else {
      found.AddSource(kWordSplit, text.word_begin(), end, {keyword});
    }
  }
  return reading;
}

}  // namespace

// statement ::= keyword arguments, the keyword in capitals and whole.
KeywordReading CheckKeyword(const StatementText& text,
                            StatementFindings& found) {
  const StatementReading& reading = text.reading();
  const StatementRule* rule = reading.rule;
  const std::string& executable = text.executable();
  const std::string_view keyword = LongestKeywordPrefix(executable);
  const std::string_view word = text.word();
  const std::string rest = text.Rest();
  // FORWARD 50 starts with FOR, but means FD.
  const std::string_view alias = AliasOf(word);
  // FOREVER starts with FOR, but means a loop of other languages.
  const bool loop_word =
      LoopWordOf(word) != LoopWord::kNone && word.size() > keyword.size();
  if (!keyword.empty() && rule != nullptr && keyword == rule->keyword &&
      !loop_word &&
      (alias.empty() || alias == keyword || word.size() <= keyword.size())) {
    return CheckRunningKeyword(text, keyword, found);
  }
  if (word.empty()) {
    found.AddSource(kNoKeyword, text.word_begin(), text.source().size(), {});
    return {};
  }
  if (HasLowerLetter(word)) {
    const std::string upper = ToUpper(word);
    if (upper == kHeaderStatement || IsStatementKeyword(upper)) {
      found.AddKeyword(kCapitalsKeyword, {word, upper});
    } else {
      AddUnknown(text, word, SuggestStatement(upper, rest), found);
    }
    return {};
  }
  if (!keyword.empty() && rule != nullptr && !loop_word &&
      (alias.empty() || word.size() <= keyword.size())) {
    // LT D reads as LED: a letter after the keyword makes another one.
    found.AddSource(
        kReadAsOther, text.word_begin(), text.source().size(),
        {text.Written(0, rule->keyword.size()), rule->keyword,
         StatementEffect(text.source()),
         std::string(keyword) + " (" +
             text.Written(keyword.size(), executable.size()) + ")"});
    return {};
  }
  const std::vector<std::string> suggestion = SuggestStatement(word, rest);
  const std::size_t equals = executable.find('=');
  if (suggestion.empty() && !loop_word && equals != kNoPosition &&
      RunEnd(executable, 0, IsAlnum) == equals) {
    found.AddKeyword(kUnknownName, {text.Written(0, equals)});
    return {};
  }
  AddUnknown(text, word, suggestion, found);
  return {};
}

}  // namespace varnock
