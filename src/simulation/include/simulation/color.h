#pragma once

#include <cstdint>

namespace varnock {

/// A 24-bit colour.
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

/// The colour as the sensor record holds it, 0x00BBGGRR.
constexpr uint32_t ToColorRef(Rgb c) {
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
         static_cast<uint32_t>(c.b) << 16;
}

/// Hue 0..359 degrees, saturation and value 0..255.
struct Hsv {
  int h = 0;
  int s = 0;
  int v = 0;
};

/// Integer HSV of a colour; a tie between red and another component takes
/// the red formula.
Hsv RgbToHsv(int r, int g, int b);

/// Hue band 0 (red) to 7.
int HueBand(int hue);

/// Band 0..2 of a saturation or value.
int LevelBand(int level);

/// Colour class 0 (black), 1 (white) or 2..73 from hue and level bands.
int16_t ColorClass(Rgb color);

/// Weighted brightness 0..255.
int Luma(Rgb color);

}  // namespace varnock
