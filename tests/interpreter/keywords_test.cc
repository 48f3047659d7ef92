/*
 * Holds the language's word lists to one another: the rule tables that drive dispatch, the list
 * from Keywords(), and the guide whose path is VARNOCK_README. The two lookup helpers walk the
 * rule tables from the top and take the first pattern that matches, so the order of the rules
 * matters. The guide is read as text and its table cells are turned into word sets, which are
 * compared for equality. A new documented rule therefore needs a row in the guide as well as a
 * place in the table where no earlier pattern takes it.
 */
#include "interpreter/keywords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "interpreter/dispatch_pattern.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"

namespace varnock {
namespace {

using WordSet = std::set<std::string, std::less<>>;

// A guide that cannot be opened is recorded as a failure, but the caller goes on with an empty
// string.
std::string ReadReadme() {
  std::ifstream readme(VARNOCK_README);
  EXPECT_TRUE(readme) << VARNOCK_README;
  std::stringstream text;
  text << readme.rdbuf();
  return text.str();
}

// The upper-case words (two characters or more) in the given column of the
// table that follows heading in the guide.
WordSet GuideTableWords(const std::string& guide, const std::string& heading,
                        int column = 0) {
  WordSet words;
  std::size_t at = guide.find(heading);
  EXPECT_NE(at, std::string::npos) << heading;
  if (at == std::string::npos) return words;
  // Moves to the line break before the table's first row; the +1 below then starts the text at its
  // "|".
  at = guide.find("\n|", at);
  std::istringstream lines(guide.substr(at + 1));
  // A word needs a second capital or digit, so single letters and lower-case prose in a cell are
  // passed over, while COLOR3 is taken whole.
  const std::regex word(R"(\b[A-Z][A-Z0-9]+\b)");
  bool header = true;
  for (std::string line; std::getline(lines, line) && line.starts_with('|');) {
    // The title row and the dashed row under it hold no words of the language.
    if (header || line.starts_with("|---")) {
      header = false;
      continue;
    }
    std::size_t begin = 0;
    // Each pass moves begin to the next "|". In "| a | AND |" with column 1 it goes from 0 to 4,
    // and the cell is the " AND " between there and the "|" at 10.
    for (int c = 0; c < column; ++c) begin = line.find('|', begin + 1);
    const std::string cell =
        line.substr(begin + 1, line.find('|', begin + 1) - begin - 1);
    for (std::sregex_iterator it(cell.begin(), cell.end(), word), end;
         it != end; ++it) {
      words.insert(it->str());
    }
  }
  return words;
}

// Returns the address of the table's own entry, so a caller can tell which rule matched and not
// just that one did. Reads past the end of text give '\0', so a pattern may look further than a
// short word reaches.
const StatementRule* StatementFor(std::string_view text) {
  for (const StatementRule& rule : Interpreter::kStatements) {
    if (MatchesDispatchPattern(rule.pattern, [text](std::size_t i) {
          return i < text.size() ? text[i] : '\0';
        })) {
      return &rule;
    }
  }
  return nullptr;
}

const FunctionRule* FunctionFor(std::string_view text) {
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    if (MatchesDispatchPattern(rule.pattern, [text](std::size_t i) {
          return i < text.size() ? text[i] : '\0';
        })) {
      return &rule;
    }
  }
  return nullptr;
}

// The words the editor has always shown as keywords.
TEST(KeywordsTest, EditorKeywordsAreTheLanguagesWords) {
  const WordSet expected = {
      "AND",     "BK",    "BKX",     "CLOCK",  "COLOR3", "COLOR4", "COLOR5",
      "COMPASS", "COS",   "END",     "FD",     "FDX",    "FOR",    "GOSUB",
      "GOTO",    "HOUR",  "IF",      "JK0",    "JK1",    "JK2",    "JK3",
      "JK4",     "JK5",   "JKX",     "KEY",    "LED",    "LT",     "LTX",
      "MINUTE",  "MOTOR", "NEXT",    "NOT",    "OR",     "PD",     "PLAY",
      "PRINT",   "PU",    "VIDIZAV", "RANDOM", "RECO",   "REM",    "RETURN",
      "RT",      "RTX",   "SECOND",  "SETBG",  "SETPC",  "SETW",   "SETXY",
      "SIN",     "STX",   "THEN",    "TO",     "VOICEX", "WAIT"};
  const std::span<const std::string_view> keywords = Keywords();
  EXPECT_EQ(WordSet(keywords.begin(), keywords.end()), expected);
  // The set above drops duplicates, so only the count can reveal them.
  EXPECT_EQ(keywords.size(), expected.size()) << "a keyword listed twice";
}

// Every keyword, written alone, reaches its own rule: no rule earlier in the
// table takes it.
TEST(KeywordsTest, EachStatementKeywordDispatchesToItsOwnRule) {
  for (const StatementRule& rule : Interpreter::kStatements) {
    EXPECT_EQ(StatementFor(rule.keyword), &rule) << rule.keyword;
  }
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    const FunctionRule* found = FunctionFor(rule.name);
    ASSERT_NE(found, nullptr) << rule.name;
    // Compares the evaluating function, not the address of the rule: a name may be caught by
    // another rule as long as both evaluate alike.
    EXPECT_EQ(found->evaluate, rule.evaluate) << rule.name;
  }
}

// The guide's tables list exactly the statements, functions and word
// operators of the tables.
TEST(KeywordsTest, GuideTablesAgreeWithTheLanguage) {
  const std::string guide = ReadReadme();
  WordSet statements;
  for (const StatementRule& rule : Interpreter::kStatements) {
    statements.insert(std::string(rule.keyword));
    if (!rule.more_words.empty())
      statements.insert(std::string(rule.more_words));
  }
  WordSet functions;
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    // Equality works both ways: a function not marked documented must be absent from the guide's
    // table.
    if (rule.documented) functions.insert(std::string(rule.name));
  }
  EXPECT_EQ(GuideTableWords(guide, "**Statements**"), statements);
  EXPECT_EQ(GuideTableWords(guide, "**Functions**"), functions);
  // The words stand in the second column of this table, hence column 1.
  EXPECT_EQ(GuideTableWords(guide, "**Operators, from loosest to tightest.**",
                            /*column=*/1),
            WordSet(std::begin(kOperatorWords), std::end(kOperatorWords)));
}

// The guide names every keyword as a word of its own.
TEST(KeywordsTest, UserGuideDocumentsEveryKeyword) {
  const std::string guide = ReadReadme();
  const auto is_word_char = [](char c) {
    // A negative char would be undefined for isalnum, and the guide may hold bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  for (const std::string_view keyword : Keywords()) {
    bool found = false;
    // A hit inside a longer word does not count, and the search resumes one character later: the
    // FD in FDX is refused because an X follows it.
    for (std::size_t at = guide.find(keyword); at != std::string::npos;
         at = guide.find(keyword, at + 1)) {
      const std::size_t end = at + keyword.size();
      if ((at == 0 || !is_word_char(guide[at - 1])) &&
          (end >= guide.size() || !is_word_char(guide[end]))) {
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << keyword;
  }
}

}  // namespace
}  // namespace varnock
