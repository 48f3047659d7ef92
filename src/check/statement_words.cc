/*
 * Tells which words belong to the language and finds replacements for those that don't. The
 * lookups compare against the statement and function tables and share one word list, built on
 * first use. The two suggestion functions try fixed tables of familiar mistakes first, then search
 * by spelling with EditDistance. Words are compared character by character, so they have to arrive
 * in capitals, and what comes back is a proposal that nothing here tries out.
 */
#include "check/statement_words.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "check/diagnostic_text.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"
#include "interpreter/keywords.h"
#include "interpreter/program_table.h"

namespace varnock {
namespace {

// Words pupils reach for that the language spells differently.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"FORWARD", "FD"},  {"FORWARDS", "FD"},  {"FWD", "FD"},
    {"BACK", "BK"},     {"BACKWARD", "BK"},  {"BACKWARDS", "BK"},
    {"LEFT", "LT"},     {"RIGHT", "RT"},     {"STOP", "STX"},
    {"PENUP", "PU"},    {"PENDOWN", "PD"},   {"SAY", "VOICEX"},
    {"SLEEP", "WAIT"},  {"PAUSE", "WAIT"},   {"DELAY", "WAIT"},
    {"GO", "GOTO"},     {"JUMP", "GOTO"},    {"MOVE", "FD"},
    {"TURNLEFT", "LT"}, {"TURNRIGHT", "RT"},
};

// Names pupils write for a function, the digits after them kept.
constexpr std::pair<std::string_view, std::string_view> kNamesMeant[] = {
    {"RND", "RANDOM"},   {"RAND", "RANDOM"},    {"RANDOMIZE", "RANDOM"},
    {"COLOUR", "COLOR"}, {"SINE", "SIN"},       {"COSINE", "COS"},
    {"HOURS", "HOUR"},   {"MINUTES", "MINUTE"}, {"SECONDS", "SECOND"},
};

// Two words for one statement: PEN DOWN is PD.
constexpr std::array<std::array<std::string_view, 3>, 2> kTwoWords = {
    {{"PEN", "DOWN", "PD"}, {"PEN", "UP", "PU"}}};

// Every known word, longest first, so that the first match at a place is
// the longest.
const std::vector<std::string_view>& KnownWordsLongestFirst() {
  // Built on the first call and then shared, so the sorting is paid for once and the returned
  // reference stays valid.
  static const std::vector<std::string_view> words = [] {
    std::vector<std::string_view> all(Keywords().begin(), Keywords().end());
    for (const FunctionRule& rule : Evaluator::kFunctions) {
      all.push_back(rule.name);
    }
    all.push_back("STEP");
    // Ordering equal lengths alphabetically puts repeats side by side, which std::unique needs; by
    // length alone two copies could stay apart.
    std::ranges::sort(all, [](std::string_view a, std::string_view b) {
      return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return words;
}

// Edits (insert, delete, change, swap two neighbours) from a to b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b, so the last
  // cell is the answer. PIRNT to PRINT costs 1, by one swap, where changes alone would cost 2.
  std::vector<std::vector<std::size_t>> d(
      a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // The tests on i and j also keep the i - 2 and j - 2 lookups inside the table. A swapped
      // pair can't be edited again, so CA to ABC costs 3.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// A := 5, A += 2 and A++ of other languages, as an assignment; empty when
// rest is none of those.
std::string AssignmentMeant(std::string_view letter, std::string_view rest) {
  rest = TrimBlanks(rest);
  const std::string variable(letter);
  if (rest.starts_with(":=")) {
    return variable + " = " + std::string(TrimBlanks(rest.substr(2)));
  }
  if (rest == "++" || rest == "--") {
    return variable + " = " + variable + " " + rest[0] + " 1";
  }
  // Something has to follow the equals sign: for A, "+= 2" gives "A = A + 2", while a bare "+="
  // falls through to the empty result.
  if (rest.size() > 2 && rest.find_first_of("+-*/") == 0 && rest[1] == '=') {
    return variable + " = " + variable + " " + rest[0] + " " +
           std::string(TrimBlanks(rest.substr(2)));
  }
  return {};
}

}  // namespace

bool IsStatementKeyword(std::string_view word) {
  return std::ranges::any_of(
      Interpreter::kStatements,
      [word](const StatementRule& rule) { return rule.keyword == word; });
}

bool IsFunctionWord(std::string_view word) {
  return std::ranges::any_of(
      Evaluator::kFunctions,
      [word](const FunctionRule& rule) { return rule.name == word; });
}

bool IsKnownWord(std::string_view word) {
  // A linear search, because the list is ordered by length first and a binary search by spelling
  // would miss words.
  return std::ranges::find(KnownWordsLongestFirst(), word) !=
         KnownWordsLongestFirst().end();
}

std::string_view LongestKeywordPrefix(std::string_view text) {
  std::string_view longest;
  for (const StatementRule& rule : Interpreter::kStatements) {
    if (text.starts_with(rule.keyword) &&
        rule.keyword.size() > longest.size()) {
      longest = rule.keyword;
    }
  }
  return longest;
}

std::string_view AliasOf(std::string_view word) {
  for (const auto& [alias, keyword] : kAliases) {
    if (alias == word) return keyword;
  }
  return {};
}

std::vector<std::string> SuggestName(std::string_view name) {
  // The digits after the name are the pupil's sensor or port: kept.
  std::size_t letters = name.size();
  while (letters > 0 && IsAsciiDigit(name[letters - 1])) --letters;
  const std::string_view stem = name.substr(0, letters);
  const std::string digits(name.substr(letters));
  std::vector<std::string> found;
  // Dropping repeats here keeps the first place a name earned, so the table's answers stay ahead
  // of the spelling search's.
  const auto add = [&found](std::string candidate) {
    if (!candidate.empty() &&
        std::ranges::find(found, candidate) == found.end()) {
      found.push_back(std::move(candidate));
    }
  };
  for (const auto& [written, meant] : kNamesMeant) {
    if (written == stem) add(std::string(meant) + digits);
  }
  // One slip in a short name, two in a longer one.
  for (const std::string_view part : {stem, name}) {
    // best_distance starts one above the limit, so a word must be within the limit to be taken at
    // all, and of equally close words the first in Keywords() wins.
    const std::size_t allowed = part.size() <= 4 ? 1 : 2;
    std::string_view best;
    std::size_t best_distance = allowed + 1;
    // Only words a pupil can look up: no ports of the real robot.
    for (const std::string_view word : Keywords()) {
      const std::size_t distance = EditDistance(part, word);
      if (distance < best_distance) {
        best = word;
        best_distance = distance;
      }
    }
    if (!best.empty()) {
      // The second pass compares the whole name, digits included, so adding the digits again would
      // double them. A name without digits makes both passes alike, and add drops the repeat.
      add(std::string(best) + (part.size() == stem.size() ? digits : ""));
    }
  }
  return found;
}

// Each test that recognises the word returns at once, so the result holds one statement at most,
// and the spelling search is the last resort.
std::vector<std::string> SuggestStatement(std::string_view word,
                                          std::string_view rest) {
  rest = TrimBlanks(rest);
  const auto with_rest = [rest](std::string_view keyword) {
    return rest.empty() ? std::string(keyword)
                        : std::string(keyword) + " " + std::string(rest);
  };
  if (word == "LET") {
    // LET A = 5 means the assignment A = 5.
    const std::string squeezed = RewriteStatement(rest);
    if (squeezed.size() > 2 && IsUpperLetter(squeezed[0]) &&
        squeezed[1] == '=') {
      // The rewritten form served only for the test; the text goes back as it was written.
      return {std::string(rest)};
    }
    // Leaving here keeps LET out of the spelling search, where it is one letter away from LT.
    return {};
  }
  for (const auto& [first, second, keyword] : kTwoWords) {
    if (word == first && rest.starts_with(second)) {
      const std::string_view after = TrimBlanks(rest.substr(second.size()));
      return {after.empty() ? std::string(keyword)
                            : std::string(keyword) + " " + std::string(after)};
    }
  }
  for (const auto& [alias, keyword] : kAliases) {
    if (alias == word) return {with_rest(keyword)};
  }
  // A single letter is read as a variable and returns either way. In the spelling search it would
  // be one edit from any two-letter keyword that contains it, as F is from FD.
  if (word.size() == 1 && IsUpperLetter(word[0])) {
    const std::string meant = AssignmentMeant(word, rest);
    if (meant.empty()) return {};
    return {meant};
  }
  // One slip in a short word, two in a longer one.
  const std::size_t allowed = word.size() <= 4 ? 1 : 2;
  std::string_view best;
  std::size_t best_distance = allowed + 1;
  // Only statement keywords compete here, unlike in SuggestName, because the winner is put at the
  // start of a statement.
  for (const StatementRule& rule : Interpreter::kStatements) {
    const std::size_t distance = EditDistance(word, rule.keyword);
    if (distance < best_distance) {
      best = rule.keyword;
      best_distance = distance;
    }
  }
  if (best.empty()) return {};
  return {with_rest(best)};
}

LoopWord LoopWordOf(std::string_view word) {
  if (word == "REPEAT" || word == "LOOP") return LoopWord::kRepeat;
  if (word == "WHILE") return LoopWord::kWhile;
  if (word == "FOREVER") return LoopWord::kForever;
  return LoopWord::kNone;
}

}  // namespace varnock
