/*
 * Looks for the font family on each call, which needs a running QGuiApplication; CourierFont only
 * adds the height to that choice.
 */
#include "windows/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace varnock {

QFont CourierOrFixedFont() {
  return QFontDatabase::families().contains("Courier New")
             ? QFont("Courier New")
             : QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QFont CourierFont(int pixel_size) {
  QFont font = CourierOrFixedFont();
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace varnock
