#pragma once

#include <QFont>
#include <QList>

namespace varnock {

/// The first of candidates that the font system matches with a fixed-pitch
/// font; the last candidate when none is.
QFont FirstFixedPitchFont(const QList<QFont>& candidates);

/// Courier New where it is installed and fixed-pitch, otherwise the first
/// fixed-pitch font of the system's fixed font, "Monospace" and "DejaVu Sans
/// Mono", at its default size.
QFont CourierOrFixedFont();

/// The same font with a height of pixel_size pixels.
QFont CourierFont(int pixel_size);

}  // namespace varnock
