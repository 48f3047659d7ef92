#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "check/diagnostics.h"

class QColor;
class QEvent;
class QObject;
class QsciScintilla;

namespace varnock {

/// The columns of the program editor's gutter, left to right.
enum EditorMargin : int {
  kLineNumberMargin = 0,
  kBreakpointMargin = 1,  ///< breakpoints and the running-line arrow
  kProblemMargin = 2,     ///< error and warning marks
};

/// The editor's markers (Scintilla marker numbers).
/// A marker with a higher number is drawn over one with a lower number.
enum EditorMarker : int {
  kRunningLineMarker = 1,  ///< the background of the running line
  kBreakpointMarker = 2,
  kRunningArrowMarker = 3,  ///< over a breakpoint's dot
  kErrorMarker = 4,
  kWarningMarker = 5,
};

/// The wavy underlines of the findings (Scintilla indicators).
enum EditorIndicator : int {
  kErrorIndicator = 8,
  kWarningIndicator = 9,
};

/// A marker's bit in a marker mask.
constexpr unsigned MarkerBit(int marker) { return 1u << marker; }

/// Gives the editor its symbol columns, markers and underline styles; every
/// column of the gutter answers a click.
void SetUpEditorGutter(QsciScintilla& editor);

/// The running line's ground for text on background, a light yellow as
/// on a light one.
void ShowEditorMarks(QsciScintilla& editor, const QColor& background);

/// Draws the gutter's marks and sizes its symbol columns for lines scale
/// times their usual height.
void ScaleEditorGutter(QsciScintilla& editor, double scale);

/// The mark of a finding of that severity, size pixels square: a white cross
/// on red for an error, a "!" on a yellow triangle for a warning.
QImage ProblemIcon(Severity severity, int size);

/// The marker of a finding of that severity.
int ProblemMarker(Severity severity);
/// The underline of a finding of that severity.
int ProblemIndicator(Severity severity);

/// The y, in the viewport, of the bottom of the editor's line at y.
int LineBottomAt(QsciScintilla& editor, int y);

/// Answers a tooltip event of the watched widget with text_at(the event's
/// point) when that is not empty, below the line pointed at when the widget
/// is an editor's viewport; returns whether it did (the event is then
/// handled). Other events are left alone, also while the widget is being
/// destroyed.
bool ShowToolTip(QObject* watched, QEvent* event,
                 const std::function<QString(QPoint)>& text_at);

}  // namespace varnock
