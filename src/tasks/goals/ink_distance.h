#pragma once

#include <cstddef>
#include <vector>

namespace varnock {

/// The squared distance, in pixels, from each cell of a grid of width x
/// height cells (row after row) to the nearest cell that is set; a huge
/// number when none is. Takes time in proportion to the cells, whatever
/// the distances.
std::vector<double> SquaredDistances(const std::vector<bool>& set, int width,
                                     int height);

}  // namespace varnock
