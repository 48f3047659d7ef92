#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "simulation/color.h"
#include "simulation/floor_units.h"

namespace varnock {

/// The 48 colours of SETPC and SETBG.
const std::array<Rgb, 48>& PenPalette();

/// A 512 x 512 24-bit picture, row 0 at the top of the arena view (world
/// Z = -20), column 0 at world X = -20. White when created.
class FloorCanvas {
 public:
  FloorCanvas();

  Rgb Pixel(int x, int y) const {
    const std::size_t i = Index(x, y);
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  /// Sets one pixel; pixels outside the canvas are ignored.
  void SetPixel(int x, int y, Rgb color);
  void Fill(Rgb color);
  /// Draws a line from (x0, y0) to (x1, y1) the way the platform's 2D line
  /// does: the end pixel is not painted; a pen wider than 1 pixel has round
  /// ends. Width 0 draws like width 1.
  void DrawLine(int x0, int y0, int x1, int y1, int width, Rgb color);

  /// RGB bytes, row after row, 3 a pixel.
  const std::vector<uint8_t>& bytes() const { return pixels_; }
  std::vector<uint8_t>& bytes() { return pixels_; }

 private:
  static std::size_t Index(int x, int y) {
    return (static_cast<std::size_t>(y) * kFloorPixels +
            static_cast<std::size_t>(x)) *
           3;
  }
  void DrawThinLine(int x0, int y0, int x1, int y1, Rgb color);
  void DrawWideLine(int x0, int y0, int x1, int y1, int width, Rgb color);

  std::vector<uint8_t> pixels_;
};

}  // namespace varnock
