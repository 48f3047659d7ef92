#pragma once

#include <QColor>

// Colours chosen against the desktop's palette, so that the window reads
// on a high-contrast theme as on the usual one, and tells a verdict in
// hues that stay apart for every pupil.

namespace varnock {

/// What a verdict's colour tells.
enum class VerdictHue {
  kPass,     ///< a goal met, a start solved
  kFail,     ///< a goal broken, a start failed
  kPending,  ///< not decided yet
};

/// The colour of text that tells hue on background, beside text of the
/// colour text: a bluish green for a pass and a vermilion for a fail (hues
/// that stay apart under protanopia and deuteranopia), a shade between
/// text and background for pending. Dark on a light background and light
/// on a dark one, so that it reads at a contrast of 4.5:1 or more on a
/// high-contrast desktop too.
QColor VerdictText(VerdictHue hue, const QColor& background,
                   const QColor& text);

/// The ground of the banner: a pale green, pink or grey on a light
/// background, background with a little of hue (of text, for pending) on
/// a dark one, on which text of the colour text still reads.
QColor VerdictGround(VerdictHue hue, const QColor& background,
                     const QColor& text);

/// Whether text on background should be dark: background is light.
bool IsLight(const QColor& background);

/// The usual colour of a mark laid under text (the running line, a value
/// just changed), on the desktop's background: as it is on a light one,
/// mixed into a dark one.
QColor MarkGround(const QColor& mark, const QColor& background);

/// a and b mixed: share of b, from 0 (a) to 1 (b).
QColor Blend(const QColor& a, const QColor& b, double share);

/// The contrast ratio of two colours as the Web Content Accessibility
/// Guidelines measure it, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace varnock
