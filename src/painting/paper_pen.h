#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;

namespace varnock {

/// The rows text makes at width pixels in the font of metrics: its words
/// where they fit, a word longer than a row cut where the row ends, and
/// blanks at the front or two in a row kept as written.
QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics,
                         double width);

/// Writes down the pages of a paged device, top to bottom, starting a new
/// page where the next piece does not fit; every page carries header on
/// its left and its number on its right, above a thin rule.
class PaperPen {
 public:
  /// painter must be active on device; both outlive the pen.
  PaperPen(QPainter& painter, QPagedPaintDevice& device, QString header);

  /// A length of points (1/72 inch) in the device's pixels.
  double Points(double points) const;
  /// The writable width of a page, in the device's pixels.
  double width() const { return page_.width(); }
  /// Pixels left below the pen on this page.
  double room() const { return page_.bottom() - y_; }
  /// Whether the pen stands at the top of a page, with nothing written.
  bool at_top() const { return y_ == top_; }

  /// Writes text in font and color, wrapped at words (and inside a word
  /// longer than the line), indent pixels from the left; what does not fit
  /// on the page goes on the next. Returns the first row it wrote in.
  QRectF Write(const QString& text, const QFont& font, double indent = 0,
               const QColor& color = Qt::black);
  /// Leaves points of blank room.
  void Skip(double points);
  /// A rectangle of the page's width and height pixels below the pen, on a
  /// new page when this one has no room; the pen goes below it.
  QRectF Take(double height);
  /// Starts the next page.
  void NewPage();

 private:
  void WriteHeader();

  QPainter& painter_;
  QPagedPaintDevice& device_;
  QString header_;
  QRectF page_;
  /// Where the writing starts on every page, below the header, in pixels.
  double top_ = 0;
  double y_ = 0;
  int page_number_ = 1;
};

}  // namespace varnock
