/*
 * Shows the latest announcement in a label that paints its own text, and reports it to assistive
 * technology. Announce leaves the text in the label, and paintEvent lays it out afresh from there
 * at the current size, so no lines are stored between paints.
 */
#include "windows/access/status_line.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace varnock {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName("StatusLine");
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAccessibleName(tr("Nothing has happened yet"));
  setAccessibleDescription(
      tr("What just happened: the end of a run, a goal met or broken, a "
         "wall touched"));
}

void StatusLine::Announce(const QString& text) {
  setText(text);
  setToolTip(text);
  // setAccessibleName tells of a new name only; the same words again are
  // news all the same.
  if (accessibleName() == text) {
    QAccessibleEvent same(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&same);
  } else {
    setAccessibleName(text);
  }
  // The change of value is sent in both cases, after the one of name.
  QAccessibleValueChangeEvent value(this, text);
  QAccessible::updateAccessibility(&value);
  emit Announced(text);
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QRect room = contentsRect();
  const QFontMetrics metrics = fontMetrics();
  // A height of 50 with a spacing of 20 gives 2 whole lines; a label lower than one line still
  // gets 1.
  const int most = std::max(1, room.height() / metrics.lineSpacing());
  QString shown = text();
  // QTextLayout breaks at the line separator, not at '\n'. One character replaces one, so
  // positions in the text still hold.
  shown.replace('\n', QChar::LineSeparator);
  QTextLayout layout(shown, font());
  layout.beginLayout();
  QStringList lines;
  while (static_cast<int>(lines.size()) < most) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(room.width());
    const bool last = static_cast<int>(lines.size()) == most - 1;
    // The last line that fits takes the rest of the text, cut short.
    const QString words = last ? shown.mid(line.textStart())
                               : shown.mid(line.textStart(), line.textLength());
    // simplified() turns the separators left in the last line's rest into spaces, so that it is
    // elided as a single line.
    lines << metrics.elidedText(words.simplified(), Qt::ElideRight,
                                room.width());
  }
  layout.endLayout();
  // Centres the lines: two of 20 in a height of 50 start 5 below the top.
  int y = room.top() + (room.height() - static_cast<int>(lines.size()) *
                                            metrics.lineSpacing()) /
                           2;
  for (const QString& line : lines) {
    painter.drawText(room.left(), y + metrics.ascent(), line);
    y += metrics.lineSpacing();
  }
}

}  // namespace varnock
