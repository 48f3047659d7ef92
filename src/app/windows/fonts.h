#pragma once

#include <QFont>

namespace varnock {

/// Courier New where it is installed, the system's fixed-width font
/// otherwise, at its default size.
QFont CourierOrFixedFont();

/// The same font with a height of pixel_size pixels.
QFont CourierFont(int pixel_size);

}  // namespace varnock
