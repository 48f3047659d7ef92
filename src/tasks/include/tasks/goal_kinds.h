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
