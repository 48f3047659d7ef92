/*
 * Builds the sorted word list of the language from the tables that the interpreter and evaluator
 * themselves use, so a new rule there brings its words along.
 */
#include "interpreter/keywords.h"

#include <algorithm>
#include <vector>

#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"

namespace varnock {
namespace {

std::vector<std::string_view> CollectKeywords() {
  std::vector<std::string_view> words;
  for (const StatementRule& rule : Interpreter::kStatements) {
    words.push_back(rule.keyword);
    // Splits more_words at its blanks; the last word has no blank behind it and ends the loop.
    for (std::string_view rest = rule.more_words; !rest.empty();) {
      const std::size_t blank = rest.find(' ');
      words.push_back(rest.substr(0, blank));
      rest = blank == std::string_view::npos ? std::string_view{}
                                             : rest.substr(blank + 1);
    }
  }
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    if (rule.documented) words.push_back(rule.name);
  }
  words.insert(words.end(), std::begin(kOperatorWords),
               std::end(kOperatorWords));
  words.push_back(kHeaderStatement);
  std::sort(words.begin(), words.end());
  // unique removes only neighbouring duplicates, which is why the sort comes first.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

}  // namespace

std::span<const std::string_view> Keywords() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<std::string_view> words = CollectKeywords();
  return words;
}

}  // namespace varnock
