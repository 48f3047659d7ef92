#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// What a zone is to the pupil. A later role is the stronger: a zone that
/// goals use in several ways shows the strongest.
enum class ZoneRole {
  kWatched,     ///< only named by the task, or by no goal shown
  kTarget,      ///< to reach, or to be in for a sound or the LEDs
  kCheckpoint,  ///< to pass in order
  kAvoid,       ///< to keep out of
};

/// A zone a goal names, and what for.
struct ZoneUse {
  std::string zone;
  ZoneRole role = ZoneRole::kWatched;
  /// A checkpoint's place in its goal's order, from 1; 0 for other roles.
  int checkpoint = 0;
  /// The index in the task's goals of the goal that gives the role.
  std::size_t goal = 0;
};

/// Each zone the task's goals name, once, in the order first named, with
/// the strongest role a goal gives it (of equal ones, the later goal's).
/// Goals hidden from the pupil count only with_hidden.
std::vector<ZoneUse> ZoneRolesOf(const Task& task, bool with_hidden = false);
/// The same for goals as a setting judges them.
std::vector<ZoneUse> ZoneRolesOf(const std::vector<Goal>& goals,
                                 bool with_hidden = false);

/// The lines the task's drawing goals ask the pen for, in goal order, in
/// wall-file units; hidden goals' only with_hidden.
std::vector<std::vector<TaskPoint>> DrawingLinesOf(const Task& task,
                                                   bool with_hidden = false);
/// The same for goals as a setting judges them.
std::vector<std::vector<TaskPoint>> DrawingLinesOf(
    const std::vector<Goal>& goals, bool with_hidden = false);

/// The names of the zones a goal names, in its order, each as often as it
/// names it.
std::vector<std::string> ZoneNamesOf(const Goal& goal);

/// Every kind's name in the task file ("reach"), in the order the task
/// file's messages list them.
std::vector<std::string_view> GoalKindNames();

/// What a goal of one kind may say in the task file.
struct GoalKindKeys {
  /// The keys it reads beyond those every goal has, in the order it lists
  /// them.
  std::vector<std::string_view> keys;
  /// Whether it may say when it is judged.
  bool any_when = false;
};

/// The keys of the kind named kind; none, and no when, for no such kind.
GoalKindKeys KeysOfKind(std::string_view kind);

/// The words the task panel gives a new goal of a kind (its name in the
/// task file), with its default values and naming zone where it names
/// zones: "reach zone 'box'", "face 0 degrees"; "" for no such kind.
std::string NewGoalWords(std::string_view kind, const std::string& zone);

/// The goal's kind as the task file names it: "reach".
std::string_view GoalKindName(const Goal& goal);

/// A goal's text for the pupil: its own text, or words made from its kind
/// and fields ("reach zone 'box'").
std::string GoalText(const Goal& goal);

/// Whether the goal measures a distance or a share, so that a solution
/// must pass it by more than nothing, or a slightly different machine
/// might fail it.
bool GoalNeedsMargin(const Goal& goal);

}  // namespace varnock
