/*
 * Paints a rectangular focus frame, and a label that shows it over its usual drawing while
 * focused, with margins that keep the text clear of it.
 */
#include "windows/access/focus_frame.h"

#include <QPainter>

namespace varnock {

void DrawFocusFrame(QPainter& painter, const QRect& rect,
                    const QPalette& palette) {
  painter.save();
  QPen pen(palette.color(QPalette::Highlight), kFocusFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so the path moves in by half the width: 2 pixels give an inset
  // of 1, and the stroke ends at the edge of rect.
  const double inset = kFocusFrameWidth / 2.0;
  painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
  painter.restore();
}

FocusLabel::FocusLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::TabFocus);
  // The frame lies around the text, not over it.
  const int room = kFocusFrameWidth + 1;
  setContentsMargins(room, room, room, room);
}

void FocusLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusFrame(painter, rect(), palette());
}

}  // namespace varnock
