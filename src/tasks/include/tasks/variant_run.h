#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/floor_units.h"
#include "tasks/goal_result.h"
#include "tasks/task.h"

namespace varnock {

/// Side in pixels of the floor a run keeps for its picture: half the
/// floor's.
inline constexpr int kKeptFloorSide = kFloorPixels / 2;
/// A run's picture shows at most this many of the lines it printed, the
/// first ones: more than a picture of a run has room for.
inline constexpr std::size_t kKeptPrintedLines = 32;
/// A trace takes no more lines once it holds this many bytes: far more
/// than the longest run of the starter course writes (a third of this), and
/// little for a run of ten million ticks.
inline constexpr std::size_t kMaxTraceBytes = std::size_t{1} << 20;

/// One program run under one variant of a task.
struct VariantRun {
  std::string variant;
  /// One per goal of the task, in its order.
  std::vector<GoalResult> goals;
  /// Ticks run, and whether the program ended by itself within them.
  int64_t ticks = 0;
  bool ended = false;
  /// Points of the goals passed.
  double points = 0;
  bool solved = false;
  /// Why the program did not run at all ("no VIDIZAV header"); "" when it
  /// ran.
  std::string not_run;
  /// Whether the worker process of the run died, so that not_run says why
  /// and no goal was judged.
  bool died = false;
  /// The car's centre from the start of the run to its end, thinned to a
  /// few thousand points at most (tasks/thinned_path.h).
  std::vector<TaskPoint> path;
  std::vector<ArenaWall> walls;
  /// The floor as the run left it at half size, kKeptFloorSide pixels
  /// square, 3 RGB bytes a pixel row after row, each pixel the mean of four;
  /// kept only when asked.
  std::vector<uint8_t> floor;
  /// The first kKeptPrintedLines lines the program wrote to the message
  /// pane, and how many it wrote in all; kept with the picture.
  std::vector<std::string> printed;
  int64_t printed_count = 0;
  /// One line per tick and per event ("tick T: ..."), at most about
  /// kMaxTraceBytes; kept only when asked.
  std::string trace;
  /// A PNG picture of the arena after the run, made by the grading
  /// process when a report wants one.
  std::string picture_png;
};

/// What a run keeps beyond the verdicts.
struct RunKeep {
  bool trace = false;
  /// What a picture of the run needs: its path, walls, floor and printed
  /// lines.
  bool picture = false;
};

/// A wall file or floor picture of a task that cannot be read; the message
/// names the file and the reason.
class TaskRunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnock
