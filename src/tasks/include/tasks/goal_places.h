#pragma once

#include <cstddef>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// How a task's goals use a zone.
enum class ZoneRole {
  kWatched,     ///< named by no goal that the car must reach or keep out of
  kTarget,      ///< a place to reach (or to make a sound or light LEDs in)
  kCheckpoint,  ///< one of the zones to visit in order
  kAvoid,       ///< a place to keep out of
};

/// A zone's role, and for a checkpoint where it stands in its goal.
struct ZoneUse {
  ZoneRole role = ZoneRole::kWatched;
  /// A checkpoint's number in the order, from 1, and its goal's index in
  /// the task.
  int checkpoint = 0;
  std::size_t goal = 0;
};

/// The use of each of zones (a setting's zones) by the goals of task, in
/// their order; goals hidden from the pupil count only with hidden_too.
/// The goals are read in order: keeping out wins over reaching, and a
/// checkpoint goal over any goal read before it.
std::vector<ZoneUse> ZoneUsesOf(const Task& task,
                                const std::vector<Zone>& zones,
                                bool hidden_too);

/// The lines that the drawing goals of task ask the pen for, in the goals'
/// order; those of hidden goals only with hidden_too. They point into task.
std::vector<const std::vector<TaskPoint>*> LinesToDraw(const Task& task,
                                                       bool hidden_too);

}  // namespace varnock
