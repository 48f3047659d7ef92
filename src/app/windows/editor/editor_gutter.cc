/*
 * Draws the marks of the program editor's gutter and places tooltips below the line they explain.
 * SetUpEditorGutter assigns markers to margins and fixes their styles, then calls ShowEditorMarks
 * for the running line's ground and ScaleEditorGutter for icons and widths. Those two can be
 * called again when the background or the text size changes, and replace just what they set. No
 * state is kept here: it lives in the QsciScintilla passed in. ShowToolTip works apart from the
 * set-up and asks LineBottomAt where the tip goes.
 */
#include "windows/editor/editor_gutter.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "windows/access/theme_colors.h"

namespace varnock {
namespace {

// Fits the 13-pixel lines of the editor's font at its usual size.
constexpr int kIconSize = 11;
// Pixels a symbol column is wider than its icon: an 11-pixel icon gets a column of 14.
constexpr int kSymbolMarginSpace = 3;
const QColor kErrorColor(0xD0, 0x20, 0x20);
const QColor kWarningColor(0xE8, 0xA0, 0x00);
const QColor kRunningLineBackground(0xFF, 0xE8, 0x80);
const QColor kRunningArrowColor(0xE0, 0x90, 0x00);

// The half-pixel inset keeps the 1-pixel outline, which is centred on the ellipse's edge, inside
// the image: at size 11 the edge runs from 0.5 to 10.5 and the outline from 0 to 11.
QImage BreakpointIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1));
  p.setBrush(QColor(0xE0, 0x10, 0x10));
  p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
  return image;
}

}  // namespace

// Strokes and distances are mostly fractions of the size, so the mark keeps its shape when the
// text is scaled.
QImage ProblemIcon(Severity severity, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  if (severity == Severity::kError) {
    p.setPen(Qt::NoPen);
    p.setBrush(kErrorColor);
    p.drawRoundedRect(QRectF(0, 0, s, s), s / 5, s / 5);
    p.setPen(QPen(Qt::white, s / 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
    p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
  } else {
    QPainterPath triangle;
    triangle.moveTo(s / 2, 0.5);
    triangle.lineTo(s - 0.5, s - 0.5);
    triangle.lineTo(0.5, s - 0.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
    p.setBrush(kWarningColor);
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s / 2, s * 0.38), QPointF(s / 2, s * 0.65));
    p.drawPoint(QPointF(s / 2, s * 0.82));
  }
  return image;
}

// Anything but kError counts as a warning, here as in ProblemIcon and ProblemIndicator; the three
// must agree, or a finding's mark and underline would differ.
int ProblemMarker(Severity severity) {
  return severity == Severity::kError ? kErrorMarker : kWarningMarker;
}

int ProblemIndicator(Severity severity) {
  return severity == Severity::kError ? kErrorIndicator : kWarningIndicator;
}

void SetUpEditorGutter(QsciScintilla& editor) {
  editor.setMarginType(kBreakpointMargin, QsciScintilla::SymbolMargin);
  // A margin draws just the markers in its mask: bits 2 and 3 here (4 | 8 = 12), bits 4 and 5 for
  // the problems (16 | 32 = 48). kRunningLineMarker is in neither, because Scintilla colours the
  // line's text background for a marker that no visible margin shows.
  editor.setMarginMarkerMask(kBreakpointMargin,
                             static_cast<int>(MarkerBit(kBreakpointMarker) |
                                              MarkerBit(kRunningArrowMarker)));
  editor.setMarginType(kProblemMargin, QsciScintilla::SymbolMargin);
  editor.setMarginMarkerMask(
      kProblemMargin,
      static_cast<int>(MarkerBit(kErrorMarker) | MarkerBit(kWarningMarker)));
  // Clicking anywhere in the gutter toggles a breakpoint, the line numbers
  // included: pupils aim at the number.
  for (int margin = kLineNumberMargin; margin <= kProblemMargin; ++margin) {
    editor.setMarginSensitivity(margin, true);
  }
  // The remaining margins get no width, so they take no room from the text.
  for (int margin = kProblemMargin + 1; margin < editor.margins(); ++margin) {
    editor.setMarginWidth(margin, 0);
  }

  editor.markerDefine(QsciScintilla::Background, kRunningLineMarker);
  ShowEditorMarks(editor, Qt::white);
  editor.markerDefine(QsciScintilla::RightArrow, kRunningArrowMarker);
  editor.setMarkerBackgroundColor(kRunningArrowColor, kRunningArrowMarker);
  editor.setMarkerForegroundColor(QColor(0x60, 0x40, 0x00),
                                  kRunningArrowMarker);
  // Defines the three icon markers and the column widths, which the lines above leave out.
  ScaleEditorGutter(editor, 1.0);

  editor.indicatorDefine(QsciScintilla::SquiggleIndicator, kErrorIndicator);
  editor.setIndicatorForegroundColor(kErrorColor, kErrorIndicator);
  editor.indicatorDefine(QsciScintilla::SquiggleIndicator, kWarningIndicator);
  editor.setIndicatorForegroundColor(kWarningColor, kWarningIndicator);
}

void ShowEditorMarks(QsciScintilla& editor, const QColor& background) {
  editor.setMarkerBackgroundColor(
      MarkGround(kRunningLineBackground, background), kRunningLineMarker);
}

// The icon's side is cut to whole pixels and does not go below kIconSize: scale 1.5 gives 16.5, so
// 16 with columns of 19, while scale 0.5 still gives 11 and 14.
void ScaleEditorGutter(QsciScintilla& editor, double scale) {
  const int icon = std::max(kIconSize, static_cast<int>(kIconSize * scale));
  editor.setMarginWidth(kBreakpointMargin, icon + kSymbolMarginSpace);
  editor.setMarginWidth(kProblemMargin, icon + kSymbolMarginSpace);
  // Marks already set keep their lines: a marker is redrawn by its number.
  editor.markerDefine(BreakpointIcon(icon), kBreakpointMarker);
  editor.markerDefine(ProblemIcon(Severity::kError, icon), kErrorMarker);
  editor.markerDefine(ProblemIcon(Severity::kWarning, icon), kWarningMarker);
}

// Goes from the point to a text position, to its line, and back to the y of that line's start, so
// any y within a line gives the same result: a line with its top at 26 and a height of 13 gives
// 39. Below the last line Scintilla picks the nearest position, so that line counts.
int LineBottomAt(QsciScintilla& sci, int y) {
  const long position = sci.SendScintilla(
      QsciScintillaBase::SCI_POSITIONFROMPOINT, 0ul, static_cast<long>(y));
  const auto line = static_cast<unsigned long>(
      sci.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                        static_cast<unsigned long>(position)));
  const long top = sci.SendScintilla(
      QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul,
      sci.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  return static_cast<int>(top) + sci.textHeight(static_cast<int>(line));
}

bool ShowToolTip(QObject* watched, QEvent* event,
                 const std::function<QString(QPoint)>& text_at) {
  // The type is tested first because the cast to QHelpEvent below holds for tooltip events alone.
  if (event->type() != QEvent::ToolTip) return false;
  // The cast gives null once the watched object is no longer a whole QWidget, as late in its
  // destruction.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  const QString text = text_at(help->pos());
  if (text.isEmpty()) return false;
  // From the bottom of the line pointed at (the tip goes a little below
  // the point it is given), so that it never hides the line it explains.
  QPoint at = help->pos();
  // An editor's viewport has the editor as its parent; for other widgets the tip stays at the
  // pointer.
  if (auto* editor = qobject_cast<QsciScintilla*>(widget->parent())) {
    at.setY(LineBottomAt(*editor, at.y()));
  }
  QToolTip::showText(widget->mapToGlobal(at), text, widget);
  return true;
}

}  // namespace varnock
