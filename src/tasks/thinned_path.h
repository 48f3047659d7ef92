#pragma once

#include <vector>

#include "tasks/task.h"

namespace varnock {

/// Most points a run's path keeps, its first and last among them.
inline constexpr std::size_t kMaxPathPoints = 4096;
/// Least distance between two points a path keeps, at first, in units: a
/// third of a pixel of a report's picture.
inline constexpr double kPathStep = 0.05;

/// The car's path gathered tick by tick, kept within kMaxPathPoints
/// whatever the run's length: a point nearer than the step to the one kept
/// before is left out, and when the points would be too many every other
/// one goes and the step doubles. The first and the latest point are always
/// kept.
class ThinnedPath {
 public:
  void Add(TaskPoint point);
  /// The points kept, in order, the latest last.
  std::vector<TaskPoint> Points() const;

 private:
  std::vector<TaskPoint> points_;
  TaskPoint latest_;
  bool latest_kept_ = true;
  double step_ = kPathStep;
};

}  // namespace varnock
