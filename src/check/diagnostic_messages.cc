/*
 * Holds the wording and the severity of what the checker can find in a program, and builds the
 * sentences that tell of it. A finding's kind, taken as a number, is the index of its row in
 * kTexts; a check at compile time keeps rows and kinds in step, so that lookups need no search. A
 * message takes two steps: the English row is translated whole, then its numbered placeholders are
 * filled with the caller's details. The hints are made in the same way, but each begins with its
 * own punctuation, so that it reads on from a sentence before it.
 */
#include "check/diagnostic_messages.h"

#include <array>
#include <cstddef>

#include "base/translation.h"

namespace varnock {
namespace {

using enum FindingKind;
// Each row states its severity because it does not follow from the row's place: the rows up to
// kTooLong are errors and those from kLooksLikeComment on are warnings, except kOperatorSplit, an
// error that stands between the warnings kWordSplit and kNumberSplit.
constexpr Severity kE = Severity::kError;
// The kind alone fixes the severity, so a problem that can be either has two kinds: a number with
// a 0 in front is an error as kOctalNumber and a warning as kOctalValue. Code that reports a
// finding chooses between them by choosing the kind.
constexpr Severity kW = Severity::kWarning;

// A patient teacher speaking to a pupil of ten: what happens, then what to
// write. Short, concrete, and nothing of how the robot reads a line inside.
constexpr std::array kTexts = {
    FindingText{kNoHeader, kE,
                VARNOCK_TEXT("Checker",
                             "The first program line must be the header 10 REM "
                             "\"VIDIZAV\": without it Run does nothing")},
    FindingText{
        kHeaderNotFirst, kE,
        VARNOCK_TEXT("Checker",
                     "This line comes before the header VIDIZAV, so Run does "
                     "nothing: the header must be the first program line")},
    FindingText{
        kLineTooShort, kE,
        VARNOCK_TEXT("Checker",
                     "This line is too short to be a program line, so it is "
                     "skipped: write it like {0}")},
    FindingText{
        kTooFewFields, kE,
        VARNOCK_TEXT("Checker",
                     "A program line has three parts, the number, REM and the "
                     "statement in double quotes: write it like {0}")},
    FindingText{
        kMissingLineNumber, kE,
        VARNOCK_TEXT(
            "Checker",
            "This line has no line number, so it is skipped: put a free "
            "number in front, like {0}")},
    FindingText{
        kMissingLineNumberNoRoom, kE,
        VARNOCK_TEXT("Checker",
                     "This line has no line number, so it is skipped, and no "
                     "number is free between {0} and {1}: number the lines 10 "
                     "apart, then give this one a number")},
    FindingText{kByteOrderMark, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "An invisible mark (a byte order mark) at the start of the "
                    "file spoils this line: save the file without it")},
    FindingText{kRemNeedsBlank, kE,
                VARNOCK_TEXT("Checker",
                             "Leave a blank between REM and the quote: {0}")},
    FindingText{kMissingStatement, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "The statement is missing: write it in double quotes after "
                    "REM, like {0}")},
    FindingText{
        kBadNumber, kE,
        VARNOCK_TEXT("Checker",
                     "{0} is not a line number, so this line is skipped: write "
                     "{1}")},
    FindingText{
        kRemCapitals, kE,
        VARNOCK_TEXT("Checker", "REM must be written in capitals: {0} → REM")},
    FindingText{
        kNoRem, kE,
        VARNOCK_TEXT("Checker",
                     "REM is missing after the line number: write {0}")},
    FindingText{
        kSingleQuotes, kE,
        VARNOCK_TEXT(
            "Checker",
            "Put the statement in double quotes \", not single quotes ': "
            "write {0}")},
    FindingText{kCurlyQuotes, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} are curly quotes from a word processor, and the robot "
                    "knows only straight quotes \", so this line is skipped: "
                    "write {1}")},
    FindingText{kNotQuoted, kE,
                VARNOCK_TEXT("Checker",
                             "Put the statement in double quotes: write {0}")},
    FindingText{
        kMissingClosingQuote, kE,
        VARNOCK_TEXT("Checker",
                     "The closing quote \" at the end of the statement is "
                     "missing: write {0}")},
    FindingText{
        kEmptyStatement, kE,
        VARNOCK_TEXT("Checker", "There is no statement between the quotes")},
    FindingText{
        kInnerQuote, kE,
        VARNOCK_TEXT(
            "Checker",
            "This quote ends the statement too early: a statement cannot "
            "hold text in quotes")},
    FindingText{kTextAfterQuote, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "Nothing may touch the closing quote: leave a blank before "
                    "{0}, or start a comment with ;")},
    FindingText{
        kCommentStatement, kE,
        VARNOCK_TEXT("Checker",
                     "The statement starts with REM, so the whole line is "
                     "skipped: to make it run, write {0}; for a comment, start "
                     "the line with ;")},
    FindingText{
        kRejectedLine, kE,
        VARNOCK_TEXT("Checker", "This line is skipped: write it like {0}")},
    FindingText{
        kLineSkipped, kE,
        VARNOCK_TEXT(
            "Checker",
            "This line is skipped, so it does not run: a program line is "
            "a free line number, REM and the statement in double quotes")},
    FindingText{kLeadingMark, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} in front of the line number makes the robot skip this "
                    "line: write {1}")},
    FindingText{
        kBareStatement, kE,
        VARNOCK_TEXT(
            "Checker",
            "This statement has no line number and no REM, so the robot "
            "skips it: write {0}")},
    FindingText{
        kSpecialSpace, kE,
        VARNOCK_TEXT(
            "Checker",
            "Here is an invisible special space ({0}), and the robot does "
            "not count it as a blank: delete it and type an ordinary "
            "space")},
    FindingText{
        kDash, kE,
        VARNOCK_TEXT(
            "Checker",
            "{0} is a dash, not a minus, and the robot does not know it: "
            "type the minus key - instead")},
    FindingText{
        kStrangeCharacter, kE,
        VARNOCK_TEXT(
            "Checker",
            "The robot does not know the character {0}: use the capital "
            "letters A to Z, digits and signs like + - * /")},
    FindingText{
        kNoKeyword, kE,
        VARNOCK_TEXT(
            "Checker",
            "A statement starts with a word like PRINT or FD: this line "
            "does nothing")},
    FindingText{
        kUnknownStatement, kE,
        VARNOCK_TEXT("Checker",
                     "{0} is not a statement, so this line does nothing")},
    FindingText{
        kMisreadStatement, kE,
        VARNOCK_TEXT("Checker", "{0} is not a statement, so this line {1}")},
    FindingText{kReadAsOther, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "The robot leaves out blanks and reads {0} as {1}, so this "
                    "line {2}: write {3}")},
    FindingText{
        kCapitalsKeyword, kE,
        VARNOCK_TEXT("Checker",
                     "Keywords must be written in capitals: {0} → {1}")},
    FindingText{
        kCapitalsFunction, kE,
        VARNOCK_TEXT("Checker",
                     "Functions must be written in capitals: {0} → {1}")},
    FindingText{
        kCapitalsVariable, kE,
        VARNOCK_TEXT("Checker",
                     "Variables must be written in capitals: {0} → {1}")},
    FindingText{kLowerCaseWord, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} is not understood: words are written in capitals, and "
                    "variables are single letters A to Z")},
    FindingText{
        kUnknownName, kE,
        VARNOCK_TEXT("Checker",
                     "The robot does not know the name {0}: a variable is one "
                     "capital letter, A to Z")},
    FindingText{kLineName, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "Lines have numbers, not names, so the robot does not know "
                    "{0}: write the number of the line, like {1}")},
    FindingText{
        kNotVariable, kE,
        VARNOCK_TEXT(
            "Checker",
            "{0} cannot hold a number: a variable is one capital letter, "
            "like A = 5")},
    FindingText{
        kQuotedText, kE,
        VARNOCK_TEXT("Checker",
                     "Text in quotes does not work here: statements work only "
                     "with numbers")},
    FindingText{
        kNeedsValue, kE,
        VARNOCK_TEXT("Checker",
                     "{0} = needs a number after it: write it like {0} = 5")},
    FindingText{
        kNeedsNumber, kE,
        VARNOCK_TEXT("Checker", "{0} needs a number: write it like {1}")},
    FindingText{kNeedsTwoNumbers, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} needs two numbers with a comma between them: write it "
                    "like {1}")},
    FindingText{
        kForNeedsVariable, kE,
        VARNOCK_TEXT("Checker",
                     "FOR needs a variable A to Z after it: write it like "
                     "FOR I = 1 TO 10")},
    FindingText{
        kForNeedsEquals, kE,
        VARNOCK_TEXT(
            "Checker",
            "FOR needs = and a start value after its variable: write it "
            "like FOR I = 1 TO 10")},
    FindingText{kForNeedsTo, kE,
                VARNOCK_TEXT("Checker",
                             "FOR needs TO and an end value: write it like "
                             "FOR I = 1 TO 10")},
    FindingText{
        kStepIgnored, kE,
        VARNOCK_TEXT(
            "Checker",
            "FOR always counts up by 1, so {0} is left out: take it away")},
    FindingText{
        kIfNeedsThen, kE,
        VARNOCK_TEXT("Checker",
                     "IF needs THEN and a line number: write it like {0}")},
    FindingText{kIfNeedsCondition, kE,
                VARNOCK_TEXT("Checker",
                             "IF needs a condition before THEN: write it like "
                             "IF X > 3 THEN 60")},
    FindingText{
        kThenNotNumber, kE,
        VARNOCK_TEXT("Checker", "THEN must be followed by a line number: {0}")},
    FindingText{kNoElse, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "There is no ELSE, so {0} is left out: put {1} on the next "
                    "line")},
    FindingText{kNextNeedsVariable, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "NEXT needs the letter of its loop: write it like NEXT I")},
    FindingText{kPlayNeedsDigits, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "PLAY needs pairs of digits: write it like PLAY 1333538A")},
    FindingText{kPlayBadDigit, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} is not a note digit: PLAY takes 0 to 9 and A to F, so "
                    "{0} counts as 0")},
    FindingText{kPlayOddDigit, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "PLAY plays pairs of digits, so the last digit {0} is left "
                    "out: give it a partner")},
    FindingText{kTakesNothing, kE,
                VARNOCK_TEXT("Checker",
                             "{0} takes nothing after it, so {1} is left out")},
    FindingText{
        kWrongOperator, kE,
        VARNOCK_TEXT("Checker",
                     "The robot does not know the sign {0}: write {1}")},
    FindingText{
        kMissingOperand, kE,
        VARNOCK_TEXT("Checker",
                     "Something is missing after {0}: write a number or a name "
                     "after it")},
    FindingText{
        kNotUnderstood, kE,
        VARNOCK_TEXT(
            "Checker",
            "The robot does not understand {0} here and counts it as 0")},
    FindingText{
        kSensorNumberMissing, kE,
        VARNOCK_TEXT(
            "Checker",
            "{0} needs the number of its sensor, {1}: write it like {2}")},
    FindingText{kNeedsBrackets, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} needs brackets: without them the robot works out {1}. "
                    "Write {2}")},
    FindingText{
        kBracketExpected, kE,
        VARNOCK_TEXT(
            "Checker",
            "The robot takes {0} for the closing bracket: write ) here")},
    FindingText{
        kIgnoredText, kE,
        VARNOCK_TEXT("Checker",
                     "The robot does not understand {0} here, so it leaves out "
                     "the rest of the statement")},
    FindingText{
        kOctalNumber, kE,
        VARNOCK_TEXT(
            "Checker",
            "A number starting with 0 is counted in eights (octal), "
            "with the digits 0 to 7 only, so {0} counts as {1}: write it "
            "without the 0 in front")},
    FindingText{kNotWholeNumber, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "The robot knows only whole numbers, so {0} counts as {1}: "
                    "write {2} or {3}")},
    FindingText{kLetterForDigit, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "In {0} the letter O stands for a zero, and the robot does "
                    "not read it as a number: write {1}")},
    FindingText{
        kCapitalX, kE,
        VARNOCK_TEXT(
            "Checker",
            "In {0} the x must be small to make a number in hexadecimal: "
            "write {1}")},
    FindingText{
        kCommentInQuotes, kE,
        VARNOCK_TEXT(
            "Checker",
            "A comment goes after the closing quote, so {0} is left out "
            "of the statement: write {1}")},
    FindingText{
        kForeignComment, kE,
        VARNOCK_TEXT("Checker",
                     "{0} starts a comment in other languages, but the robot "
                     "reads it as part of the statement: put the comment after "
                     "the closing quote with a ;, like {1}")},
    FindingText{
        kTwoStatements, kE,
        VARNOCK_TEXT("Checker",
                     "A line holds only one statement, so {0} is left out: put "
                     "{1} on a line of its own")},
    FindingText{kTooLong, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "The statement is longer than 128 characters, so the robot "
                    "cuts off the rest: make it shorter")},
    FindingText{
        kLooksLikeComment, kW,
        VARNOCK_TEXT("Checker",
                     "This line is skipped, so it works as a comment: to make "
                     "that plain, write it like {0}")},
    FindingText{
        kSemicolonLine, kW,
        VARNOCK_TEXT("Checker",
                     "The ; does not switch this line off: it still runs. A ; "
                     "starts a comment only after the statement")},
    FindingText{
        kTextAfterStatement, kW,
        VARNOCK_TEXT("Checker",
                     "Only the statement in quotes runs, so {0} is left out: "
                     "start a comment with ;")},
    FindingText{
        kTrailingMark, kW,
        VARNOCK_TEXT(
            "Checker",
            "The robot leaves out the {0} at the end, and the line runs "
            "as meant: a statement needs no {0} after it")},
    FindingText{kLineNegative, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "Line {0} is below 0, so the program never gets there: use "
                    "numbers from 0 to 32767")},
    FindingText{
        kLineTooBigGoesOn, kW,
        VARNOCK_TEXT("Checker",
                     "Line numbers go up to 32767: {0} counts as {1}, so after "
                     "this line the program goes on at line {2}")},
    FindingText{
        kLineTooBigEnds, kW,
        VARNOCK_TEXT("Checker",
                     "Line numbers go up to 32767: {0} counts as {1}, so the "
                     "program ends after this line")},
    FindingText{
        kDuplicateLine, kW,
        VARNOCK_TEXT("Checker",
                     "Line {0} is used twice: only the first one, on text line "
                     "{1}, runs{2}")},
    FindingText{kLineNeverReached, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "Line {0} comes after line {1} in the text, so the program "
                    "never gets here: put the lines in order")},
    FindingText{
        kJumpGoesOn, kW,
        VARNOCK_TEXT("Checker",
                     "Line {0} does not exist: the jump goes on at line {1}")},
    FindingText{
        kJumpEnds, kW,
        VARNOCK_TEXT("Checker",
                     "Line {0} does not exist: the program ends here when it "
                     "jumps")},
    FindingText{
        kNextWithoutFor, kW,
        VARNOCK_TEXT(
            "Checker",
            "NEXT {0} has no FOR {0}, so it does not know where its loop "
            "starts: put a line like FOR {0} = 1 TO 10 before it")},
    FindingText{
        kForWithoutNext, kW,
        VARNOCK_TEXT("Checker",
                     "FOR {0} has no NEXT {0}, so the lines after it run only "
                     "once: put NEXT {0} after the lines to repeat")},
    FindingText{
        kForInsideSameFor, kW,
        VARNOCK_TEXT(
            "Checker",
            "This FOR {0} starts inside the loop of FOR {0} on line {1}, "
            "and both count with {0}, so the loops get mixed up: use "
            "another letter, like FOR {2}")},
    FindingText{
        kForCountsDown, kW,
        VARNOCK_TEXT(
            "Checker",
            "FOR counts up by 1 only, so from {0} to {1} the lines after "
            "it run just once: count up, like {2}")},
    FindingText{
        kForNeverEnds, kW,
        VARNOCK_TEXT("Checker",
                     "This loop never ends: NEXT {0} counts on from 32767 to "
                     "-32768, which is not past 32767, so it goes round again: "
                     "write {1}")},
    FindingText{kThenAssignment, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "After THEN comes the number of a line, so {0} is a "
                    "comparison that gives -1 or 0, and a jump to line 0 ends "
                    "the program: to set {1}, put {0} on a line of its own and "
                    "write its number after THEN")},
    FindingText{
        kWordSplit, kW,
        VARNOCK_TEXT("Checker", "{0} is one word: write it without the blank")},
    FindingText{kOperatorSplit, kE,
                VARNOCK_TEXT(
                    "Checker",
                    "{0} is one sign: write it without the blank, or the robot "
                    "reads two signs")},
    FindingText{
        kNumberSplit, kW,
        VARNOCK_TEXT("Checker",
                     "The robot leaves out blanks and reads {0} as one number, "
                     "{1}: take out the blank, or put a comma or a sign like + "
                     "between the numbers")},
    FindingText{kLetterJoinsKeyword, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "The robot leaves out blanks and reads {0} as {1}, so this "
                    "line {2}: to give {3} a number, write {4}")},
    FindingText{kOctalValue, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "A number starting with 0 is counted in eights (octal), so "
                    "{0} counts as {1}: write {2} without the 0 in front")},
    FindingText{
        kNumberTooBig, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is bigger than 32767, the biggest number the robot "
                     "knows: it counts as {1}{2}")},
    FindingText{
        kValueDoesNothing, kW,
        VARNOCK_TEXT(
            "Checker",
            "{0} {1} does nothing: {0} needs a number from {2} to 32767")},
    FindingText{
        kValueClamped, kW,
        VARNOCK_TEXT("Checker", "{0} takes {1} to {2}, so {3} counts as {4}")},
    FindingText{
        kValueMasked, kW,
        VARNOCK_TEXT(
            "Checker",
            "{0} takes {1} to {2}, and other numbers go round again from "
            "{1}, so {3} counts as {4}")},
    FindingText{
        kNoSuchClip, kW,
        VARNOCK_TEXT(
            "Checker",
            "There is no voice clip {0}, so nothing is heard: the clips "
            "are 0 to 93, 100 to 193 and 300 to 393")},
    FindingText{
        kSumTooBig, kW,
        VARNOCK_TEXT("Checker",
                     "{0} comes out bigger than 32767 or smaller than -32768, "
                     "which the robot cannot count, so it gets {1} instead")},
    FindingText{
        kFromTheRight, kW,
        VARNOCK_TEXT(
            "Checker",
            "The robot works out {0} from the right, as {1}{2}: to work "
            "it out from the left, {3}")},
    FindingText{
        kDivisionByZero, kW,
        VARNOCK_TEXT("Checker",
                     "A division by zero gives 0: divide by another number")},
    FindingText{
        kNotOnThisCar, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is a part of the real robot that this car does not "
                     "have, so it always counts as {1}")},
    FindingText{
        kNeverTrue, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is 0 or {1}, never {2}, so this condition is never "
                     "true: compare it with 0 or {1}")},
    FindingText{
        kAlwaysTrue, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is 0 or {1}, never {2}, so this condition is always "
                     "true: compare it with 0 or {1}")},
    FindingText{kValueNeverTrue, kW,
                VARNOCK_TEXT("Checker",
                             "{0} is {1}, so this condition is never true{2}")},
    FindingText{
        kValueAlwaysTrue, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is {1}, so this condition is always true{2}")},
    FindingText{kAndInCondition, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "AND and OR work before = < and >, so this does not mean "
                    "what it looks like: put each comparison in brackets, like "
                    "{0}")},
    FindingText{
        kStrayBracket, kW,
        VARNOCK_TEXT("Checker",
                     "This ) has no ( before it: the robot leaves it out")},
    FindingText{
        kNoEndBeforeSubroutine, kW,
        VARNOCK_TEXT("Checker",
                     "The program runs on from line {0} into the subroutine at "
                     "line {1}, so the subroutine runs once more: put an END "
                     "before it, like {2}")},
    FindingText{kNoReturn, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "The lines from line {0} on never come to a RETURN, so the "
                    "program does not come back after this GOSUB: end the "
                    "subroutine with RETURN")},
    FindingText{
        kReturnWithoutGosub, kW,
        VARNOCK_TEXT(
            "Checker",
            "The program comes to this RETURN without a GOSUB, so there "
            "is nothing to go back to: it does nothing, and the program "
            "goes on with the next line. To end the program here, write "
            "END")},
    FindingText{kNeverRuns, kW,
                VARNOCK_TEXT(
                    "Checker",
                    "Nothing leads to line {0}: the line before it {1}, and no "
                    "GOTO, GOSUB or THEN goes here, so it never runs")},
    FindingText{
        kNeverSet, kW,
        VARNOCK_TEXT("Checker",
                     "{0} is never given a number, so it is always 0: set it "
                     "first, like {0} = 5")},
};

// Holds only while the kinds are numbered from 0 without gaps, since row i must carry the kind
// whose value is i: kNoHeader is 0, kHeaderNotFirst 1, kLineTooShort 2. A kind put in the middle
// of the enumeration therefore needs its row at the same place in kTexts.
constexpr bool TableFollowsKinds() {
  // Walks the rows, not the kinds, so it finds a row in the wrong place but cannot notice that
  // rows are missing at the end of the table; the count after the loop is there for that.
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    // Catches rows that are swapped, doubled or left out before the end. Without the row of
    // kLineTooShort, for example, kTooFewFields with value 3 would stand at index 2, and the check
    // fails there.
    if (static_cast<std::size_t>(kTexts[i].kind) != i) return false;
  }
  // Takes kNeverSet for the last kind: its value plus one must be the number of rows. If its row
  // were dropped, the loop would still pass, but the table would be one row shorter than this sum.
  // When a kind is added behind kNeverSet, name the new one here and give it a row, since the loop
  // sees only kinds that have one.
  return static_cast<std::size_t>(kNeverSet) + 1 == kTexts.size();
}
// Stops the build instead of letting a finding speak with its neighbour's sentence: SeverityOf and
// FindingMessage index the table without comparing the kind stored in the row. It proves the order
// only. Whether a sentence suits its kind, and whether its placeholders match the details that
// callers pass, has to be checked by hand when a row changes.
static_assert(TableFollowsKinds(), "one sentence per kind, in kind order");

// Marked with VARNOCK_TEXT because DidYouMean hands Translate a pointer, and lupdate collects only
// literals that are marked or written in the call itself. The view covers a whole literal, so its
// data() ends in a NUL, as a const char* parameter needs; a view of a part of a text would not do
// here.
constexpr std::string_view kDidYouMean =
    VARNOCK_TEXT("Checker", ". Did you mean {0}?");

}  // namespace

// The span looks into a table with static storage, so it stays valid as long as the program runs
// and copies nothing. Its texts are the English templates with their placeholders still in them,
// whatever language is chosen; a caller that wants a sentence to show gets it from FindingMessage.
// Element i belongs to the kind with value i.
std::span<const FindingText> FindingTexts() { return kTexts; }

// Looks at nothing but the table, so a kind has the same severity wherever it is found, whatever
// its details and whatever the language.
Severity SeverityOf(FindingKind kind) {
  // The index is not checked against the size of the table, so kind must be one of the
  // enumeration's own values. A number turned into a FindingKind by a cast has to be below
  // kTexts.size() before it comes here.
  return kTexts[static_cast<std::size_t>(kind)].severity;
}

// Details go by position, the first for {0}, and a row's highest placeholder tells how many it
// wants: kForNeedsTo takes none, kJumpGoesOn two and kReadAsOther four. A count that does not
// match raises no error: a missing detail leaves a gap in the sentence and a surplus one is
// dropped. Details go in as they are, so words among them, such as the end of "so this line {1}"
// in kMisreadStatement, must already be in the chosen language.
std::string FindingMessage(FindingKind kind,
                           std::initializer_list<std::string_view> details) {
  // Translation has to come before filling, because the English template with its placeholders is
  // what the translation is looked up by: "Line {0} does not exist: the jump goes on at line {1}"
  // can be found, the same sentence with 35 and 40 filled in cannot. Filling does not scan the
  // details again, so a "{1}" in a quoted piece of a program stays as it was typed. Numbered
  // placeholders also let a translation put the details in another order or repeat one, as
  // kNextWithoutFor does with {0}.
  return FillTemplate(
      Translate("Checker", kTexts[static_cast<std::size_t>(kind)].text.data()),
      details);
}

// Begins with a colon and no blank before it, so it can follow directly on a sentence without a
// full stop. Behind kUnknownStatement with the detail PRNT it reads: "PRNT is not a statement, so
// this line does nothing: start it with a word like FD, PRINT or GOTO".
std::string StatementWordHint() {
  // The literal stands in the call itself so that lupdate finds it; moved into a constant, it
  // would need VARNOCK_TEXT around it. There is no placeholder in it, so FillTemplate is not
  // needed.
  return Translate("Checker", ": start it with a word like FD, PRINT or GOTO");
}

std::string RepeatHint(std::string_view for_line, char letter) {
  // FillTemplate takes views, and the letter becomes a string only for this call. That temporary
  // lives until the whole return expression is done, by which time FillTemplate has copied its
  // byte into the result. Stored as a view in a variable first, it would already be gone when it
  // is read.
  return FillTemplate(
      Translate("Checker",
                ": to repeat lines, write {0} here and NEXT {1} after them"),
      {for_line, std::string(1, letter)});
}

// For the condition "X < 5" it gives ": to repeat lines while X < 5, end them with IF X < 5 THEN
// and the number of the first of them". The condition is copied unchanged into a line the pupil is
// to type, so it must be written as the robot's own language has it.
std::string WhileHint(std::string_view condition) {
  // One detail serves both places, since {0} may stand in a template more than once. The target of
  // THEN is described in words because this function is given no line number to fill in.
  return FillTemplate(
      Translate("Checker",
                ": to repeat lines while {0}, end them with IF {0} THEN and "
                "the number of the first of them"),
      {condition});
}

// Takes no details: the jump target is put in words here as well, which lets the same sentence
// serve for a program with any numbering.
std::string ForeverHint() {
  // The pieces of the literal are joined into one text before Translate sees it, with nothing put
  // between them, so each piece must bring its own blank at the seam, as "and the " does. The
  // joined text is what a translation is looked up by: after any change of wording, even of a
  // blank, the old translation no longer matches and the English text is shown.
  return Translate("Checker",
                   ": to repeat lines for ever, end them with GOTO and the "
                   "number of the first of them");
}

// For "PRINT" it gives ". Did you mean PRINT?". Unlike the other hints it closes the sentence
// before it with a full stop and ends with a question mark of its own, so it belongs at the very
// end of a message. An empty suggestion is not caught and would leave ". Did you mean ?", so call
// it only when there is something to suggest.
std::string DidYouMean(std::string_view suggestion) {
  // The suggestion is put in after translation, so a keyword keeps its spelling in whatever
  // language the question is asked.
  return FillTemplate(Translate("Checker", kDidYouMean.data()), {suggestion});
}

// The name does not go through Translate, so it is the same English word in every language, while
// the message beside it may be in another. The view points at a literal and stays valid after the
// call.
std::string_view SeverityName(Severity severity) {
  // Only kError is asked for, and whatever else comes is called a warning. A further severity
  // would carry that name too until it gets a case of its own here.
  return severity == Severity::kError ? "error" : "warning";
}

}  // namespace varnock
