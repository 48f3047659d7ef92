#include "windows/common/color_swatch.h"

#include <QPainter>

namespace varnock {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
  ShowName();
}

void ColorSwatch::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  ShowName();
}

void ColorSwatch::ShowName() {
  setAccessibleName(tr("Colour %1").arg(color_.name()));
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace varnock
