/*
 * Turns a finding's kind into its severity and its English sentence, both held in one constant
 * table with a row per kind. A caller passes a kind and the words that belong to it; the kind's
 * numeric value picks the row, and the row's sentence is copied with its numbered placeholders
 * replaced by those words. The lookups have no search and no bounds check, so they rest on a
 * compile-time test that the rows stand in the order of the enum. Nothing here changes at run
 * time, so there is no state to guard and no order of calls to keep.
 */
#include "interpreter/diagnostic_messages.h"

#include <array>
#include <cstddef>

namespace varnock {
namespace {

using enum FindingKind;
// One-letter-suffix names keep each table row short. The choice also steers FindingList::Add,
// where an error hides later findings that start inside its span.
constexpr Severity kE = Severity::kError;
// A warning never hides another finding, so changing a row from kW to kE can make other messages
// on the same line disappear.
constexpr Severity kW = Severity::kWarning;

// Short, kind and concrete: a pupil of twelve reads these.
constexpr std::array kTexts = {
    FindingText{kNoHeader, kE,
                "The first program line must be the header 10 REM "
                "\"VIDIZAV\": without it Run does nothing"},
    FindingText{kHeaderNotFirst, kE,
                "This line comes before the header VIDIZAV, so Run does "
                "nothing: the header must be the first program line"},
    FindingText{kLineTooShort, kE,
                "This line is too short to be a program line, so it is "
                "skipped: write it like {0}"},
    FindingText{kTooFewFields, kE,
                "A program line has three parts, the number, REM and the "
                "statement in double quotes: write it like {0}"},
    FindingText{kMissingLineNumber, kE,
                "This line needs a line number in front: {0}"},
    FindingText{kByteOrderMark, kE,
                "An invisible mark (a byte order mark) at the start of the "
                "file spoils this line: save the file without it"},
    FindingText{kRemNeedsBlank, kE,
                "Leave a blank between REM and the quote: {0}"},
    FindingText{kMissingStatement, kE,
                "The statement is missing: write it in double quotes after "
                "REM, like {0}"},
    FindingText{kBadNumber, kE,
                "{0} is not a line number: use a whole number like 20"},
    FindingText{kRemCapitals, kE, "REM must be written in capitals: {0} → REM"},
    FindingText{kNoRem, kE, "REM is missing after the line number: write {0}"},
    FindingText{kSingleQuotes, kE,
                "Put the statement in double quotes \", not single quotes '"},
    FindingText{kNotQuoted, kE, "Put the statement in double quotes: {0}"},
    FindingText{kMissingClosingQuote, kE,
                "The closing quote \" at the end of the statement is missing"},
    FindingText{kEmptyStatement, kE,
                "There is no statement between the quotes"},
    FindingText{kInnerQuote, kE,
                "This quote ends the statement too early: a statement cannot "
                "hold text in quotes"},
    FindingText{kTextAfterQuote, kE,
                "Nothing may touch the closing quote: leave a blank before "
                "{0}, or start a comment with ;"},
    FindingText{kCommentStatement, kE,
                "The statement starts with REM, so the whole line is "
                "skipped"},
    FindingText{kRejectedLine, kE, "This line is skipped: write it like {0}"},
    FindingText{kNoKeyword, kE,
                "A statement starts with a word like PRINT or FD: this line "
                "does nothing"},
    FindingText{kUnknownStatement, kE,
                "{0} is not a statement, so this line does nothing"},
    FindingText{kMisspeltStatement, kE, "{0} is not a statement"},
    FindingText{kMisreadStatement, kE,
                "{0} is not a statement, so this line runs as {1}"},
    FindingText{kMisreadStatementNoOp, kE,
                "{0} is not a statement, so this line runs as {1}, which does "
                "nothing here"},
    FindingText{kReadAsOther, kE,
                "This line runs as {2}, not {1}: the {0} right after {1} "
                "makes it {2}. Write {1} ({3})"},
    FindingText{kCapitalsKeyword, kE,
                "Keywords must be written in capitals: {0} → {1}"},
    FindingText{kCapitalsFunction, kE,
                "Functions must be written in capitals: {0} → {1}"},
    FindingText{kCapitalsVariable, kE,
                "Variables must be written in capitals: {0} → {1}"},
    FindingText{kLowerCaseWord, kE,
                "{0} is not understood: words are written in capitals, and "
                "variables are single letters A to Z"},
    FindingText{kUnknownName, kE,
                "{0} is not a name the robot knows: variables are single "
                "capital letters A to Z"},
    FindingText{kNotVariable, kE,
                "{0} cannot hold a value: variables are single capital "
                "letters A to Z"},
    FindingText{kQuotedText, kE,
                "Text in quotes does not work here: statements work only "
                "with numbers"},
    FindingText{kNeedsValue, kE,
                "{0} = needs a value after it: write it like {0} = 5"},
    FindingText{kNeedsNumber, kE, "{0} needs a number: write it like {1}"},
    FindingText{kNeedsTwoNumbers, kE,
                "{0} needs two numbers with a comma between them: write it "
                "like {1}"},
    FindingText{kForNeedsVariable, kE,
                "FOR needs a variable A to Z after it: write it like "
                "FOR I = 1 TO 10"},
    FindingText{kForNeedsEquals, kE,
                "FOR needs = and a start value after its variable: write it "
                "like FOR I = 1 TO 10"},
    FindingText{kForNeedsTo, kE,
                "FOR needs TO and an end value: write it like "
                "FOR I = 1 TO 10"},
    FindingText{kIfNeedsThen, kE,
                "IF needs THEN and a line number: write it like "
                "IF X > 3 THEN 60"},
    FindingText{kIfNeedsCondition, kE,
                "IF needs a condition before THEN: write it like "
                "IF X > 3 THEN 60"},
    FindingText{kThenNotNumber, kE,
                "THEN must be followed by a line number: write {0}"},
    FindingText{kNextNeedsVariable, kE,
                "NEXT needs the letter of its loop: write it like NEXT I"},
    FindingText{kPlayNeedsDigits, kE,
                "PLAY needs pairs of digits: write it like PLAY 1333538A"},
    FindingText{kPlayBadDigit, kE,
                "{0} is not a note digit: PLAY takes 0 to 9 and A to F, so "
                "{0} counts as 0"},
    FindingText{kTakesNothing, kE,
                "{0} takes nothing after it, so {1} is ignored"},
    FindingText{kIgnoredText, kE,
                "{0} is not understood here, so the rest of the statement is "
                "ignored"},
    FindingText{kOctalNumber, kE,
                "A number starting with 0 is read in octal (digits 0 to 7): "
                "{0} counts as {1}"},
    FindingText{kTooLong, kE,
                "The statement is longer than 128 characters: the rest is "
                "cut off"},
    FindingText{kSemicolonLine, kW,
                "The ; does not switch this line off: it still runs. A ; "
                "starts a comment only after the statement"},
    FindingText{kTextAfterStatement, kW,
                "Only the statement in quotes runs, so {0} is ignored: start "
                "a comment with ;"},
    FindingText{kLineNegative, kW,
                "Line {0} is below 0, so the program never gets there: use "
                "numbers from 0 to 32767"},
    FindingText{kLineTooBigGoesOn, kW,
                "Line numbers go up to 32767: {0} counts as {1}, so after "
                "this line the program goes on at line {2}"},
    FindingText{kLineTooBigEnds, kW,
                "Line numbers go up to 32767: {0} counts as {1}, so the "
                "program ends after this line"},
    FindingText{kDuplicateLine, kW,
                "Line {0} is used twice: only the first one, on text line "
                "{1}, runs"},
    FindingText{kLineNeverReached, kW,
                "Line {0} comes after line {1} in the text, so the program "
                "never gets here: put the lines in order"},
    FindingText{kJumpGoesOn, kW,
                "Line {0} does not exist: the jump goes on at line {1}"},
    FindingText{kJumpEnds, kW,
                "Line {0} does not exist: the program ends here when it "
                "jumps"},
    FindingText{kStepIgnored, kW, "STEP is ignored: FOR always counts up by 1"},
    FindingText{kNextWithoutFor, kW,
                "NEXT {0} has no FOR {0}, so it does not know where its loop "
                "starts"},
    FindingText{kForWithoutNext, kW,
                "FOR {0} has no NEXT {0}, so the lines after it run only "
                "once"},
    FindingText{kPlayOddDigit, kW,
                "PLAY plays pairs of digits: the last digit {0} has no "
                "partner and is ignored"},
};

// Compares each row's kind with its index, so that indexing by kind gives the right sentence. With
// rows 0, 1 and 2 holding kinds 0, 2 and 1, it returns false at i = 1. Being constexpr, it can run
// inside the static_assert below and costs nothing at run time.
constexpr bool TableFollowsKinds() {
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (static_cast<std::size_t>(kTexts[i].kind) != i) return false;
  }
  // The loop accepts a table that stops early, since the rows present still match. This line
  // catches that by tying the row count to the last kind. A kind appended to the enum after
  // kPlayOddDigit must take over its place here, along with its new row.
  return static_cast<std::size_t>(kPlayOddDigit) + 1 == kTexts.size();
}
// A row that is missing, doubled or out of place stops the build instead of showing the user the
// wrong sentence.
static_assert(TableFollowsKinds(), "one sentence per kind, in kind order");

// Begins with a full stop and a blank because it continues a sentence that has none at its end, as
// the table's texts do.
constexpr std::string_view kDidYouMean = ". Did you mean {0}?";

// Copies text and replaces each {digit} with the detail at that index. The same detail may appear
// several times and in any order, as {1} does in kReadAsOther. For "{0} → {1}" with "fd" and "FD"
// the result is "fd → FD". Inserted details are not scanned again, so a program text that itself
// contains {0} comes out unchanged.
std::string Fill(std::string_view text,
                 std::initializer_list<std::string_view> details) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes first so that text[i + 2] stays inside the view. A brace that does not
    // open exactly one digit and a closing brace is copied as an ordinary character, so {10} is no
    // placeholder.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' &&
        text[i + 1] >= '0' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '0');
      // A placeholder without a matching detail vanishes from the sentence, and details no
      // placeholder names are ignored. Neither is reported, so callers have to match the row's
      // numbering.
      if (index < details.size()) out += details.begin()[index];
      // Skips the digit and the closing brace; the loop's own step passes the opening one.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const FindingText> FindingTexts() { return kTexts; }

// kind must be a real enumerator, since a value cast from some other number would read outside the
// table.
Severity SeverityOf(FindingKind kind) {
  return kTexts[static_cast<std::size_t>(kind)].severity;
}

std::string FindingMessage(FindingKind kind,
                           std::initializer_list<std::string_view> details) {
  return Fill(kTexts[static_cast<std::size_t>(kind)].text, details);
}

// Put after a message such as "PRNT is not a statement", the result for "PRINT" makes it read
// "PRNT is not a statement. Did you mean PRINT?".
std::string DidYouMean(std::string_view suggestion) {
  return Fill(kDidYouMean, {suggestion});
}

std::string_view SeverityName(Severity severity) {
  return severity == Severity::kError ? "error" : "warning";
}

}  // namespace varnock
