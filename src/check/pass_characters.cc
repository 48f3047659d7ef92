// The characters of a statement: what the language has no sign for, text in
// quotes, and names in small letters.

#include <algorithm>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

// Where PLAY's note digits start in the source, past which any text goes;
// kNoPosition for other statements.
std::size_t DigitsBegin(const StatementText& text) {
  const StatementRule* rule = text.reading().rule;
  if (rule != nullptr && rule->shape == StatementShape::kDigits &&
      LongestKeywordPrefix(text.executable()) == rule->keyword) {
    return text.Source(rule->arguments[0].position);
  }
  return kNoPosition;
}

// Source positions that lie in a number the evaluator read, where the x of
// 0x and the digits a to f belong.
std::vector<bool> InNumbers(const StatementText& text) {
  const std::size_t size = text.source().size();
  std::vector<bool> in_number(size + 1, false);
  for (const ArgumentReading& argument : text.reading().arguments) {
    for (const ReadStep& step : argument.steps) {
      if (step.kind != Step::kNumber) continue;
      for (std::size_t p = step.begin; p < step.end; ++p) {
        in_number[std::min(text.Source(p), size)] = true;
      }
    }
  }
  return in_number;
}

// A character that is not ASCII, at source position i: a curly quote, a
// special space, a dash, a sign of arithmetic, or none the language knows.
// Returns the position after it.
std::size_t CheckSpecialCharacter(const StatementText& text, std::size_t i,
                                  StatementFindings& found) {
  const std::string& source = text.source();
  const LineCharacters& characters = text.characters();
  const Character c = characters.At(text.Column(i));
  const std::size_t bytes = std::max<std::size_t>(c.end - c.begin, 1);
  const std::size_t end = std::min(i + bytes, source.size());
  const std::string shown = characters.Show(c.begin, c.end);
  switch (LookAlikeOf(c.code)) {
    case LookAlike::kQuote: {
      // One finding up to the closing quote, as for straight quotes.
      std::size_t after = end;
      while (after < source.size()) {
        const Character next = characters.At(text.Column(after));
        after += std::max<std::size_t>(next.end - next.begin, 1);
        if (LookAlikeOf(next.code) == LookAlike::kQuote) break;
      }
      found.AddSource(kQuotedText, i, after, {});
      return after;
    }
    case LookAlike::kSpace:
      found.AddSource(kSpecialSpace, i, end, {SpaceName(c.code)});
      break;
    case LookAlike::kDash:
      found.AddSource(kDash, i, end, {shown});
      break;
    case LookAlike::kNone:
      if (const std::string_view sign = AsciiSignFor(c.code); !sign.empty()) {
        found.AddSource(kWrongOperator, i, end, {shown, sign});
      } else {
        found.AddSource(kStrangeCharacter, i, end, {shown});
      }
      break;
  }
  return end;
}

// Whether the x at source position at stands between two numbers or
// brackets, as a times sign on paper.
bool IsTimesSign(std::string_view source, std::size_t at) {
  std::size_t before = at;
  while (before > 0 && IsBlank(source[before - 1])) --before;
  const std::size_t after = RunEnd(source, at + 1, IsBlank);
  return before > 0 && after < source.size() &&
         (IsAsciiDigit(source[before - 1]) || source[before - 1] == ')') &&
         (IsAsciiDigit(source[after]) || source[after] == '(');
}

// A name in small letters, source positions begin to end: the keyword,
// function or variable it stands for, or a word the language does not know.
void CheckLowerCase(const StatementText& text, std::size_t begin,
                    std::size_t end, StatementFindings& found) {
  const std::string_view name =
      std::string_view(text.source()).substr(begin, end - begin);
  if (!HasLowerLetter(name)) return;
  const std::string_view letters = name.substr(0, RunEnd(name, 0, IsLetter));
  for (const std::string_view written : {name, letters}) {
    const std::string upper = ToUpper(written);
    // I40000print: the small letters lie past the capital I.
    if (HasLowerLetter(written) && IsKnownWord(upper)) {
      found.AddSource(
          IsFunctionWord(upper) ? kCapitalsFunction : kCapitalsKeyword, begin,
          begin + written.size(), {written, upper});
      return;
    }
  }
  const std::string& source = text.source();
  const auto written_as = [&source, begin](std::string_view sign) {
    return source.substr(0, begin) + std::string(sign) +
           source.substr(begin + 1);
  };
  if (name == "x" && IsTimesSign(source, begin)) {
    // 3 x 4: the x of a sum on paper, where X would still give 3.
    found.AddSource(kWrongOperator, begin, begin + 1,
                    FindingMessage(kWrongOperator, {"x", "*"}),
                    found.Fix(written_as("*")));
    return;
  }
  if (letters.size() == 1 && HasLowerLetter(letters)) {
    found.AddSource(kCapitalsVariable, begin, begin + 1,
                    {letters, ToUpper(letters)});
  } else {
    found.AddSource(kLowerCaseWord, begin, end, {name});
  }
}

}  // namespace

// The executor holds kStatementCapacity characters and never sees the rest.
void CheckLength(const StatementText& text, StatementFindings& found) {
  if (text.executable().size() > kStatementCapacity) {
    found.AddExecutable(kTooLong, kStatementCapacity, text.executable().size(),
                        {});
  }
}

// Every character up to a ; or PLAY's digits: those take any text.
void CheckCharacters(const StatementText& text, StatementFindings& found) {
  const std::string& source = text.source();
  const std::size_t digits_begin = DigitsBegin(text);
  const std::vector<bool> in_number = InNumbers(text);
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    // After a ; comes a comment that belongs outside the quotes: the ;
    // gets the one error.
    if ((digits_begin != kNoPosition && i >= digits_begin) || c == ';') break;
    if (static_cast<unsigned char>(c) >= 0x80) {
      i = CheckSpecialCharacter(text, i, found);
    } else if (c == '"' || c == '\'') {
      const std::size_t close = source.find(c, i + 1);
      const std::size_t after =
          close == kNoPosition ? source.size() : close + 1;
      found.AddSource(kQuotedText, i, after, {});
      i = after;
    } else if (IsAsciiDigit(c)) {
      i = RunEnd(source, i, IsAlnum);
    } else if (IsLetter(c)) {
      // PLA Yccc: PLAY's digits start inside the word, and take any case.
      const std::size_t name_end =
          std::min(RunEnd(source, i, IsAlnum), digits_begin);
      bool outside_numbers = false;
      for (std::size_t j = i; j < name_end; ++j) {
        outside_numbers =
            outside_numbers || (IsLowerLetter(source[j]) && !in_number[j]);
      }
      // The keyword in small letters is the keyword pass's to name.
      if (outside_numbers &&
          (i != text.word_begin() || text.reading().assignment)) {
        CheckLowerCase(text, i, name_end, found);
      }
      i = name_end;
    } else {
      ++i;
    }
  }
}

// comment ::= after the closing quote: # and // of other languages start
// none inside it, where # is <> and / divides.
bool CheckForeignComment(const StatementText& text, StatementFindings& found) {
  const std::string& source = text.source();
  for (const std::string_view mark : {"//", "#"}) {
    const std::size_t at = source.find(mark);
    if (at == std::string::npos) continue;
    const std::string_view before =
        TrimBlanks(std::string_view(source).substr(0, at));
    const std::string_view comment =
        TrimBlanks(std::string_view(source).substr(at + mark.size()));
    // A # between two values is the sign <>, 0x9 after it a number; a word
    // in small letters after it is a comment.
    const bool word = std::ranges::adjacent_find(comment, [](char a, char b) {
                        return IsLowerLetter(a) && IsLowerLetter(b);
                      }) != comment.end();
    if (before.empty() || comment.empty() || (mark == "#" && !word)) {
      continue;
    }
    std::string fix = found.Fix(before, " ; " + std::string(comment));
    if (fix.empty()) continue;
    found.AddSource(
        kForeignComment, at, source.size(),
        FindingMessage(kForeignComment, {mark, QuoteStatement(before) + " ; " +
                                                   std::string(comment)}),
        std::move(fix));
    return true;
  }
  return false;
}

}  // namespace varnock
