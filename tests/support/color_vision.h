#pragma once

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace varnock {

/// The colour visions a palette is checked for.
enum class ColorVision { kFull, kProtanopia, kDeuteranopia };

/// color as it shows over white, its see-through part mixed in.
inline QColor OverWhite(const QColor& color) {
  const double a = color.alphaF();
  const auto mix = [a](int channel) {
    return static_cast<int>(std::lround(channel * a + 255 * (1 - a)));
  };
  return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

/// How a colour looks with vision, as linear RGB from 0 to 1: Machado,
/// Oliveira and Fernandes' simulation (2009) at full severity, applied to
/// the linear channels.
inline std::array<double, 3> SeenLinear(const QColor& color,
                                        ColorVision vision) {
  using Matrix = std::array<std::array<double, 3>, 3>;
  static constexpr Matrix kFull = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                          {0.114503, 0.786281, 0.099216},
                                          {-0.003882, -0.048116, 1.051998}}};
  static constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                            {0.280085, 0.672501, 0.047413},
                                            {-0.011820, 0.042940, 0.968881}}};
  const Matrix& m = vision == ColorVision::kProtanopia     ? kProtanopia
                    : vision == ColorVision::kDeuteranopia ? kDeuteranopia
                                                           : kFull;
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const std::array<double, 3> in = {linear(color.red()), linear(color.green()),
                                    linear(color.blue())};
  std::array<double, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    double sum = 0;
    for (std::size_t j = 0; j < 3; ++j) sum += m[i][j] * in[j];
    out[i] = std::clamp(sum, 0.0, 1.0);
  }
  return out;
}

/// CIE L*a*b* (D65) of linear RGB.
inline std::array<double, 3> Lab(const std::array<double, 3>& rgb) {
  const double x =
      (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z =
      (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) {
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// How far apart a and b look with vision: the CIE 1976 colour difference
/// ΔE*ab of what is seen. About 2.3 is just noticeable; 20 and more reads
/// as two different colours at a glance.
inline double SeenDifference(const QColor& a, const QColor& b,
                             ColorVision vision) {
  const std::array<double, 3> la = Lab(SeenLinear(a, vision));
  const std::array<double, 3> lb = Lab(SeenLinear(b, vision));
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace varnock
