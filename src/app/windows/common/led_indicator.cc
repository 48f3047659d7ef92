#include "windows/common/led_indicator.h"

#include <QPainter>

namespace varnock {

LedIndicator::LedIndicator(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void LedIndicator::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  update();
}

QColor LedIndicator::color() const {
  return on_ ? QColor(255, 0, 0) : QColor(128, 0, 0);
}

void LedIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF lamp = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(QColor(64, 64, 64), 1));
  painter.setBrush(color());
  painter.drawEllipse(lamp);
  // A small highlight so the lamp reads as round.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, on_ ? 110 : 50));
  painter.drawEllipse(QRectF(lamp.left() + lamp.width() * 0.25,
                             lamp.top() + lamp.height() * 0.2,
                             lamp.width() * 0.3, lamp.height() * 0.25));
}

}  // namespace varnock
