/*
 * Finds the walls near an area without testing them all. Add files a wall's area under each square
 * cell it covers, or in a separate list if it covers too many, and Near gathers the indices from
 * the cells a query touches. A stamp per wall keeps one that lies in several cells from being
 * reported twice.
 */
#include "simulation/wall_grid.h"

#include <cmath>

namespace varnock {
namespace {

// Side of a cell, in units: a few cells cover the car with its sensor bars.
constexpr double kCellSize = 4.0;
// A wall covering more cells than this is kept in the list of long walls.
constexpr int64_t kMostCellsOfAWall = 64;

// Floor, not a plain cast, which would round towards zero: -1 belongs to cell -1 and 3.9 to cell
// 0.
int64_t Cell(double coordinate) {
  return static_cast<int64_t>(std::floor(coordinate / kCellSize));
}

// A query covering more cells than this looks at every wall instead.
constexpr double kMostCellsOfAQuery = 4096;

bool IsFinite(const FloorArea& a) {
  return std::isfinite(a.min_x) && std::isfinite(a.max_x) &&
         std::isfinite(a.min_z) && std::isfinite(a.max_z);
}

}  // namespace

// Areas that merely share an edge count as overlapping.
bool Overlaps(const FloorArea& a, const FloorArea& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_z <= b.max_z &&
         b.min_z <= a.max_z;
}

// Keys are distinct as long as cell_z fits in 32 signed bits. Multiplying also handles negative
// cells: (1, -1) gives 4294967295.
int64_t WallGrid::Key(int64_t cell_x, int64_t cell_z) {
  return cell_x * (int64_t{1} << 32) + cell_z;
}

void WallGrid::Clear() {
  cells_.clear();
  long_walls_.clear();
  seen_.clear();
}

// The index must not be negative and the area must be finite, since both are cast to integers.
void WallGrid::Add(int index, const FloorArea& area) {
  if (seen_.size() <= static_cast<std::size_t>(index)) {
    seen_.resize(static_cast<std::size_t>(index) + 1, 0);
  }
  const Entry entry{index, area};
  const int64_t x0 = Cell(area.min_x), x1 = Cell(area.max_x);
  const int64_t z0 = Cell(area.min_z), z1 = Cell(area.max_z);
  // An area from 0 to 31 both ways covers 8 by 8 cells, exactly 64, and still goes into the cells.
  if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMostCellsOfAWall) {
    long_walls_.push_back(entry);
    return;
  }
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t z = z0; z <= z1; ++z) cells_[Key(x, z)].push_back(entry);
  }
}

void WallGrid::Visit(const Entry& entry, const FloorArea& area) {
  uint64_t& seen = seen_[static_cast<std::size_t>(entry.index)];
  // Near raises query_ before visiting, so a fresh stamp of 0 does not match.
  if (seen == query_ || !Overlaps(entry.area, area)) return;
  seen = query_;
  near_.push_back(entry.index);
}

// The result is the grid's own buffer, which the next call overwrites.
const std::vector<int>& WallGrid::Near(const FloorArea& area) {
  ++query_;
  near_.clear();
  if (!IsFinite(area)) return near_;
  for (const Entry& entry : long_walls_) Visit(entry, area);
  // Counted in double, because a huge area would overflow the integer cell numbers.
  const double cells = (std::floor(area.max_x / kCellSize) -
                        std::floor(area.min_x / kCellSize) + 1) *
                       (std::floor(area.max_z / kCellSize) -
                        std::floor(area.min_z / kCellSize) + 1);
  if (cells > kMostCellsOfAQuery) {
    for (const auto& [key, entries] : cells_) {
      for (const Entry& entry : entries) Visit(entry, area);
    }
    return near_;
  }
  for (int64_t x = Cell(area.min_x); x <= Cell(area.max_x); ++x) {
    for (int64_t z = Cell(area.min_z); z <= Cell(area.max_z); ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      for (const Entry& entry : cell->second) Visit(entry, area);
    }
  }
  return near_;
}

}  // namespace varnock
