#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// Side of an arena picture in pixels: half the floor's.
inline constexpr int kArenaPictureSide = 256;

/// What an arena picture shows.
struct ArenaScene {
  /// The floor as the run left it: 512 x 512 RGB bytes; empty for white.
  const std::vector<uint8_t>* floor = nullptr;
  const std::vector<Zone>* zones = nullptr;
  const std::vector<ArenaWall>* walls = nullptr;
  /// The car's centre tick by tick.
  const std::vector<TaskPoint>* path = nullptr;
  /// The lines that drawing goals ask the pen for.
  const std::vector<std::vector<TaskPoint>>* targets = nullptr;
};

/// The whole floor (40 x 40 units) as a PNG file's bytes,
/// kArenaPictureSide pixels square: the floor with the pen's ink, the lines
/// to draw dashed in violet, the zones outlined in blue, the walls in brown,
/// the car's path in orange from a green start dot to a red end dot. Needs
/// no display.
std::string ArenaPicturePng(const ArenaScene& scene);

}  // namespace varnock
