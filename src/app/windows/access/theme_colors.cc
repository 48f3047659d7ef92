#include "windows/access/theme_colors.h"

#include <algorithm>
#include <cmath>

#include "tasks/verdict_colors.h"

namespace varnock {
namespace {

QColor Of(VerdictColor c) { return QColor(c.red, c.green, c.blue); }

const QColor kPassOnLight = Of(kPassDark);
const QColor kPassOnDark = Of(kPassLight);
const QColor kFailOnLight = Of(kFailDark);
const QColor kFailOnDark = Of(kFailLight);
// How far pending text lies from the background towards the text.
constexpr double kPendingShare = 0.7;
// The banner's grounds on a light background, and how much of the hue it
// takes on a dark one.
const QColor kPassGround(0xd8, 0xf5, 0xd0);
const QColor kFailGround(0xfd, 0xe2, 0xe1);
const QColor kPendingGround(0xec, 0xec, 0xec);
constexpr double kGroundShare = 0.18;

double Channel(double value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) +
         0.0722 * Channel(c.blue());
}

// How much of a mark a dark background takes.
constexpr double kMarkOnDarkShare = 0.25;

}  // namespace

bool IsLight(const QColor& background) { return Luminance(background) > 0.3; }

QColor MarkGround(const QColor& mark, const QColor& background) {
  return IsLight(background) ? mark : Blend(background, mark, kMarkOnDarkShare);
}

QColor Blend(const QColor& a, const QColor& b, double share) {
  const auto mix = [share](int x, int y) {
    return static_cast<int>(std::lround(x + (y - x) * share));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()),
                mix(a.blue(), b.blue()));
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor VerdictText(VerdictHue hue, const QColor& background,
                   const QColor& text) {
  const bool light = IsLight(background);
  switch (hue) {
    case VerdictHue::kPass:
      return light ? kPassOnLight : kPassOnDark;
    case VerdictHue::kFail:
      return light ? kFailOnLight : kFailOnDark;
    case VerdictHue::kPending:
      break;
  }
  return Blend(background, text, kPendingShare);
}

QColor VerdictGround(VerdictHue hue, const QColor& background,
                     const QColor& text) {
  // Pale grounds lie too close to each other for any hue to keep them
  // apart without full colour vision; the banner says its verdict in words
  // first.
  const bool light = IsLight(background);
  switch (hue) {
    case VerdictHue::kPass:
      return light ? kPassGround
                   : Blend(background, Of(kPassHue), kGroundShare);
    case VerdictHue::kFail:
      return light ? kFailGround
                   : Blend(background, Of(kFailHue), kGroundShare);
    case VerdictHue::kPending:
      break;
  }
  return light ? kPendingGround : Blend(background, text, kGroundShare / 2);
}

}  // namespace varnock
