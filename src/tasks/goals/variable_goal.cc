// A variable's final value.
#include <cstdlib>

#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

// The fallbacks "A" and 0 pass the checks in this method, so a missing key is left to the two
// NeedGoalKey calls at the end.
GoalSpec Read(const TaskFields& fields) {
  VariableGoal spec;
  const std::string variable = fields.Text("variable", "A");
  // Value turns the letter into an index by its distance from 'A', so this check keeps that index
  // within 0 to 25.
  if (variable.size() != 1 || variable[0] < 'A' || variable[0] > 'Z') {
    fields.Fail(
        "variable",
        Translate("Tasks", "variable must be one capital letter A to Z"));
  }
  spec.variable = variable[0];
  spec.value = static_cast<int>(fields.Whole("value", 0, -32768, 32767));
  NeedGoalKey(fields, "variable", "variable = \"A\"");
  NeedGoalKey(fields, "value", "value = NUMBER");
  return spec;
}

// Keeps nothing from tick to tick: Status and Finish read the variable from the view they are
// given. A value that was right halfway and changed later therefore does not pass.
class VariableWatcher : public GoalWatcher {
 public:
  explicit VariableWatcher(const VariableGoal& spec) : spec_(spec) {}
  void Observe(const TickView&) override {}
  GoalStatus Status(const TickView& now, const FloorBytes&) const override {
    // A wrong value is pending, not broken, because the program may still set it.
    return {Value(now) == spec_.value ? GoalState::kMet : GoalState::kPending,
            Words(now)};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    // With 10 wanted, a final 10 gives a margin of 1, a 7 gives -3 and a 12 gives -2. No result
    // has a margin of 0.
    const int value = Value(last);
    // The right value has a margin of one, as a count would; a wrong one
    // is as far below 0 as it is from the value wanted.
    return VerdictAt(value == spec_.value, Words(last),
                     value == spec_.value ? 1 : -std::abs(value - spec_.value),
                     last);
  }

 private:
  int Value(const TickView& view) const {
    // 'A' reads element 0, 'C' element 2.
    return view.variables[static_cast<std::size_t>(spec_.variable - 'A')];
  }
  std::string Words(const TickView& view) const {
    return FillTemplate(
        Translate("Tasks", "{0} = {1} (wanted {2})"),
        {std::string(1, spec_.variable), std::to_string(Value(view)),
         std::to_string(spec_.value)});
  }

  const VariableGoal& spec_;
};

// The watcher keeps a reference to the goal's spec, so the goal must outlive it.
std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<VariableWatcher>(SpecOf<VariableGoal>(goal));
}

std::string Words(const Goal& goal) {
  const VariableGoal& spec = SpecOf<VariableGoal>(goal);
  return FillTemplate(
      Translate("Tasks", "{0} ends as {1}"),
      {std::string(1, spec.variable), std::to_string(spec.value)});
}

}  // namespace

const GoalKind& VariableGoal::Kind() {
  static const GoalKind kind{.name = "variable",
                             .when = WhenJudged::kEnd,
                             .keys = {"variable", "value"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words};
  return kind;
}

}  // namespace varnock
