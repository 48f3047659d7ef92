/*
 * Checks a program against a task's rules on words and line count, and words each breach as a
 * sentence. The words a rule may name come from the interpreter's own statement, function and
 * operator tables, gathered once and shared by the lookup of a name and the hint for a wrong one.
 * A program is read line by line as the executor would read it, so a word counts where it was read
 * as part of the language. The words found are then held against the forbidden and required lists.
 * Apart from the rules, the first error of the program checker can be asked for as a sentence.
 */
#include "tasks/program_rules.h"

#include <algorithm>
#include <set>

#include "base/ascii.h"
#include "base/translation.h"
#include "check/diagnostics.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"
#include "interpreter/keywords.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_reading.h"

namespace varnock {
namespace {

// REM is never run: a line whose statement starts with it is skipped.
constexpr std::string_view kNeverRun = "REM";

RuleWords CollectRuleWords() {
  RuleWords words;
  for (const StatementRule& rule : Interpreter::kStatements) {
    if (rule.keyword != kNeverRun) words.statements.push_back(rule.keyword);
  }
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    // An undocumented function stays out of the lists, so RuleWord does not accept its name and
    // the hint does not show it.
    if (rule.documented) words.functions.push_back(rule.name);
  }
  words.operators.assign(std::begin(kOperatorWords), std::end(kOperatorWords));
  // Sorting has to come first: unique drops equal neighbours only, and a word may stand in several
  // rules of a table.
  for (auto* list : {&words.statements, &words.functions, &words.operators}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
  return words;
}

std::string Listed(const std::vector<std::string_view>& words) {
  std::string text;
  for (const std::string_view word : words) {
    text += (text.empty() ? "" : ", ") + std::string(word);
  }
  return text;
}

// The function a step read, by its whole name: rules that share a pattern
// share an evaluation that tells them apart by a later character (COLOR3,
// COLOR4), so the name is the one the text spells out.
std::string_view FunctionName(const ReadStep& step, std::string_view text) {
  for (const FunctionRule& rule : Evaluator::kFunctions) {
    if (rule.evaluate == step.function->evaluate &&
        text.substr(step.begin).starts_with(rule.name)) {
      return rule.name;
    }
  }
  // No name in the table is spelled out in full here, so the name of the rule that did the reading
  // has to do.
  return step.function->name;
}

// The word operator an executable character stands for; "" for a sign.
std::string_view OperatorWord(char executable) {
  for (const std::string_view word : kOperatorWords) {
    // Rewriting turns an operator word into its executable form, so the word is found by rewriting
    // each one and comparing. A rewrite longer than one character never matches.
    if (RewriteStatement(word) == std::string(1, executable)) return word;
  }
  return {};
}

// The words of the language one statement runs, as the executor reads it.
std::vector<std::string_view> WordsRun(std::string_view executable) {
  const StatementReading reading = ReadStatement(executable);
  std::vector<std::string_view> words;
  if (reading.rule != nullptr) words.push_back(reading.rule->keyword);
  for (const ArgumentReading& argument : reading.arguments) {
    for (const ReadStep& step : argument.steps) {
      if (step.kind == ReadStep::Kind::kFunction) {
        words.push_back(FunctionName(step, reading.text));
      } else if (step.kind == ReadStep::Kind::kOperator ||
                 step.kind == ReadStep::Kind::kPrefix) {
        const std::string_view word = OperatorWord(reading.text[step.begin]);
        if (!word.empty()) words.push_back(word);
      }
    }
  }
  return words;
}

// Case is ignored, since a task may spell its rules in either.
bool Names(const std::vector<std::string>& rules, std::string_view word) {
  return std::any_of(rules.begin(), rules.end(), [&](const std::string& rule) {
    return EqualsIgnoringCase(rule, word);
  });
}

}  // namespace

const RuleWords& AllRuleWords() {
  static const RuleWords words = CollectRuleWords();
  return words;
}

// The answer has the table's spelling whatever the case of written; nullopt when no list has the
// word.
std::optional<std::string> RuleWord(std::string_view written) {
  const RuleWords& words = AllRuleWords();
  for (const auto* list :
       {&words.statements, &words.functions, &words.operators}) {
    for (const std::string_view word : *list) {
      if (EqualsIgnoringCase(word, written)) return std::string(word);
    }
  }
  return std::nullopt;
}

std::string RuleWordHint(std::string_view written) {
  for (const StatementRule& rule : Interpreter::kStatements) {
    for (std::string_view rest = rule.more_words; !rest.empty();) {
      // Takes more_words apart at its blanks. With "AB CD", blank is 2, "AB" is compared and "CD"
      // is left; then blank is npos, substr gives all of "CD" and the rest becomes empty, which
      // ends the loop.
      const std::size_t blank = rest.find(' ');
      if (EqualsIgnoringCase(rest.substr(0, blank), written)) {
        return FillTemplate(
            Translate("Tasks", "{0} is written with {1}: name {1}"),
            {rest.substr(0, blank), rule.keyword});
      }
      rest = blank == std::string_view::npos ? std::string_view{}
                                             : rest.substr(blank + 1);
    }
  }
  const RuleWords& words = AllRuleWords();
  return FillTemplate(
      Translate("Tasks",
                "a rule names a statement ({0}), a function or sensor ({1}) "
                "or an operator ({2})"),
      {Listed(words.statements), Listed(words.functions),
       Listed(words.operators)});
}

std::vector<std::string> CheckProgramRules(
    const ProgramRules& rules, const std::vector<std::string>& lines) {
  std::vector<std::string> breaches;
  // These views live on across lines, so WordsRun must return words from the interpreter's tables,
  // not pieces of the rewritten statement, which is gone once its line is done.
  std::set<std::string_view> used;
  int count = 0;
  for (const std::string& text : lines) {
    const ParsedLine parsed = ParseProgramLine(text);
    // A line the parser does not accept adds no words and does not count towards max_lines.
    if (parsed.code != LineCheck::kAccepted) continue;
    ++count;
    // Made anew for each line: a forbidden word used twice on one line is reported once, on two
    // lines twice.
    std::set<std::string_view> breached;
    for (const std::string_view word :
         WordsRun(RewriteStatement(UnquoteStatement(parsed.quoted)))) {
      used.insert(word);
      if (Names(rules.forbidden, word) && breached.insert(word).second) {
        breaches.push_back(FillTemplate(
            Translate("Tasks", "line {0} uses {1}, which this task forbids"),
            {std::to_string(parsed.number), word}));
      }
    }
  }
  for (const std::string& rule : rules.required) {
    const bool found = std::any_of(
        used.begin(), used.end(),
        [&](std::string_view word) { return EqualsIgnoringCase(word, rule); });
    if (!found) {
      breaches.push_back(
          FillTemplate(Translate("Tasks", "the program must use {0}"), {rule}));
    }
  }
  // A max_lines of 0 sets no limit. With 10, a program of 10 lines passes and one of 11 is a
  // breach.
  if (rules.max_lines > 0 && count > rules.max_lines) {
    breaches.push_back(FillTemplate(
        Translate("Tasks", "the program has {0} lines, at most {1} allowed"),
        {std::to_string(count), std::to_string(rules.max_lines)}));
  }
  return breaches;
}

// Findings below an error are passed over; "" means that there is no error.
std::string FirstCheckError(const std::vector<std::string>& lines) {
  for (const Finding& finding : DiagnoseProgram(lines)) {
    if (finding.severity != Severity::kError) continue;
    return FillTemplate(
        Translate("Tasks", "check finds an error at text line {0}:{1}: {2}"),
        {std::to_string(finding.line), std::to_string(finding.column),
         finding.message});
  }
  return "";
}

}  // namespace varnock
