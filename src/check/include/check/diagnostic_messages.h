#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "check/finding.h"

namespace varnock {

/// The wording of one kind of finding.
struct FindingText {
  FindingKind kind;
  Severity severity;
  /// One plain sentence in English; {0}, {1}, ... stand for the details of a
  /// finding. It is a literal, the key of its translations.
  std::string_view text;
};

/// Every kind of finding with its sentence, in the order of FindingKind.
std::span<const FindingText> FindingTexts();

/// The severity of a kind of finding.
Severity SeverityOf(FindingKind kind);

/// The sentence of kind with {0}, {1}, ... replaced by details.
std::string FindingMessage(FindingKind kind,
                           std::initializer_list<std::string_view> details);

/// What is added to a message when a likely meaning is known:
/// ". Did you mean X?".
std::string DidYouMean(std::string_view suggestion);

/// What is added to a message about a word that is no statement when no
/// likely meaning is known: ": start it with a word like FD, ...".
std::string StatementWordHint();

/// What is added to a message about REPEAT: ": to repeat lines, write
/// for_line here and NEXT letter after them".
std::string RepeatHint(std::string_view for_line, char letter);

/// What is added to a message about WHILE condition: end the lines with
/// IF condition THEN the first of them.
std::string WhileHint(std::string_view condition);

/// What is added to a message about FOREVER: end the lines with GOTO the
/// first of them.
std::string ForeverHint();

}  // namespace varnock
