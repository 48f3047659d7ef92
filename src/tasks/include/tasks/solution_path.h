#pragma once

#include <cstdint>
#include <vector>

#include "tasks/goal_specs.h"

namespace varnock {

/// How far the car's centre may stray from the solution's path, in units,
/// before the two paths count as parted: half the chassis' radius, well
/// outside the wobble of a car on the same route.
inline constexpr double kPathsPartDistance = 0.5;

/// The first index of path (its tick, when it has a point a tick) whose
/// point lies farther than kPathsPartDistance from every segment of
/// solution; -1 when none does. Where along the solution and when the
/// point is reached does not count: a slower car on the same route keeps
/// to it.
int64_t WherePathsPart(const std::vector<TaskPoint>& path,
                       const std::vector<TaskPoint>& solution);

}  // namespace varnock
