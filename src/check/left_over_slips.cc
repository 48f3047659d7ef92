// Text an argument leaves unread, named as the slip it is by an ordered
// table of slips: the first row whose test fits says it. A new slip is a
// new row, placed before the rows it is a special case of.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"
#include "interpreter/int16.h"
#include "interpreter/program_table.h"

namespace varnock {
namespace {

using enum FindingKind;

// What the slips are told from: an argument read from begin whose reading
// stopped at stop, before its text ends at end (executable positions).
struct LeftOver {
  // A reference, and rest is a view into the same text, so a LeftOver must not outlive the
  // statement it was read from.
  const StatementText& text;
  std::size_t begin = 0;
  std::size_t stop = 0;
  std::size_t end = 0;
  std::string_view rest;  // the text from stop to end
  // The reading stopped inside a number (2.5, 08, 2O) that starts at number
  // and counts as value; the 0 that ends a name (JK0) starts none.
  bool in_number = false;
  // Equal to stop when no digit stands right before stop.
  std::size_t number = 0;
  int16_t value = 0;
  // Where the run of letters and digits from stop ends.
  std::size_t alnum_end = 0;
  // A name run together with the variable before it (SPEED, read as S):
  // from word to word_end, written as name; word is stop when there is
  // none.
  std::size_t word = 0;
  // Past stop once a name is found, else equal to stop.
  std::size_t word_end = 0;
  std::string name;

  char At(std::size_t pos) const { return text.At(pos); }
  // Whether the pupil wrote positions pos - 1 and pos apart, with blanks
  // the rewriting left out between them, or together.
  bool Apart(std::size_t pos) const {
    // Looks at pos - 1, so pos must be at least 1; callers test that first. In FD 100 RT 90 the R
    // was written at 7 and the 0 before it at 5, so 7 > 6 and the two are apart.
    return text.Source(pos) > text.Source(pos - 1) + 1;
  }
  bool Together(std::size_t pos) const {
    return text.Source(pos) == text.Source(pos - 1) + 1;
  }
};

// Works outwards from stop: back over digits for a number that was cut short, then back and forth
// over letters for a name. The argument's own start tells a number from the tail of a name.
LeftOver ReadLeftOver(const StatementText& text, std::size_t begin,
                      std::size_t stop, std::size_t end) {
  const std::string& executable = text.text();
  // Walks back to the first digit of the run that ends at stop. For 2.5 the reading stopped at the
  // point, so number is at the 2 and value becomes 2; for 08 it stopped at the 8, so value is 0.
  std::size_t number = stop;
  while (number > 0 && IsAsciiDigit(executable[number - 1])) --number;
  // A letter before the digits makes them the end of a name, unless they open the argument: then
  // that letter belongs to the keyword, as the D in FD 08 does, and the digits are a number.
  LeftOver left{
      .text = text,
      .begin = begin,
      .stop = stop,
      .end = end,
      .rest = std::string_view(executable).substr(stop, end - stop),
      .in_number = number < stop &&
                   (number <= begin || !IsLetter(executable[number - 1])),
      .number = number,
      .value = Wrap16(ParseNumber(executable.c_str(), number).value),
      .alnum_end = RunEnd(executable, stop, IsAlnum),
      .word = stop,
      .word_end = stop,
      .name = {},
  };
  // A name can only run on from stop with a capital. The bounds test comes first so that
  // executable[stop] is not read at or after end.
  if (stop >= end || !IsUpperLetter(executable[stop])) return left;
  // Goes back over capitals written without a blank between them, but not past begin, which would
  // take in letters of the keyword. For SPEED stop is at the P and word moves back to the S.
  while (left.word > begin && IsUpperLetter(executable[left.word - 1]) &&
         left.Together(left.word)) {
    --left.word;
  }
  // No capital touches stop from the left, as in 2O, so word and word_end both stay at stop and
  // HasName is false.
  if (left.word == stop) return left;
  // GOTO LINE 50: the name ends at the blank.
  left.word_end = stop + 1;
  while (left.word_end < end && IsAlnum(executable[left.word_end]) &&
         left.Together(left.word_end)) {
    ++left.word_end;
  }
  left.name = text.Written(left.word, left.word_end);
  return left;
}

// Whether text starts with a statement: a keyword or an assignment.
bool StartsStatement(std::string_view text) {
  // An assignment is told by a capital followed directly by =, as in A=5; the size test guards
  // text[1].
  return !LongestKeywordPrefix(text).empty() ||
         (text.size() > 1 && IsUpperLetter(text[0]) && text[1] == '=');
}

// Whether the argument read from begin is a line to go to.
bool JumpsFrom(const StatementText& text, std::size_t begin) {
  // Finds the argument by its begin in the reading of the statement. An argument may have no rule,
  // so that is tested before its kind.
  return std::ranges::any_of(
      text.reading().arguments, [begin](const ArgumentReading& argument) {
        return argument.begin == begin && argument.rule != nullptr &&
               argument.rule->kind == ArgumentKind::kLine;
      });
}

bool HasName(const LeftOver& left) { return left.word < left.stop; }

// One slip: what it is called, whether the left-over text is it, and what
// is said about it.
struct Slip {
  std::string_view name;
  // Plain function pointers, so the lambdas in the table capture nothing and take all they need
  // from left.
  bool (*fits)(const LeftOver& left);
  void (*report)(const LeftOver& left, StatementFindings& found);
};

// Most special first: each row is tried only when no row above it fits.
constexpr Slip kSlips[] = {
    {"a ) too many, which changes nothing",
     [](const LeftOver& left) {
       // An empty rest fits too, which ends the search here and keeps left.end - 1 in the next row
       // from wrapping below 0.
       return left.rest.find_first_not_of(')') == std::string_view::npos;
     },
     [](const LeftOver& left, StatementFindings& found) {
       found.Use(left.stop, left.end);
       const std::string& text = left.text.text();
       // Counts brackets over the whole statement, not just this argument. FD (20)) has two ) for
       // one ( and gets a warning on the first one left over; with equal counts nothing is added,
       // and the later rows are still not tried.
       if (std::ranges::count(text, ')') > std::ranges::count(text, '(')) {
         found.AddExecutable(kStrayBracket, left.stop, left.stop + 1, {});
       }
     }},
    {"a ; or a full stop at the end, a habit of other languages (FD 20;)",
     [](const LeftOver& left) {
       // The mark must be a single character that ends the statement, not merely the argument.
       return left.stop == left.end - 1 &&
              left.end == left.text.text().size() && IsTrailingMark(left.rest);
     },
     [](const LeftOver& left, StatementFindings& found) {
       found.Use(left.stop, left.end);
       found.AddExecutable(kTrailingMark, left.stop, left.end,
                           {left.text.Written(left.stop, left.end)});
     }},
    {"a leading 0 makes a number octal, so 08 stops after its 0",
     [](const LeftOver& left) {
       return left.in_number && IsAsciiDigit(left.At(left.stop)) &&
              left.At(left.number) == '0';
     },
     [](const LeftOver& left, StatementFindings& found) {
       // Takes the unread digits as well, so the finding covers all of 08 while the message can
       // also give the 0 it counts as.
       const std::size_t digits_end =
           RunEnd(left.text.text(), left.stop, IsAsciiDigit);
       found.AddExecutable(kOctalNumber, left.number, digits_end,
                           {left.text.Written(left.number, digits_end),
                            std::to_string(left.value)});
     }},
    {"a decimal point: numbers are whole (WAIT 1.5)",
     [](const LeftOver& left) {
       // A digit must follow the point; 2. with nothing after it is no decimal number here.
       return left.in_number && left.At(left.stop) == '.' &&
              IsAsciiDigit(left.At(left.stop + 1));
     },
     [](const LeftOver& left, StatementFindings& found) {
       const StatementText& text = left.text;
       const std::size_t end = RunEnd(text.text(), left.stop + 1, IsAsciiDigit);
       const std::string whole = text.Written(left.number, left.stop);
       // WAIT 1.5 gives whole 1 and the fix WAIT 1; the message also shows WAIT 2, from value + 1.
       // The sum is made as an int, so it does not wrap at the top of int16_t.
       const std::string fixed = text.Replaced(left.number, end, whole);
       found.AddFixed(
           kNotWholeNumber, left.number, end,
           {text.Written(left.number, end), whole, fixed,
            text.Replaced(left.number, end, std::to_string(left.value + 1))},
           fixed);
     }},
    {"0X1F: only a small x makes a number hexadecimal",
     [](const LeftOver& left) {
       // The X must come right after a lone 0, with at least one hexadecimal digit after it and
       // nothing else up to the end of the run. 0X1F fits; 0X and 0XG do not.
       return left.in_number && left.At(left.stop) == 'X' &&
              left.stop == left.number + 1 && left.At(left.number) == '0' &&
              RunEnd(left.text.text(), left.stop + 1, IsAsciiHexDigit) ==
                  left.alnum_end &&
              left.alnum_end > left.stop + 1;
     },
     [](const LeftOver& left, StatementFindings& found) {
       const std::string fixed =
           left.text.Replaced(left.stop, left.stop + 1, "x");
       found.AddFixed(kCapitalX, left.number, left.alnum_end,
                      {left.text.Written(left.number, left.alnum_end), fixed},
                      fixed);
     }},
    {"the letter O written for a zero (GOTO 2O)",
     [](const LeftOver& left) {
       // The whole run must be O or digits, so 2O and 2O0 fit but 2OK does not.
       return left.in_number && left.At(left.stop) == 'O' &&
              RunEnd(left.text.text(), left.stop, [](char c) {
                return c == 'O' || IsAsciiDigit(c);
              }) == left.alnum_end;
     },
     [](const LeftOver& left, StatementFindings& found) {
       std::string digits = left.text.Written(left.number, left.alnum_end);
       // Copied before the letters are replaced, since the message shows the text as written
       // beside the fix.
       const std::string written = digits;
       std::ranges::replace(digits, 'O', '0');
       const std::string fixed =
           left.text.Replaced(left.number, left.alnum_end, digits);
       found.AddFixed(kLetterForDigit, left.number, left.alnum_end,
                      {written, fixed}, fixed);
     }},
    {"a ; comment inside the quotes (WAIT 100 ; a second)",
     [](const LeftOver& left) {
       return left.rest.starts_with(';') && left.rest.size() > 1;
     },
     [](const LeftOver& left, StatementFindings& found) {
       const StatementText& text = left.text;
       // Starts at 0, not at begin, because the statement put back in quotes needs its keyword.
       // The comment then follows the closing quote: "WAIT 100" ; a second.
       const std::string before = text.Written(0, left.stop);
       const std::string comment = text.Written(left.stop, left.end);
       std::string fix = found.Fix(before, " " + comment);
       // An empty fix means the shortened statement cannot be offered, so the ; is reported as
       // ignored text instead.
       if (!fix.empty()) {
         found.AddExecutable(
             kCommentInQuotes, left.stop, left.end,
             FindingMessage(kCommentInQuotes,
                            {comment, QuoteStatement(before) + " " + comment}),
             std::move(fix));
       } else {
         // SETXY 10; 20: no comment, but a ; for something else.
         found.AddExecutable(kIgnoredText, left.stop, left.end, {";"});
       }
     }},
    {"a second statement after a colon (PRINT 1 : PRINT 2)",
     [](const LeftOver& left) {
       // What follows the colon must itself start a statement; otherwise a later row takes the
       // text.
       return left.rest.starts_with(':') &&
              StartsStatement(left.rest.substr(1));
     },
     [](const LeftOver& left, StatementFindings& found) {
       found.AddExecutable(kTwoStatements, left.stop, left.end,
                           {left.text.Written(left.stop, left.end),
                            left.text.Written(left.stop + 1, left.end)});
     }},
    {"a second statement after a blank (FD 100 RT 90)",
     [](const LeftOver& left) {
       // Something must have been read before stop, which also gives Apart a position to look back
       // at. STEP is kept for the row below, which has a sentence of its own for it.
       return left.stop > left.begin && left.Apart(left.stop) &&
              StartsStatement(left.rest) && !left.rest.starts_with("STEP");
     },
     [](const LeftOver& left, StatementFindings& found) {
       const std::string second = left.text.Written(left.stop, left.end);
       found.AddExecutable(kTwoStatements, left.stop, left.end,
                           {second, second});
     }},
    {"STEP, which FOR does not take",
     [](const LeftOver& left) { return left.rest.starts_with("STEP"); },
     [](const LeftOver& left, StatementFindings& found) {
       found.AddExecutable(kStepIgnored, left.stop, left.end,
                           {left.text.Written(left.stop, left.end)});
     }},
    {"ELSE, which IF does not take",
     [](const LeftOver& left) { return left.rest.starts_with("ELSE"); },
     [](const LeftOver& left, StatementFindings& found) {
       // Skips the four letters of ELSE. ELSE 70 is answered with GOTO 70, ELSE FD 10 with FD 10,
       // and a bare ELSE with general words for a jump.
       const std::string after = left.text.Written(left.stop + 4, left.end);
       const bool line = !after.empty() && IsAsciiDigit(after[0]);
       found.AddExecutable(
           kNoElse, left.stop, left.end,
           {left.text.Written(left.stop, left.end),
            after.empty() ? Translate("Checker", "GOTO and a line number")
            : line        ? "GOTO " + after
                          : after});
     }},
    {"a second statement run into a name (PRINT PRINT, FD FD 10)",
     [](const LeftOver& left) {
       // Here the first letter of the second keyword was read as a variable, so rest is no keyword
       // and the earlier row missed it. In FD FD 10 the F is read and rest starts at D; looking
       // from word instead finds FD again.
       return HasName(left) && left.word > 0 && left.Apart(left.word) &&
              StartsStatement(
                  std::string_view(left.text.text()).substr(left.word));
     },
     [](const LeftOver& left, StatementFindings& found) {
       const std::string second = left.text.Written(left.word, left.end);
       found.AddExecutable(kTwoStatements, left.word, left.end,
                           {second, second});
     }},
    {"a name where a line to go to belongs (GOTO START)",
     [](const LeftOver& left) {
       // A name with a likely correction is passed on to the next row, which can offer it.
       return HasName(left) && JumpsFrom(left.text, left.begin) &&
              SuggestName(left.name).empty();
     },
     [](const LeftOver& left, StatementFindings& found) {
       found.AddExecutable(kLineName, left.word, left.word_end,
                           {left.name, left.text.reading().rule->example});
     }},
    {"a name run together with the variable before it (SPEED)", HasName,
     [](const LeftOver& left, StatementFindings& found) {
       std::string message = FindingMessage(kUnknownName, {left.name});
       // The suggestion joins the message only when NameThatWorks returns one; otherwise the
       // message just says the name is unknown.
       auto [suggestion, fix] = found.NameThatWorks(SuggestName(left.name),
                                                    left.word, left.word_end);
       if (!suggestion.empty()) message += DidYouMean(suggestion);
       found.AddExecutable(kUnknownName, left.word, left.word_end,
                           std::move(message), std::move(fix));
     }},
    {"anything else, from its first word or sign",
     [](const LeftOver&) { return true; },
     [](const LeftOver& left, StatementFindings& found) {
       // The run of letters and digits was measured without regard to end, so it is cut there. The
       // finding marks all of the rest, but the message names just its first word or sign.
       const std::size_t token_end =
           std::min(left.end, IsAlnum(left.At(left.stop)) ? left.alnum_end
                                                          : left.stop + 1);
       found.AddExecutable(kIgnoredText, left.stop, left.end,
                           {left.text.Written(left.stop, token_end)});
     }},
};

}  // namespace

// Reports at most one slip for each left-over text, so a new row changes what is said for text
// that rows below it used to take.
void CheckLeftOver(const StatementText& text, std::size_t begin,
                   std::size_t stop, std::size_t end,
                   StatementFindings& found) {
  const LeftOver left = ReadLeftOver(text, begin, stop, end);
  for (const Slip& slip : kSlips) {
    // The last row fits everything, so the loop always finds a row to report.
    if (slip.fits(left)) {
      slip.report(left, found);
      return;
    }
  }
}

}  // namespace varnock
