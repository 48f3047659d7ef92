#pragma once

#include <cstdio>
#include <string>

namespace varnock {

/// A colour that tells a verdict: red, green and blue, each 0 to 255.
struct VerdictColor {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The colours every report and the window tell a pass and a fail in: the
// bluish green and the vermilion of Okabe and Ito's palette, which stay
// apart under protanopia and deuteranopia, in shades that read as text and
// under white text. Each is said in words or marks too ("pass", "✓").

/// The hues themselves, to tint a ground with.
inline constexpr VerdictColor kPassHue{0x00, 0x9e, 0x73};
inline constexpr VerdictColor kFailHue{0xd5, 0x5e, 0x00};
/// As text on a light ground, or as a ground under white text (4.5:1 and
/// more either way).
inline constexpr VerdictColor kPassDark{0x00, 0x69, 0x4d};
inline constexpr VerdictColor kFailDark{0xb2, 0x3c, 0x00};
/// As text on a dark ground.
inline constexpr VerdictColor kPassLight{0x5c, 0xd6, 0xae};
inline constexpr VerdictColor kFailLight{0xff, 0x9a, 0x5c};
/// Pale grounds under dark text that stay apart without full colour
/// vision: a sky blue for a pass, an apricot for a fail.
inline constexpr VerdictColor kPassPale{0xc7, 0xe4, 0xf5};
inline constexpr VerdictColor kFailPale{0xfb, 0xd9, 0xb8};

/// The colour as CSS writes it: "#00694d".
inline std::string CssColor(VerdictColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red & 0xff,
                color.green & 0xff, color.blue & 0xff);
  return text;
}

}  // namespace varnock
