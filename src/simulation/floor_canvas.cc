/*
 * Holds the floor as a square of RGB pixels, three bytes each and row after row, and draws lines
 * into it. A new canvas is white. DrawLine picks one of two methods by width, and both set their
 * pixels through SetPixel, which drops those outside the floor, so a line may start or end beyond
 * the edge. The two differ at the end point: the thin line leaves it out, the wide one covers it.
 */
#include "simulation/floor_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varnock {
namespace {

// The casts keep the low eight bits: 0xC06000 gives r 0xC0, g 0x60 and b 0x00.
constexpr Rgb Hex(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb)};
}

}  // namespace

// Colours are chosen by their place in this table, so its order must stay as it is. Some colours
// appear twice, such as 0xFF0000 at 12 and 18, so a colour does not tell its index.
const std::array<Rgb, 48>& PenPalette() {
  static constexpr std::array<Rgb, 48> palette = {
      Hex(0x000000), Hex(0x000080), Hex(0x008000), Hex(0x008080), Hex(0x800000),
      Hex(0x800080), Hex(0x808000), Hex(0xC0C0C0), Hex(0x808080), Hex(0x0000FF),
      Hex(0x00FF00), Hex(0x00FFFF), Hex(0xFF0000), Hex(0xFF00FF), Hex(0xFFFF00),
      Hex(0xFFFFFF), Hex(0x000000), Hex(0x800000), Hex(0xFF0000), Hex(0xC06000),
      Hex(0x008000), Hex(0x808000), Hex(0xFF8000), Hex(0xD8D800), Hex(0x80E000),
      Hex(0x00FF00), Hex(0xFFFF00), Hex(0x606060), Hex(0x000080), Hex(0x800080),
      Hex(0xFF5080), Hex(0x008080), Hex(0x808080), Hex(0x80A080), Hex(0x00E080),
      Hex(0x0060C0), Hex(0xFF80C0), Hex(0xC0C0C0), Hex(0x5830E0), Hex(0xECECEC),
      Hex(0x0000FF), Hex(0x9000FF), Hex(0xFF00FF), Hex(0x8080FF), Hex(0x0088FF),
      Hex(0xFFA8FF), Hex(0x00FFFF), Hex(0xFFFFFF),
  };
  return palette;
}

FloorCanvas::FloorCanvas()
    : pixels_(static_cast<std::size_t>(kFloorPixels) * kFloorPixels * 3, 255) {}

void FloorCanvas::SetPixel(int x, int y, Rgb color) {
  if (x < 0 || y < 0 || x >= kFloorPixels || y >= kFloorPixels) return;
  const std::size_t i = Index(x, y);
  pixels_[i] = color.r;
  pixels_[i + 1] = color.g;
  pixels_[i + 2] = color.b;
}

void FloorCanvas::Fill(Rgb color) {
  // The first row pixel by pixel, then the others copied from it: a run
  // fills the floor when it starts.
  const auto row = static_cast<std::ptrdiff_t>(kFloorPixels) * 3;
  for (std::ptrdiff_t i = 0; i < row; i += 3) {
    pixels_[i] = color.r;
    pixels_[i + 1] = color.g;
    pixels_[i + 2] = color.b;
  }
  // Starts at the second row, so source and target never overlap. The size is a whole number of
  // rows, which is why the step lands exactly on end().
  for (auto at = pixels_.begin() + row; at != pixels_.end(); at += row) {
    std::copy(pixels_.begin(), pixels_.begin() + row, at);
  }
}

void FloorCanvas::DrawLine(int x0, int y0, int x1, int y1, int width,
                           Rgb color) {
  if (width <= 1) {
    DrawThinLine(x0, y0, x1, y1, color);
  } else {
    DrawWideLine(x0, y0, x1, y1, width, color);
  }
}

void FloorCanvas::DrawThinLine(int x0, int y0, int x1, int y1, Rgb color) {
  // Bresenham, stopping before the end pixel.
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // From (0, 0) to (3, 1), dx is 3, dy is -1 and error starts at 2. The loop sets (0, 0), (1, 0)
  // and (2, 1), then reaches the end and stops. A line whose ends are equal sets nothing.
  int error = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    SetPixel(x, y, color);
    // Taken once for both tests, so that one pass can step in x and y together, as from (1, 0) to
    // (2, 1) above.
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void FloorCanvas::DrawWideLine(int x0, int y0, int x1, int y1, int width,
                               Rgb color) {
  // Every pixel whose centre lies within width/2 of the segment: a stroke
  // with round ends. An odd width centres the stroke on the pixel centres,
  // an even one on the pixel corners, so the stroke is width pixels across.
  const double offset = width % 2 == 1 ? 0.5 : 0.0;
  // For a line of no length at (10, 10), width 3 gives centre 10.5 and radius 1.5, which covers
  // pixels 9 to 11 each way. Width 2 gives centre 10 and radius 1, which covers pixels 9 and 10.
  const double ax = x0 + offset, ay = y0 + offset;
  const double bx = x1 + offset, by = y1 + offset;
  const double radius = width / 2.0;
  const double vx = bx - ax, vy = by - ay;
  const double length2 = vx * vx + vy * vy;
  const int reach = width / 2 + 1;
  // The box is cut to the floor before the loops; for a stroke wholly outside it the range is
  // empty and nothing is drawn.
  const int left = std::max(0, std::min(x0, x1) - reach);
  const int right = std::min(kFloorPixels - 1, std::max(x0, x1) + reach);
  const int top = std::max(0, std::min(y0, y1) - reach);
  const int bottom = std::min(kFloorPixels - 1, std::max(y0, y1) + reach);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - ax, py = y + 0.5 - ay;
      // t is the nearest point's place along the segment, 0 at the start and 1 at the end.
      // Clamping it makes the ends round, and a segment of no length uses its start, which gives a
      // dot.
      double t = length2 > 0 ? (px * vx + py * vy) / length2 : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      const double qx = px - t * vx, qy = py - t * vy;
      if (qx * qx + qy * qy <= radius * radius) SetPixel(x, y, color);
    }
  }
}

}  // namespace varnock
