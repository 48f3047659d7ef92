/*
 * Sorts colours into coarse classes with integer arithmetic: ColorClass converts to HSV, sets dark
 * and pale colours apart, and numbers the rest by their bands.
 */
#include "simulation/color.h"

#include <algorithm>

namespace varnock {

Hsv RgbToHsv(int r, int g, int b) {
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const int delta = max - min;
  Hsv hsv;
  hsv.v = max;
  hsv.s = max == 0 ? 0 : delta * 255 / max;
  // Saturation is 0 only when delta is 0, so this branch also keeps the divisions below from
  // dividing by zero.
  if (hsv.s == 0) {
    hsv.h = 0;
  } else if (max == r) {
    hsv.h = (g - b) * 60 / delta;
  } else if (max == g) {
    hsv.h = (b - r) * 60 / delta + 120;
  } else {
    hsv.h = (r - g) * 60 / delta + 240;
  }
  // (255, 0, 10) gives -600 / 255 = -2, wrapped to 358, which HueBand puts with red.
  if (hsv.h < 0) hsv.h += 360;
  return hsv;
}

int HueBand(int hue) {
  if (hue <= 20 || hue >= 316) return 0;
  if (hue <= 40) return 1;
  if (hue <= 75) return 2;
  if (hue <= 155) return 3;
  if (hue <= 190) return 4;
  if (hue <= 270) return 5;
  if (hue <= 295) return 6;
  return 7;
}

int LevelBand(int level) {
  if (level <= 51) return 0;
  if (level <= 179) return 1;
  return 2;
}

int16_t ColorClass(Rgb color) {
  const Hsv hsv = RgbToHsv(color.r, color.g, color.b);
  if (hsv.v <= 38) return 0;
  if (hsv.s <= 26 && hsv.v >= 205) return 1;
  // Pure green has hue band 3 and level bands 2 and 2: 27 + 6 + 2 + 2 = 37.
  return static_cast<int16_t>(HueBand(hsv.h) * 9 + LevelBand(hsv.s) * 3 +
                              LevelBand(hsv.v) + 2);
}

int Luma(Rgb color) {
  // The weights add up to 256, so white gives exactly 255.
  return (77 * color.r + 151 * color.g + 28 * color.b) >> 8;
}

}  // namespace varnock
