/*
 * Draws a run as a horizontal bar with a handle and marks, and turns mouse and keyboard input into
 * chosen ticks. Painting, clicks and tooltips share one mapping between ticks and pixels, XOfTick
 * and its inverse TickAtX, so what is drawn and what is hit agree. User input goes through Choose,
 * which moves the handle and emits TickChosen; SetTick and SetLastTick move it without a signal,
 * so the owner can follow a replay without hearing its own changes back.
 */
#include "windows/playback/timeline.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "windows/access/theme_colors.h"

namespace varnock {
namespace {

// Room at each end of the bar for the handle, pixels.
constexpr double kEndRoom = 9;
// Ticks a second: Page Up and Page Down move by one second.
constexpr int64_t kTicksASecond = 100;
// How near a mark the pointer must be for its tooltip, pixels.
constexpr double kMarkReach = 4;

QColor MarkColor(MarkKind kind, const QPalette& palette) {
  const QColor ground = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  switch (kind) {
    case MarkKind::kWallTouch:
      return QColor(140, 90, 40);
    case MarkKind::kCheckpoint:
    case MarkKind::kGoalMet:
      return VerdictText(VerdictHue::kPass, ground, text);
    case MarkKind::kGoalBroken:
      return VerdictText(VerdictHue::kFail, ground, text);
    case MarkKind::kPathsPart:
      return QColor(150, 60, 200);
  }
  // The switch names every kind, so only a value outside the enum gets here.
  return Qt::black;
}

// Above a goal's line, a ring for a goal met and a cross for one broken,
// so that the shape says what the colour says.
void DrawVerdictMark(QPainter& painter, QPointF at, bool met) {
  constexpr double kSize = 3.5;  // pixels from the middle
  painter.save();
  // The brush still holds the fill of the bar, which would fill the ring; the pen keeps the mark's
  // colour. The restore gives the caller its brush back.
  painter.setBrush(Qt::NoBrush);
  if (met) {
    painter.drawEllipse(at, kSize, kSize);
  } else {
    painter.drawLine(at + QPointF(-kSize, -kSize), at + QPointF(kSize, kSize));
    painter.drawLine(at + QPointF(-kSize, kSize), at + QPointF(kSize, -kSize));
  }
  painter.restore();
}

}  // namespace

Timeline::Timeline(QWidget* parent) : QWidget(parent) {
  setObjectName("Timeline");
  setFocusPolicy(Qt::StrongFocus);
  setMinimumWidth(120);
  // Without tracking, Qt sends mouse moves only while a button is held. With it they come all the
  // time, so mouseMoveEvent has to check the buttons itself.
  setMouseTracking(true);
  setAccessibleName(tr("Timeline of the run"));
  setAccessibleDescription(
      tr("The ticks of the last run, with its wall touches, checkpoints and "
         "goals decided. The arrow keys choose the next or the last tick, "
         "Page Up and Page Down a second back or on, Home and End the "
         "ends"));
}

QSize Timeline::sizeHint() const { return {400, 30}; }

void Timeline::SetLastTick(int64_t last) {
  // A negative last tick counts as 0. The handle is cut to the new range, so tick_ stays within 0
  // to last_, and no TickChosen tells of it.
  last_ = std::max<int64_t>(last, 0);
  tick_ = std::clamp<int64_t>(tick_, 0, last_);
  update();
}

void Timeline::SetTick(int64_t tick) {
  tick = std::clamp<int64_t>(tick, 0, last_);
  if (tick == tick_) return;
  tick_ = tick;
  update();
}

void Timeline::SetMarks(std::vector<TimelineMark> marks) {
  marks_ = std::move(marks);
  update();
}

double Timeline::XOfTick(int64_t tick) const {
  // The span is at least one pixel, so a widget narrower than its end rooms neither divides by
  // zero in TickAtX nor runs backwards.
  const double span = std::max(1.0, width() - 2 * kEndRoom);
  const double share =
      last_ > 0 ? static_cast<double>(tick) / static_cast<double>(last_) : 0;
  return kEndRoom + share * span;
}

// An x in the end rooms or outside the widget gives the first or the last tick. With a width of
// 418 the span is 400; for a last tick of 1000, x = 109 gives a share of 0.25 and so tick 250, and
// XOfTick(250) gives 109 again.
int64_t Timeline::TickAtX(double x) const {
  const double span = std::max(1.0, width() - 2 * kEndRoom);
  const double share = std::clamp((x - kEndRoom) / span, 0.0, 1.0);
  return std::llround(share * static_cast<double>(last_));
}

void Timeline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double mid = height() / 2.0;
  const QRectF bar(kEndRoom, mid - 3, width() - 2 * kEndRoom, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(210, 210, 210));
  painter.drawRoundedRect(bar, 3, 3);
  painter.setBrush(QColor(120, 170, 230));
  painter.drawRoundedRect(
      QRectF(bar.left(), bar.top(), XOfTick(tick_) - bar.left(), bar.height()),
      3, 3);
  // Marks are drawn in the order of the vector, so a later one covers an earlier one at the same
  // place. The handle comes after them all and stays visible on top.
  for (const TimelineMark& mark : marks_) {
    const double x = XOfTick(mark.tick);
    const QColor color = MarkColor(mark.kind, palette());
    painter.setPen(QPen(color, 2));
    switch (mark.kind) {
      case MarkKind::kWallTouch:
        painter.drawLine(QPointF(x, mid + 4), QPointF(x, mid + 10));
        break;
      case MarkKind::kCheckpoint:
        painter.drawLine(QPointF(x, mid - 10), QPointF(x, mid - 4));
        break;
      case MarkKind::kGoalBroken:
      case MarkKind::kGoalMet:
        painter.drawLine(QPointF(x, mid - 8), QPointF(x, mid + 12));
        DrawVerdictMark(painter, QPointF(x, mid - 11),
                        mark.kind == MarkKind::kGoalMet);
        break;
      case MarkKind::kPathsPart: {
        QPainterPath diamond;
        diamond.moveTo(x, mid - 11);
        diamond.lineTo(x + 5, mid - 6);
        diamond.lineTo(x, mid - 1);
        diamond.lineTo(x - 5, mid - 6);
        diamond.closeSubpath();
        painter.fillPath(diamond, color);
        break;
      }
    }
  }
  painter.setPen(QPen(palette().color(QPalette::Base), 2));
  painter.setBrush(hasFocus() ? palette().color(QPalette::Highlight)
                              : QColor(40, 40, 40));
  painter.drawEllipse(QPointF(XOfTick(tick_), mid), 7, 7);
}

void Timeline::Choose(int64_t tick) {
  // Cut here as well as in SetTick because the signal carries this value: Page Down at tick 950 of
  // 1000 emits 1000, not 1050. The signal goes out even when the handle does not move, as for the
  // left arrow at tick 0.
  tick = std::clamp<int64_t>(tick, 0, last_);
  SetTick(tick);
  emit TickChosen(tick);
}

void Timeline::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    Choose(TickAtX(event->position().x()));
  }
}

void Timeline::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held buttons are asked instead.
  if (event->buttons() & Qt::LeftButton) {
    Choose(TickAtX(event->position().x()));
  }
}

void Timeline::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      Choose(tick_ - 1);
      break;
    case Qt::Key_Right:
      Choose(tick_ + 1);
      break;
    case Qt::Key_PageUp:
      Choose(tick_ - kTicksASecond);
      break;
    case Qt::Key_PageDown:
      Choose(tick_ + kTicksASecond);
      break;
    case Qt::Key_Home:
      Choose(0);
      break;
    case Qt::Key_End:
      Choose(last_);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

QString Timeline::MarksNear(double x) const {
  QString text;
  for (const TimelineMark& mark : marks_) {
    // The distance is measured in pixels, so on a long run marks many ticks apart can share one
    // tooltip. A mark exactly kMarkReach away still counts.
    if (std::abs(XOfTick(mark.tick) - x) > kMarkReach) continue;
    if (!text.isEmpty()) text += '\n';
    text += mark.text;
  }
  return text;
}

bool Timeline::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = MarksNear(help->pos().x());
    if (text.isEmpty()) {
      QToolTip::hideText();
      // Hides a tooltip left from a mark the pointer has moved off. The event still counts as
      // handled, so the base class shows no tooltip of its own.
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace varnock
