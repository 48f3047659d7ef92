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
/// (interpreter/diagnostic_messages.h).
enum class FindingKind {
  // The program as a whole.
  kNoHeader,
  kHeaderNotFirst,
  // A line that looks like a program line but is skipped by the loader.
  kLineTooShort,
  kTooFewFields,
  kMissingLineNumber,
  kByteOrderMark,
  kRemNeedsBlank,
  kMissingStatement,
  kBadNumber,
  kRemCapitals,
  kNoRem,
  kSingleQuotes,
  kNotQuoted,
  kMissingClosingQuote,
  kEmptyStatement,
  kInnerQuote,
  kTextAfterQuote,
  kCommentStatement,
  kRejectedLine,
  // A statement the executor does not carry out as written.
  kNoKeyword,
  kUnknownStatement,
  kMisspeltStatement,
  kMisreadStatement,
  kMisreadStatementNoOp,
  kReadAsOther,
  kCapitalsKeyword,
  kCapitalsFunction,
  kCapitalsVariable,
  kLowerCaseWord,
  kUnknownName,
  kNotVariable,
  kQuotedText,
  kNeedsValue,
  kNeedsNumber,
  kNeedsTwoNumbers,
  kForNeedsVariable,
  kForNeedsEquals,
  kForNeedsTo,
  kIfNeedsThen,
  kIfNeedsCondition,
  kThenNotNumber,
  kNextNeedsVariable,
  kPlayNeedsDigits,
  kPlayBadDigit,
  kTakesNothing,
  kIgnoredText,
  kOctalNumber,
  kTooLong,
  // Warnings.
  kSemicolonLine,
  kTextAfterStatement,
  kLineNegative,
  kLineTooBigGoesOn,
  kLineTooBigEnds,
  kDuplicateLine,
  kLineNeverReached,
  kJumpGoesOn,
  kJumpEnds,
  kStepIgnored,
  kNextWithoutFor,
  kForWithoutNext,
  kPlayOddDigit,
};

/// One thing pointed out in a program text. Columns and lengths count the
/// characters (bytes) of the line as it was handed in.
struct Finding {
  int line = 1;    ///< text line, from 1
  int column = 1;  ///< first character to mark, from 1
  int length = 1;  ///< characters to mark, at least 1
  Severity severity = Severity::kError;
  FindingKind kind = FindingKind::kRejectedLine;
  std::string message;  ///< one plain sentence
};

/// "error" or "warning".
std::string_view SeverityName(Severity severity);

}  // namespace varnock
