#include "windows/common/color_swatch.h"

#include <QPainter>

namespace varnock {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void ColorSwatch::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace varnock
