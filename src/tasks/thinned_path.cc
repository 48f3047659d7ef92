/*
 * Add stores a point that is far enough from the last stored one and remembers the newest either
 * way, so that Points can append it.
 */
#include "tasks/thinned_path.h"

#include <cmath>

namespace varnock {

void ThinnedPath::Add(TaskPoint point) {
  latest_ = point;
  latest_kept_ = false;
  if (!points_.empty() && std::hypot(point.x - points_.back().x,
                                     point.y - points_.back().y) < step_) {
    return;
  }
  points_.push_back(point);
  latest_kept_ = true;
  // One place stays free for a latest point that is not kept.
  if (points_.size() < kMaxPathPoints) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points_.size(); i += 2) {
    points_[kept++] = points_[i];
  }
  // Even places stay: of 4096 points the newest, at 4095, goes, so Points has to add it.
  latest_kept_ = points_.size() % 2 == 1;
  points_.resize(kept);
  step_ *= 2;
}

std::vector<TaskPoint> ThinnedPath::Points() const {
  std::vector<TaskPoint> points = points_;
  if (!latest_kept_) points.push_back(latest_);
  return points;
}

}  // namespace varnock
