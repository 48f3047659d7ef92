/*
 * Breaks text into rows and sets them down page after page. Write wraps its text and asks Take for
 * each row; Take turns the page when a row does not fit, and each new page gets its header before
 * anything else. The pen's height y_ ties these together: it moves down with each piece and goes
 * back to top_ under a header.
 */
#include "painting/paper_pen.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "base/translation.h"

namespace varnock {
namespace {

constexpr double kHeaderPoints = 8;
const QColor kHeaderColor(90, 90, 90);

}  // namespace

QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics,
                         double width) {
  QStringList lines;
  QString line;
  // Blanks at the front, or two in a row, are kept as written.
  bool first_word = true;
  const auto fits = [&](QStringView s) {
    return metrics.horizontalAdvance(s.toString()) <= width;
  };
  // Splitting at single blanks gives an empty word for each extra one, and joining puts them back.
  // Empty text gives one empty word, and so one empty row.
  for (const QString& word : text.split(' ')) {
    const QString longer = first_word ? word : line + ' ' + word;
    first_word = false;
    if (fits(longer)) {
      line = longer;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    // A word too long for a line is cut where the line ends, found by
    // doubling and halving from its front, so that a word of a megabyte
    // takes as long as its lines and not their square.
    qsizetype from = 0;
    for (;;) {
      const QStringView rest = QStringView(word).mid(from);
      // One character is taken unmeasured, so that a row narrower than it still moves the cut on.
      qsizetype fitting = 1;
      qsizetype too_long = 2;
      // With 10 characters and room for 5, doubling finds that 4 fit and 8 do not; halving tries
      // 6, then 5, and cuts after 5.
      while (too_long <= rest.size() && fits(rest.left(too_long))) {
        fitting = too_long;
        too_long *= 2;
      }
      if (too_long > rest.size()) {
        if (fits(rest)) break;
        too_long = rest.size();
      }
      while (too_long - fitting > 1) {
        const qsizetype middle = (fitting + too_long) / 2;
        (fits(rest.left(middle)) ? fitting : too_long) = middle;
      }
      lines << rest.left(fitting).toString();
      from += fitting;
    }
    // The tail stays open, so that the next word can join it.
    line = word.mid(from);
  }
  lines << line;
  return lines;
}

PaperPen::PaperPen(QPainter& painter, QPagedPaintDevice& device, QString header)
    : painter_(painter),
      device_(device),
      header_(std::move(header)),
      page_(0, 0, device.width(), device.height()) {
  WriteHeader();
}

double PaperPen::Points(double points) const {
  return points * device_.logicalDpiY() / 72.0;
}

QRectF PaperPen::Write(const QString& text, const QFont& font, double indent,
                       const QColor& color) {
  painter_.setFont(font);
  painter_.setPen(color);
  const QFontMetricsF metrics(font, &device_);
  QRectF first;
  for (const QString& line :
       WrappedLines(text, metrics, page_.width() - indent)) {
    const QRectF row = Take(metrics.lineSpacing());
    if (first.isNull()) first = row;
    // Take may have written a header, which leaves its own font and pen.
    painter_.setFont(font);
    painter_.setPen(color);
    painter_.drawText(
        QPointF(row.left() + indent, row.top() + metrics.ascent()), line);
  }
  return first;
}

void PaperPen::Skip(double points) {
  // Blank room stops at the page's end and is not carried over to the next.
  y_ = std::min(page_.bottom(), y_ + Points(points));
}

QRectF PaperPen::Take(double height) {
  // A piece taller than a page is placed at the top all the same, as turning again would only
  // leave an empty page.
  if (height > room() && !at_top()) NewPage();
  const QRectF taken(page_.left(), y_, page_.width(), height);
  y_ += height;
  return taken;
}

void PaperPen::NewPage() {
  device_.newPage();
  ++page_number_;
  WriteHeader();
}

void PaperPen::WriteHeader() {
  QFont font = painter_.font();
  font.setPointSizeF(kHeaderPoints);
  font.setBold(false);
  font.setItalic(false);
  painter_.setFont(font);
  painter_.setPen(kHeaderColor);
  const QFontMetricsF metrics(font, &device_);
  const QRectF line(page_.left(), page_.top(), page_.width(),
                    metrics.lineSpacing());
  painter_.drawText(
      line, Qt::AlignLeft | Qt::AlignVCenter,
      metrics.elidedText(header_, Qt::ElideMiddle, page_.width() * 0.75));
  painter_.drawText(
      line, Qt::AlignRight | Qt::AlignVCenter,
      QString::fromStdString(FillTemplate(Translate("Paper", "page {0}"),
                                          {std::to_string(page_number_)})));
  painter_.drawLine(line.bottomLeft(), line.bottomRight());
  top_ = line.bottom() + Points(10);
  // Set to exactly top_, as at_top compares the two for equality.
  y_ = top_;
}

}  // namespace varnock
