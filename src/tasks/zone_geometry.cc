/*
 * Measures how points lie to zones and paths. A zone is a circle around first, or an upright box
 * from its lower corner first to its upper corner second; the nearest-point search relies on the
 * signed distance to tell inside from outside.
 */
#include "tasks/zone_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnock {

double SignedZoneDistance(const Zone& zone, TaskPoint point) {
  if (zone.circle) {
    return std::hypot(point.x - zone.first.x, point.y - zone.first.y) -
           zone.radius;
  }
  const double dx = std::max(zone.first.x - point.x, point.x - zone.second.x);
  const double dy = std::max(zone.first.y - point.y, point.y - zone.second.y);
  // Inside, both are 0 or less and the larger belongs to the nearest side: in a box from (0, 0) to
  // (10, 4), point (3, 1) gives -3 and -1, so -1.
  if (dx <= 0 && dy <= 0) return std::max(dx, dy);
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
}

TaskPoint NearestZonePoint(const Zone& zone, TaskPoint point) {
  if (SignedZoneDistance(zone, point) <= 0) return point;
  if (zone.circle) {
    const double dx = point.x - zone.first.x;
    const double dy = point.y - zone.first.y;
    const double scale = zone.radius / std::hypot(dx, dy);
    return {zone.first.x + dx * scale, zone.first.y + dy * scale};
  }
  return {std::clamp(point.x, zone.first.x, zone.second.x),
          std::clamp(point.y, zone.first.y, zone.second.y)};
}

double PolylineDistance(const std::vector<TaskPoint>& path, TaskPoint point) {
  // Stays infinite for an empty path.
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const TaskPoint a = path[i];
    const TaskPoint b = path[i + 1];
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double length2 = vx * vx + vy * vy;
    double t = 0;
    // A repeated point makes a segment of no length; t then stays 0, which avoids dividing by
    // zero.
    if (length2 > 0) {
      t = std::clamp(((point.x - a.x) * vx + (point.y - a.y) * vy) / length2,
                     0.0, 1.0);
    }
    best = std::min(
        best, std::hypot(point.x - (a.x + t * vx), point.y - (a.y + t * vy)));
  }
  if (path.size() == 1) {
    best = std::hypot(point.x - path[0].x, point.y - path[0].y);
  }
  return best;
}

}  // namespace varnock
