#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// The words a rule of a task may name, as the executor and the evaluator
/// know them: the statements (FD, GOTO), the functions and sensors
/// (RANDOM, COMPASS, JK1) and the word operators (AND, OR, NOT).
struct RuleWords {
  /// The statements' keywords, REM left out: no line runs it.
  std::vector<std::string_view> statements;
  /// The documented functions and sensors.
  std::vector<std::string_view> functions;
  /// The operators written as words.
  std::vector<std::string_view> operators;
};

/// Every word a rule may name, each list in alphabetical order.
const RuleWords& AllRuleWords();

/// The word a rule names, in capitals as the language writes it, or none
/// when it is no statement, function or operator of the language.
std::optional<std::string> RuleWord(std::string_view written);

/// Why a word cannot stand in a rule, and what may: "THEN is written with
/// IF: name IF", or the lists of AllRuleWords.
std::string RuleWordHint(std::string_view written);

/// Where a program breaks a task's rules, one sentence each, in line order:
/// "line 40 uses GOTO, which this task forbids". A rule matches the
/// statements, functions and operators each line runs as the executor
/// reads it (D = RANDOM(6) + 1 uses RANDOM); read without running it, as
/// the loader reads the lines; empty when it keeps them.
std::vector<std::string> CheckProgramRules(
    const ProgramRules& rules, const std::vector<std::string>& lines);

/// The first error `check` finds in lines, as "check finds an error at text
/// line N:C: message"; "" when it finds none. Such a program is not run.
std::string FirstCheckError(const std::vector<std::string>& lines);

}  // namespace varnock
