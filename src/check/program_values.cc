// Conditions judged by the values they can have: each function and sensor
// with its own, each variable with those the program gives it, worked out
// through the operators as the evaluator works them out.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"
#include "check/program_passes.h"
#include "check/statement_findings.h"
#include "check/statement_passes.h"
#include "check/statement_text.h"
#include "check/value_range.h"
#include "interpreter/int16.h"
#include "interpreter/statement_reading.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

// Rounds of working out what the assignments give before a variable that
// still gains values is taken to have any.
constexpr int kRounds = 4;

// A variable the program gives a value: by an assignment, or as the
// counter of a loop.
struct Setting {
  char letter = 0;
  const ArgumentReading* value = nullptr;  // nullptr for a loop's counter
  const std::string* text = nullptr;       // the executable form
};

// Every value each variable can have: 0 at the start of a run, and what
// each statement that sets it can give.
VariableValues ValuesOfVariables(const std::vector<Setting>& settings) {
  VariableValues values;
  for (ValueSet& v : values) v = ValueSet::Of(0);
  std::vector<bool> counted(26, false);
  for (const Setting& s : settings) {
    if (s.value == nullptr)
      counted[static_cast<std::size_t>(s.letter - 'A')] = true;
  }
  // What reads no variable gives the same in every round: once is enough.
  std::vector<bool> reads(settings.size(), false);
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (settings[i].value == nullptr) continue;
    for (const ReadStep& step : settings[i].value->steps) {
      reads[i] = reads[i] || step.kind == Step::kVariable;
    }
  }
  for (int round = 0; round <= kRounds; ++round) {
    VariableValues next = values;
    for (std::size_t i = 0; i < settings.size(); ++i) {
      const Setting& s = settings[i];
      const auto v = static_cast<std::size_t>(s.letter - 'A');
      if (s.value == nullptr || counted[v]) {
        next[v] = ValueSet();
      } else if (round == 0 || reads[i]) {
        next[v] = next[v].Union(ValuesOf(*s.text, s.value->steps, values));
      }
    }
    if (next == values) break;
    if (round == kRounds) {
      // Still growing: a sum on itself, like A = A + 1.
      for (std::size_t v = 0; v < 26; ++v) {
        if (!(next[v] == values[v])) next[v] = ValueSet();
      }
    }
    values = next;
  }
  // A variable that only numbers are put into may be given other numbers
  // as the pupil tries the program: its values tell nothing of the car. Only
  // those worked out from a function or a sensor, or from such a variable,
  // are kept.
  std::vector<bool> from_car(26, false);
  for (bool grew = true; grew;) {
    grew = false;
    for (const Setting& s : settings) {
      const auto v = static_cast<std::size_t>(s.letter - 'A');
      if (s.value == nullptr || from_car[v]) continue;
      for (const ReadStep& step : s.value->steps) {
        const bool car =
            step.kind == Step::kFunction ||
            (step.kind == Step::kVariable &&
             from_car[static_cast<std::size_t>((*s.text)[step.begin] - 'A')]);
        if (car) {
          from_car[v] = true;
          grew = true;
          break;
        }
      }
    }
  }
  for (std::size_t v = 0; v < 26; ++v) {
    if (!from_car[v]) values[v] = ValueSet();
  }
  return values;
}

// One IF of the program and its condition, read again with the statement
// passes' tools.
class ConditionCheck {
 public:
  ConditionCheck(const ProgramFacts& program, std::size_t row,
                 FindingList& findings)
      : line_(program.lines[row]),
        fields_(SplitLineFields(line_)),
        offsets_(FieldOffsets(line_, fields_)),
        characters_(line_),
        text_(fields_[2], offsets_[2], program.table[row].StatementText,
              static_cast<int>(row) + 1, characters_),
        found_(text_, findings) {}

  // The condition never or always true, with what it can be and, where one
  // is known, how to write what was meant.
  void Check(const VariableValues& variables, const std::set<char>& set) {
    const StatementReading& reading = text_.reading();
    if (reading.rule == nullptr || reading.rule->shape != StatementShape::kIf ||
        reading.separator_missing || reading.arguments.size() != 2) {
      return;
    }
    const ArgumentReading& condition = reading.arguments[0];
    const std::vector<ReadStep>& steps = condition.steps;
    if (steps.empty() || condition.stop != condition.end) return;
    // A variable never set is said to be 0 already.
    for (const ReadStep& step : steps) {
      if (step.kind == Step::kVariable && !set.contains(text_.At(step.begin))) {
        return;
      }
    }
    // A = 1 AND B = 2 is said already: AND works first.
    if (MixesAndWithComparison(text_, condition)) return;
    const std::string& text = text_.text();
    const ValueSet whole = ValuesOf(text, steps, variables);
    const bool never = whole.Only(0);
    const bool always = !whole.Contains(0);
    if (!never && !always) return;
    const std::size_t root = RootOperator(text, steps, 0, steps.size());
    if (root < steps.size() && CompareWithNumber(condition, root, variables)) {
      return;
    }
    const std::string written = text_.Written(condition.begin, condition.stop);
    const std::string fix = Meant(condition, root);
    const std::string said =
        never ? whole.Describe()
              : FillTemplate(Translate("Checker", "{0}, never 0"),
                             {whole.Describe()});
    const std::string write =
        fix.empty() || found_.Fix(fix).empty()
            ? ""
            : FillTemplate(Translate("Checker", ": write {0}"), {fix});
    found_.AddExecutable(
        never ? kValueNeverTrue : kValueAlwaysTrue, condition.begin,
        condition.stop,
        FindingMessage(never ? kValueNeverTrue : kValueAlwaysTrue,
                       {written, said, write}),
        write.empty() ? "" : found_.Fix(fix));
  }

 private:
  // x = n or x <> n: what x can be, against the number n.
  bool CompareWithNumber(const ArgumentReading& condition, std::size_t root,
                         const VariableValues& variables) {
    const std::vector<ReadStep>& steps = condition.steps;
    const char op = text_.At(steps[root].begin);
    if (op != '=' && op != '#') return false;
    const std::vector<ReadStep> left(steps.begin(), steps.begin() + root);
    const std::vector<ReadStep> right(steps.begin() + root + 1, steps.end());
    const bool number_right =
        right.size() == 1 && right[0].kind == Step::kNumber;
    const bool number_left = left.size() == 1 && left[0].kind == Step::kNumber;
    if (number_right == number_left) return false;
    const std::vector<ReadStep>& side = number_right ? left : right;
    const int16_t number =
        number_right ? Wrap16(right[0].number) : Wrap16(left[0].number);
    const ValueSet values = ValuesOf(text_.text(), side, variables);
    if (values.Contains(number)) return false;
    const std::size_t begin = side.front().begin;
    const std::size_t end = side.back().end;
    // JK 3 is named as the robot reads it.
    const std::string name = side.size() == 1
                                 ? text_.text().substr(begin, end - begin)
                                 : text_.Written(begin, end);
    const std::string compared = std::to_string(number);
    if (values.size() == 2 && values.low() == 0 && values.high() > 0) {
      found_.AddExecutable(
          op == '=' ? kNeverTrue : kAlwaysTrue, begin,
          std::max(end, number_right ? right[0].end : left[0].end),
          {name, std::to_string(values.high()), compared});
    } else {
      const FindingKind kind = op == '=' ? kValueNeverTrue : kValueAlwaysTrue;
      found_.AddExecutable(kind, condition.begin, condition.stop,
                           {name,
                            FillTemplate(Translate("Checker", "{0}, never {1}"),
                                         {values.Describe(), compared}),
                            ""});
    }
    return true;
  }

  // What the pupil likely meant by a condition never or always true:
  // 5 < A < 10 as two comparisons, NOT JK1 as JK1 = 0, JK1 AND JK3 as both
  // sensors on; the whole statement, or empty when nothing is known.
  std::string Meant(const ArgumentReading& condition, std::size_t root) const {
    const std::vector<ReadStep>& steps = condition.steps;
    const auto written = [&](std::size_t from, std::size_t to) {
      return text_.Written(steps[from].begin, steps[to - 1].end);
    };
    const auto whole = [&](const std::string& meant) {
      return text_.Replaced(condition.begin, condition.stop, meant);
    };
    if (root >= steps.size()) {
      if (steps[0].kind == Step::kPrefix && text_.At(steps[0].begin) == '~') {
        return whole(written(1, steps.size()) + " = 0");
      }
      return {};
    }
    const char op = text_.At(steps[root].begin);
    const int level = OperatorLevel(op);
    const std::string left = written(0, root);
    if (level <= 3) {
      const std::size_t inner =
          RootOperator(text_.text(), steps, root + 1, steps.size());
      if (inner >= steps.size() ||
          OperatorLevel(text_.At(steps[inner].begin)) > 3) {
        return {};
      }
      // Only a plain chain, 5 < A < 10, is two comparisons meant.
      if (inner != root + 2 ||
          RootOperator(text_.text(), steps, 0, root) < root) {
        return {};
      }
      const std::string middle = written(root + 1, inner);
      return whole("(" + left + " " +
                   text_.Written(steps[root].begin, steps[root].end) + " " +
                   middle + ") AND (" + middle + " " +
                   text_.Written(steps[inner].begin, steps[inner].end) + " " +
                   written(inner + 1, steps.size()) + ")");
    }
    if (level == 6 && !IsComparisonAt(steps, 0, root) &&
        !IsComparisonAt(steps, root + 1, steps.size())) {
      return whole("(" + left + " <> 0) " + (op == '}' ? "AND" : "OR") + " (" +
                   written(root + 1, steps.size()) + " <> 0)");
    }
    return {};
  }

  // Whether steps from to to are worked out last by a comparison.
  bool IsComparisonAt(const std::vector<ReadStep>& steps, std::size_t from,
                      std::size_t to) const {
    std::size_t first = from;
    // (A = 1): the brackets around a comparison hold it still.
    while (first < to && steps[first].kind == Step::kOpenBracket) ++first;
    const std::size_t root = RootOperator(text_.text(), steps, first, to);
    return root < to && OperatorLevel(text_.At(steps[root].begin)) <= 3;
  }

  std::string_view line_;
  std::vector<std::string> fields_;
  std::vector<std::size_t> offsets_;
  LineCharacters characters_;
  StatementText text_;
  StatementFindings found_;
};

}  // namespace

// condition ::= a value that can be 0 and can be other than 0; variables
// with the values the program gives them.
void CheckConditionValues(const ProgramFacts& program, FindingList& findings) {
  std::vector<StatementReading> readings(program.table.size());
  std::vector<Setting> settings;
  std::vector<std::size_t> conditions;
  std::set<char> set;
  for (std::size_t i = 0; i < program.table.size(); ++i) {
    const std::optional<StatementFacts>& facts = program.statements[i];
    if (!facts) continue;
    set.insert(facts->sets.begin(), facts->sets.end());
    const std::string& executable = program.table[i].StatementText;
    for (const char letter : facts->sets) {
      if (letter == facts->for_letter || letter == facts->next_letter) {
        settings.push_back({letter, nullptr, nullptr});
      }
    }
    const bool assigns = executable.size() > 1 && executable[1] == '=' &&
                         IsUpperLetter(executable[0]);
    const bool condition =
        facts->rule != nullptr && facts->rule->shape == StatementShape::kIf;
    if (!assigns && !condition) continue;
    readings[i] = ReadStatement(executable);
    if (assigns && !readings[i].arguments.empty()) {
      settings.push_back(
          {executable[0], &readings[i].arguments[0], &readings[i].text});
    }
    if (condition && facts->clean) conditions.push_back(i);
  }
  if (conditions.empty()) return;
  const VariableValues variables = ValuesOfVariables(settings);
  for (const std::size_t i : conditions) {
    // Most conditions can be either: only those that cannot are looked at
    // again, with where each of their parts stands.
    const StatementReading& reading = readings[i];
    if (reading.separator_missing || reading.arguments.size() != 2) continue;
    const ValueSet whole =
        ValuesOf(reading.text, reading.arguments[0].steps, variables);
    if (whole.Contains(0) && !whole.Only(0)) {
      continue;
    }
    ConditionCheck(program, i, findings).Check(variables, set);
  }
}

}  // namespace varnock
