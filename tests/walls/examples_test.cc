/*
 * Holds the example wall files to the rules of the arena: each must come out byte for byte the
 * same when read and formatted again, and its walls must stay on the floor and away from the start
 * at the origin. Every wall is reduced to its two end points, which serve both the floor check and
 * the distance check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "walls/wall_file.h"
#include "walls/wall_geometry.h"

namespace varnock {
namespace {

constexpr double kFloorHalf = 20.0;
// Half the car's width plus a margin it needs to turn on the spot.
constexpr double kStartClearance = 2.0;

std::vector<std::filesystem::path> ExampleWallFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(VARNOCK_EXAMPLES_DIR)) {
    if (HasWallFileExtension(entry.path())) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the files come up in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Distance from the origin to the segment between the ends.
double DistanceFromOrigin(const WallEnds& ends) {
  const double dx = ends.second.x - ends.first.x;
  const double dy = ends.second.y - ends.first.y;
  const double length2 = dx * dx + dy * dy;
  // A wall without length keeps t at 0, which avoids a division by zero and measures to its first
  // end.
  double t = 0.0;
  if (length2 > 0) {
    // Projects the origin onto the wall and clamps to its ends. For ends (3, -1) and (3, 1), t is
    // 2 / 4 = 0.5, the nearest point is (3, 0) and the distance is 3.
    t = std::clamp(-(ends.first.x * dx + ends.first.y * dy) / length2, 0.0,
                   1.0);
  }
  return std::hypot(ends.first.x + t * dx, ends.first.y + t * dy);
}

TEST(ExampleArenasTest, AreCanonicalAndLeaveTheStartFree) {
  const std::vector<std::filesystem::path> files = ExampleWallFiles();
  // Without a minimum, a folder with no wall files would pass the loop below unchecked.
  ASSERT_GE(files.size(), 2U);
  for (const std::filesystem::path& path : files) {
    const std::string bytes = testing::ReadBytes(path);
    const WallFile file = ReadWallFile(path);
    EXPECT_EQ(FormatWallFile(file.walls, file.prolog), bytes) << path;
    EXPECT_FALSE(file.walls.empty()) << path;
    for (const pugi::xml_node node : file.walls) {
      const WallRecord wall = ReadWallValues(node);
      EXPECT_FALSE(wall.name.empty()) << path;
      EXPECT_GT(wall.width, 0) << path << " " << wall.name;
      const WallEnds ends =
          WallEndPoints({wall.x, wall.y, wall.width, wall.angle});
      for (const FloorPoint end : {ends.first, ends.second}) {
        // The small slack allows for rounding when end points are computed from centre, width and
        // angle.
        EXPECT_LE(std::abs(end.x), kFloorHalf + 1e-9)
            << path << " " << wall.name;
        EXPECT_LE(std::abs(end.y), kFloorHalf + 1e-9)
            << path << " " << wall.name;
      }
      EXPECT_GE(DistanceFromOrigin(ends), kStartClearance)
          << path << " " << wall.name;
    }
  }
}

}  // namespace
}  // namespace varnock
