#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace varnock {

/// A rectangle on the floor, its sides along X and Z, in units.
struct FloorArea {
  double min_x = 0;
  double max_x = 0;
  double min_z = 0;
  double max_z = 0;
};

/// Whether two areas overlap or touch.
bool Overlaps(const FloorArea& a, const FloorArea& b);

/// Static walls filed under the square floor cells that their outlines cover,
/// so that finding the walls near the car costs the same however many walls
/// stand elsewhere.
class WallGrid {
 public:
  /// Forgets every wall.
  void Clear();
  /// Files the wall numbered index, whose outline lies within area.
  void Add(int index, const FloorArea& area);
  /// The walls whose areas overlap area, each once, in no set order; valid
  /// until the next call. An area that is not finite meets no wall.
  const std::vector<int>& Near(const FloorArea& area);

 private:
  struct Entry {
    int index;
    FloorArea area;
  };
  static int64_t Key(int64_t cell_x, int64_t cell_z);
  void Visit(const Entry& entry, const FloorArea& area);

  std::unordered_map<int64_t, std::vector<Entry>> cells_;
  /// Walls that would cover too many cells: looked at on every query.
  std::vector<Entry> long_walls_;
  /// For each wall, the query that last found it.
  std::vector<uint64_t> seen_;
  uint64_t query_ = 0;
  std::vector<int> near_;
};

}  // namespace varnock
