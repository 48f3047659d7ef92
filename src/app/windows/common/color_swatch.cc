/*
 * Paints a fixed-size square in one colour and keeps its accessible name in step with it. SetColor
 * stores the colour before it calls ShowName, because the fallback name is read from color_.
 */
#include "windows/common/color_swatch.h"

#include <QPainter>

namespace varnock {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
  ShowName({});
}

void ColorSwatch::SetColor(const QColor& color, const QString& words) {
  if (color != color_) {
    color_ = color;
    update();
  } else if (words.isEmpty()) {
    // The same colour without words changes nothing, so a name given earlier in words stays.
    return;
  }
  ShowName(words);
}

void ColorSwatch::ShowName(const QString& words) {
  const QString name =
      words.isEmpty() ? tr("Colour %1").arg(color_.name()) : words;
  if (accessibleName() != name) setAccessibleName(name);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  // A hairline on the pixels' middles: whole at any scale of the screen.
  painter.setPen(QPen(Qt::black, 0));
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace varnock
