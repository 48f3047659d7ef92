#pragma once

// The kinds of finding the checker reports and the finding itself. The
// bottom of the checker: it includes nothing of the library.

#include <string>
#include <string_view>

namespace varnock {

/// How serious a finding is.
enum class Severity {
  kError,   ///< the line will not do what it says
  kWarning  ///< it runs, perhaps not as meant
};

/// What a finding is about; each kind has one sentence in the message table
/// (check/diagnostic_messages.h).
enum class FindingKind {
  // The program as a whole.
  kNoHeader,
  kHeaderNotFirst,
  // A line that looks like a program line but is skipped by the loader.
  kLineTooShort,
  kTooFewFields,
  kMissingLineNumber,
  kMissingLineNumberNoRoom,
  kByteOrderMark,
  kRemNeedsBlank,
  kMissingStatement,
  kBadNumber,
  kRemCapitals,
  kNoRem,
  kSingleQuotes,
  kCurlyQuotes,
  kNotQuoted,
  kMissingClosingQuote,
  kEmptyStatement,
  kInnerQuote,
  kTextAfterQuote,
  kCommentStatement,
  kRejectedLine,
  kLineSkipped,
  kLeadingMark,
  kBareStatement,
  // Characters the language does not know, in a line or a statement.
  kSpecialSpace,
  kDash,
  kStrangeCharacter,
  // A statement the executor does not carry out as written.
  kNoKeyword,
  kUnknownStatement,
  kMisreadStatement,
  kReadAsOther,
  kCapitalsKeyword,
  kCapitalsFunction,
  kCapitalsVariable,
  kLowerCaseWord,
  kUnknownName,
  kLineName,
  kNotVariable,
  kQuotedText,
  kNeedsValue,
  kNeedsNumber,
  kNeedsTwoNumbers,
  kForNeedsVariable,
  kForNeedsEquals,
  kForNeedsTo,
  kStepIgnored,
  kIfNeedsThen,
  kIfNeedsCondition,
  kThenNotNumber,
  kNoElse,
  kNextNeedsVariable,
  kPlayNeedsDigits,
  kPlayBadDigit,
  kPlayOddDigit,
  kTakesNothing,
  kWrongOperator,
  kMissingOperand,
  kNotUnderstood,
  kSensorNumberMissing,
  kNeedsBrackets,
  kBracketExpected,
  kIgnoredText,
  kOctalNumber,
  kNotWholeNumber,
  kLetterForDigit,
  kCapitalX,
  kCommentInQuotes,
  kForeignComment,
  kTwoStatements,
  kTooLong,
  // Warnings: the line runs, perhaps not as meant.
  kLooksLikeComment,
  kSemicolonLine,
  kTextAfterStatement,
  kTrailingMark,
  kLineNegative,
  kLineTooBigGoesOn,
  kLineTooBigEnds,
  kDuplicateLine,
  kLineNeverReached,
  kJumpGoesOn,
  kJumpEnds,
  kNextWithoutFor,
  kForWithoutNext,
  kForInsideSameFor,
  kForCountsDown,
  kForNeverEnds,
  kThenAssignment,
  kWordSplit,
  kOperatorSplit,
  kNumberSplit,
  kLetterJoinsKeyword,
  kOctalValue,
  kNumberTooBig,
  kValueDoesNothing,
  kValueClamped,
  kValueMasked,
  kNoSuchClip,
  kSumTooBig,
  kFromTheRight,
  kDivisionByZero,
  kNotOnThisCar,
  kNeverTrue,
  kAlwaysTrue,
  kValueNeverTrue,
  kValueAlwaysTrue,
  kAndInCondition,
  kStrayBracket,
  kNoEndBeforeSubroutine,
  kNoReturn,
  kReturnWithoutGosub,
  kNeverRuns,
  kNeverSet,
};

/// One thing pointed out in a program text.
struct Finding {
  int line = 1;  ///< text line, from 1
  /// First character to mark, from 1, and how many to mark (at least 1).
  /// Characters are those of the line read as UTF-8 when it is valid UTF-8,
  /// else one a byte.
  int column = 1;
  int length = 1;
  /// The same place in bytes of the line as it was handed in, for editors
  /// that count bytes.
  int byte_column = 1;
  int byte_length = 1;
  Severity severity = Severity::kError;
  FindingKind kind = FindingKind::kRejectedLine;
  std::string message;  ///< one plain sentence, valid UTF-8
  /// The whole text line as the message says to write it, checked to load
  /// where it stands and to run without an error; empty when the message
  /// offers no line to write.
  std::string fix;
};

/// "error" or "warning".
std::string_view SeverityName(Severity severity);

}  // namespace varnock
