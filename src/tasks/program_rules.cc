#include "tasks/program_rules.h"

#include <algorithm>
#include <set>

#include "base/ascii.h"
#include "check/diagnostics.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

bool Listed(const std::vector<std::string>& keywords,
            std::string_view keyword) {
  return std::any_of(
      keywords.begin(), keywords.end(),
      [&](const std::string& k) { return EqualsIgnoringCase(k, keyword); });
}

}  // namespace

std::vector<std::string> CheckProgramRules(
    const ProgramRules& rules, const std::vector<std::string>& lines) {
  std::vector<std::string> breaches;
  std::set<std::string, std::less<>> used;
  int count = 0;
  for (const std::string& text : lines) {
    const ParsedLine parsed = ParseProgramLine(text);
    if (parsed.code != LineCheck::kAccepted) continue;
    ++count;
    StatementBuffer buffer;
    buffer.Assign(RewriteStatement(UnquoteStatement(parsed.quoted)));
    // An assignment is recognised before any keyword, as the executor does.
    if (buffer.At(1) == '=') continue;
    const StatementRule* rule = Interpreter::DispatchRule(buffer);
    if (!rule) continue;
    used.emplace(rule->keyword);
    if (Listed(rules.forbidden, rule->keyword)) {
      breaches.push_back("line " + std::to_string(parsed.number) + " uses " +
                         std::string(rule->keyword) +
                         ", which this task forbids");
    }
  }
  for (const std::string& keyword : rules.required) {
    const bool found = std::any_of(
        used.begin(), used.end(),
        [&](const std::string& k) { return EqualsIgnoringCase(k, keyword); });
    if (!found) breaches.push_back("the program must use " + keyword);
  }
  if (rules.max_lines > 0 && count > rules.max_lines) {
    breaches.push_back("the program has " + std::to_string(count) +
                       " lines, at most " + std::to_string(rules.max_lines) +
                       " allowed");
  }
  return breaches;
}

std::string FirstCheckError(const std::vector<std::string>& lines) {
  for (const Finding& finding : DiagnoseProgram(lines)) {
    if (finding.severity != Severity::kError) continue;
    return "check finds an error at text line " + std::to_string(finding.line) +
           ":" + std::to_string(finding.column) + ": " + finding.message;
  }
  return "";
}

}  // namespace varnock
