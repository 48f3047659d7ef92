#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task.h"
#include "walls/wall_record.h"

namespace varnock {

/// A wall the car's body stands across at a start.
struct StartClash {
  /// The wall's name, as its file writes it.
  std::string wall;
  /// From the car's centre to the wall's centre line, in units.
  double distance = 0;
};

/// The first wall whose centre line passes closer to a car put down at
/// `at` than its body reaches, so that it would be pushed out before the
/// program runs; none when the car stands clear. Walls whose numbers are
/// not finite are left out, as the arena leaves them.
std::optional<StartClash> StartAcrossWall(TaskPoint at,
                                          const std::vector<WallRecord>& walls);

/// Reads one [[task.goal]] table from its text, its keys at the top, as
/// the task file's reader reads a task's goal; path names it in messages.
/// Throws TaskFileError at its first fault.
Goal ParseGoalTable(std::string_view text, const std::string& path);

/// The same for one [[task.zone]] table.
Zone ParseZoneTable(std::string_view text, const std::string& path);

}  // namespace varnock
