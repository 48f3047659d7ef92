#include "windows/common/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace varnock {
namespace {

// A family asked for by name, matched with a fixed-pitch font if the name
// is unknown.
QFont MonospaceFamily(const QString& family) {
  QFont font(family);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

QFont FirstFixedPitchFont(const QList<QFont>& candidates) {
  for (const QFont& font : candidates) {
    if (QFontInfo(font).fixedPitch()) return font;
  }
  return candidates.isEmpty() ? QFont() : candidates.back();
}

QFont CourierOrFixedFont() {
  QList<QFont> candidates;
  // Some font packages answer "Courier New" with a proportional
  // substitute, so the name alone is not enough.
  if (QFontDatabase::families().contains("Courier New")) {
    candidates.append(QFont("Courier New"));
  }
  candidates.append(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  candidates.append(MonospaceFamily("Monospace"));
  candidates.append(MonospaceFamily("DejaVu Sans Mono"));
  return FirstFixedPitchFont(candidates);
}

QFont CourierFont(int pixel_size) {
  QFont font = CourierOrFixedFont();
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace varnock
