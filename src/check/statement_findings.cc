/*
 * Turns what the passes notice into findings on the statement's text line. Whichever method a pass
 * calls, the finding ends in the five-argument AddSource, which widens the range, records errors
 * and hands it to the list; executable positions are first mapped to source positions through the
 * statement text. A suggested rewriting is tried as a whole line before it is offered.
 */
#include "check/statement_findings.h"

#include <algorithm>

#include "base/translation.h"
#include "check/diagnostic_messages.h"

namespace varnock {

// One flag for each character of the whole executable form, so text beyond what the executor holds
// counts as unused until a pass marks it.
StatementFindings::StatementFindings(const StatementText& text,
                                     FindingList& findings)
    : text_(text), findings_(findings), used_(text.executable().size()) {}

void StatementFindings::AddSource(FindingKind kind, std::size_t begin,
                                  std::size_t end, std::string message) {
  AddSource(kind, begin, end, std::move(message), std::string());
}

std::string StatementFindings::Fix(std::string_view statement,
                                   std::string_view after_quote) const {
  std::string line = text_.LineWith(statement, after_quote);
  if (!findings_.FixWorks(text_.line_number(), line)) return {};
  return line;
}

std::pair<std::string, std::string> StatementFindings::NameThatWorks(
    const std::vector<std::string>& names, std::size_t begin,
    std::size_t end) const {
  // The order of names is the preference: the search stops at the first line that works.
  for (const std::string& name : names) {
    std::string line = Fix(text_.Replaced(begin, end, name));
    if (!line.empty()) return {name, std::move(line)};
  }
  return {};
}

void StatementFindings::AddSource(FindingKind kind, std::size_t begin,
                                  std::size_t end, std::string message,
                                  std::string fix) {
  // An empty range becomes one position. With a two-byte character at 3 and 4, a finding at 4 to 4
  // first becomes 4 to 5, then 3 to 5.
  end = std::max(end, begin + 1);
  // Whole characters, so that a finding inside one is covered by it.
  while (begin > 0 && text_.InsideCharacter(begin)) --begin;
  while (text_.InsideCharacter(end)) ++end;
  const LineSpan span = text_.Span(begin, end);
  if (SeverityOf(kind) == Severity::kError) error_spans_.push_back(span);
  findings_.Add(kind, text_.line_number(), span.offset, span.length,
                std::move(message), std::move(fix));
}

void StatementFindings::AddSource(
    FindingKind kind, std::size_t begin, std::size_t end,
    std::initializer_list<std::string_view> details) {
  AddSource(kind, begin, end, FindingMessage(kind, details));
}

void StatementFindings::AddFixed(
    FindingKind kind, std::size_t begin, std::size_t end,
    std::initializer_list<std::string_view> details,
    std::string_view statement) {
  std::string message = FindingMessage(kind, details);
  std::string fix = Fix(statement);
  if (fix.empty()) {
    // What happens is still said; only what to write goes.
    std::size_t cut = std::string::npos;
    // The words that lead to what to write, as the language in use says
    // them, between bars.
    const std::string leads = Translate("Checker", ": write |. Write |, like ");
    // Finds the last place of each phrase and keeps the latest of them: "No: write A. Write B" is
    // cut at 11, leaving "No: write A". An empty phrase is skipped, since it would match at the
    // end of the message.
    for (std::size_t from = 0; from < leads.size();) {
      const std::size_t bar = std::min(leads.find('|', from), leads.size());
      const std::size_t at = message.rfind(leads.substr(from, bar - from));
      if (bar > from && at != std::string::npos &&
          (cut == std::string::npos || at > cut)) {
        cut = at;
      }
      from = bar + 1;
    }
    if (cut != std::string::npos) message.resize(cut);
  }
  AddExecutable(kind, begin, end, std::move(message), std::move(fix));
}

void StatementFindings::AddExecutable(FindingKind kind, std::size_t begin,
                                      std::size_t end, std::string message,
                                      std::string fix) {
  // The end maps to where the next kept character was written, so blanks dropped between them fall
  // inside the range until Span trims them.
  AddSource(kind, text_.Source(begin), text_.Source(std::max(end, begin + 1)),
            std::move(message), std::move(fix));
}

void StatementFindings::AddExecutable(
    FindingKind kind, std::size_t begin, std::size_t end,
    std::initializer_list<std::string_view> details) {
  AddExecutable(kind, begin, end, FindingMessage(kind, details));
}

void StatementFindings::AddKeyword(
    FindingKind kind, std::initializer_list<std::string_view> details) {
  AddSource(kind, text_.word_begin(),
            std::max(text_.word_end(), text_.word_begin() + 1), details);
}

void StatementFindings::Use(std::size_t begin, std::size_t end) {
  // Positions past the executable form are ignored, so a caller may pass an end beyond it.
  for (std::size_t i = begin; i < end && i < used_.size(); ++i) {
    used_[i] = true;
  }
}

std::size_t StatementFindings::FirstUnused() const {
  const auto unused = std::ranges::find(used_, false);
  return unused == used_.end()
             ? kNoPosition
             : static_cast<std::size_t>(unused - used_.begin());
}

bool StatementFindings::InError(LineSpan span) const {
  // Both spans are byte offsets in the line, not source positions. Only the start counts: an error
  // at 10 of length 3 covers starts 10 to 12, not a span from 9 running into it.
  return std::ranges::any_of(error_spans_, [&span](const LineSpan& error) {
    return span.offset >= error.offset &&
           span.offset < error.offset + error.length;
  });
}

}  // namespace varnock
