#pragma once

#include "tasks/task.h"

namespace varnock {

/// The distance in wall-file units from point to the zone's edge: more than
/// 0 outside, 0 or less inside (minus the depth inside).
double SignedZoneDistance(const Zone& zone, TaskPoint point);

/// The point of the zone nearest to point: point itself inside it.
TaskPoint NearestZonePoint(const Zone& zone, TaskPoint point);

/// The distance in units from point to the polyline path.
double PolylineDistance(const std::vector<TaskPoint>& path, TaskPoint point);

}  // namespace varnock
