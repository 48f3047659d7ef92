/*
 * Paints a round lamp and keeps its accessible name in step with its state. SetMeaning and a SetOn
 * that changes the state both end in ShowState, which joins what_ to the words for on_, so the
 * lamp may be switched before or after it is given a meaning.
 */
#include "windows/common/led_indicator.h"

#include <QPainter>

namespace varnock {

LedIndicator::LedIndicator(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

void LedIndicator::SetMeaning(const QString& what, const QString& on_words,
                              const QString& off_words,
                              const QString& description) {
  what_ = what;
  on_words_ = on_words;
  off_words_ = off_words;
  setAccessibleDescription(description);
  setToolTip(description);
  ShowState();
}

void LedIndicator::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  update();
  ShowState();
}

void LedIndicator::ShowState() {
  // Before SetMeaning the texts are empty and the name would be a bare colon.
  if (what_.isEmpty()) return;
  setAccessibleName(
      QString("%1: %2").arg(what_, on_ ? on_words_ : off_words_));
}

QColor LedIndicator::color() const {
  return on_ ? QColor(255, 0, 0) : QColor(128, 0, 0);
}

void LedIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // In the widget's 17 pixels this leaves a circle 14 wide, from 1.5 to 15.5, with room for the
  // outline around it.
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
