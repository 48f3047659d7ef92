/*
 * Answers questions about goals through the table row of their kind, instead of by a switch over
 * kinds. KindOf finds the row from the alternative held in the goal's spec, and the zone, line,
 * name and wording functions read that row or search AllGoalKinds. A row's zones and line pointers
 * may be null, so they are tested before being called. The functions that take TaskFields serve
 * the reading of a task file, where they fail with a message at the key at fault.
 */
#include "tasks/goal_kind.h"

#include <algorithm>
#include <utility>

#include "base/translation.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

template <std::size_t... index>
std::vector<const GoalKind*> KindsOf(std::index_sequence<index...>) {
  // The addresses are kept, so each Kind() must return an object that lives as long as the
  // program, such as a function's static.
  return {&std::variant_alternative_t<index, GoalSpec>::Kind()...};
}

// A spec of each kind with its default values, in GoalSpec's order.
template <std::size_t... index>
std::vector<GoalSpec> DefaultSpecs(std::index_sequence<index...>) {
  return {GoalSpec(std::in_place_index<index>)...};
}

}  // namespace

const GoalKind& KindOf(const Goal& goal) {
  return std::visit(
      [](const auto& spec) -> const GoalKind& {
        return std::decay_t<decltype(spec)>::Kind();
      },
      goal.spec);
}

const std::vector<const GoalKind*>& AllGoalKinds() {
  static const std::vector<const GoalKind*> kinds =
      KindsOf(std::make_index_sequence<std::variant_size_v<GoalSpec>>());
  return kinds;
}

void NeedGoalKey(const TaskFields& fields, std::string_view key,
                 std::string_view example) {
  if (!fields.Has(key)) FailGoalNeeds(fields, example);
}

void FailGoalNeeds(const TaskFields& fields, std::string_view what) {
  fields.Fail(std::string_view("kind"),
              FillTemplate(Translate("Tasks", "this goal needs {0}"), {what}));
}

void NeedZoneName(const TaskFields& fields, const std::string& zone) {
  // Comes first so that a missing key is reported at the goal's kind with an example, and only a
  // key that is there but empty at zone itself.
  NeedGoalKey(fields, "zone", "zone = \"NAME\"");
  // An empty name would pass the check that the zone exists and leave the
  // goal without one.
  if (zone.empty())
    fields.Fail("zone", Translate("Tasks", "zone must name a zone"));
}

std::vector<ZoneUse> ZoneInRole(const std::string& zone, ZoneRole role) {
  if (zone.empty()) return {};
  return {{zone, role}};
}

std::vector<ZoneUse> ZoneRolesOf(const Task& task, bool with_hidden) {
  return ZoneRolesOf(task.goals, with_hidden);
}

// Gives one entry for each zone name, in the order of first use, however many goals name it.
std::vector<ZoneUse> ZoneRolesOf(const std::vector<Goal>& goals,
                                 bool with_hidden) {
  std::vector<ZoneUse> roles;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    const Goal& goal = goals[g];
    const GoalKind& kind = KindOf(goal);
    if ((goal.hidden && !with_hidden) || kind.zones == nullptr) continue;
    for (ZoneUse use : kind.zones(goal)) {
      // The index counts skipped goals too, so it can be used on the goals passed in.
      use.goal = g;
      const auto same =
          std::find_if(roles.begin(), roles.end(),
                       [&](const ZoneUse& u) { return u.zone == use.zone; });
      if (same == roles.end()) {
        roles.push_back(std::move(use));
      } else if (use.role >= same->role) {
        *same = std::move(use);
      }
    }
  }
  return roles;
}

std::vector<std::vector<TaskPoint>> DrawingLinesOf(const Task& task,
                                                   bool with_hidden) {
  return DrawingLinesOf(task.goals, with_hidden);
}

std::vector<std::vector<TaskPoint>> DrawingLinesOf(
    const std::vector<Goal>& goals, bool with_hidden) {
  std::vector<std::vector<TaskPoint>> lines;
  for (const Goal& goal : goals) {
    const GoalKind& kind = KindOf(goal);
    if ((goal.hidden && !with_hidden) || kind.line == nullptr) continue;
    // Copies the points, so the result does not depend on the goals staying alive. A kind that
    // sets line must not return null from it.
    lines.push_back(*kind.line(goal));
  }
  return lines;
}

std::vector<std::string> ZoneNamesOf(const Goal& goal) {
  std::vector<std::string> names;
  const GoalKind& kind = KindOf(goal);
  if (kind.zones == nullptr) return names;
  // A zone named twice is listed twice here, unlike in ZoneRolesOf.
  for (ZoneUse& use : kind.zones(goal)) names.push_back(std::move(use.zone));
  return names;
}

std::vector<std::string_view> GoalKindNames() {
  std::vector<std::string_view> names;
  for (const GoalKind* kind : AllGoalKinds()) names.push_back(kind->name);
  return names;
}

GoalKindKeys KeysOfKind(std::string_view kind) {
  for (const GoalKind* row : AllGoalKinds()) {
    if (row->name == kind) return {row->keys, row->any_when};
  }
  // An unknown kind gives a default-made result, not a failure.
  return {};
}

std::string NewGoalWords(std::string_view kind, const std::string& zone) {
  const std::vector<GoalSpec> specs =
      DefaultSpecs(std::make_index_sequence<std::variant_size_v<GoalSpec>>());
  for (std::size_t k = 0; k < specs.size(); ++k) {
    // Place k means the same kind in both lists, since both are built from GoalSpec's alternatives
    // in order.
    if (AllGoalKinds()[k]->name != kind) continue;
    Goal goal;
    goal.spec = specs[k];
    std::visit(
        [&zone](auto& spec) {
          // The requires tests let this compile for every spec: one with neither field simply
          // keeps its default values.
          if constexpr (requires { spec.zone = zone; }) spec.zone = zone;
          if constexpr (requires { spec.zones = {zone}; }) spec.zones = {zone};
        },
        goal.spec);
    return KindOf(goal).words(goal);
  }
  return "";
}

std::string_view GoalKindName(const Goal& goal) { return KindOf(goal).name; }

std::string GoalText(const Goal& goal) {
  const std::string text = InLanguage(goal.text, goal.text_in);
  if (!text.empty()) return text;
  return KindOf(goal).words(goal);
}

bool GoalNeedsMargin(const Goal& goal) { return KindOf(goal).needs_margin; }

}  // namespace varnock
