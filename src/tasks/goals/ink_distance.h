#pragma once

#include <vector>

namespace varnock {

/// A cell of a grid: column x, row y.
struct GridCell {
  int x = 0;
  int y = 0;
};

/// The squared distance, in cells, from each cell asked for to the nearest
/// cell that is set in a grid of width x height cells (row after row); a
/// huge number when none is. Takes time in proportion to the cells, with
/// the rows that hold few of the cells asked for cheaper still, whatever
/// the distances.
std::vector<double> SquaredDistances(const std::vector<bool>& set, int width,
                                     int height,
                                     const std::vector<GridCell>& asked);

}  // namespace varnock
