/*
 * Keeps breakpoints as markers on editor lines and, apart from them, the set run_rows_ that
 * PausesBefore answers from. StartRun copies the markers into the set, and Toggle and ClearAll
 * keep it up to date until KeepRunRows cuts the link; the set then stays fixed until the next
 * StartRun. Rows and lines share one 0-based numbering.
 */
#include "windows/editor/breakpoints.h"

#include <QEvent>

#include "interpreter/program_table.h"
#include "windows/editor/editor_gutter.h"
#include "windows/editor/program_editor.h"

namespace varnock {

Breakpoints::Breakpoints(ProgramEditor* editor, QObject* parent)
    : QObject(parent), editor_(editor) {
  connect(editor_, &ProgramEditor::GutterClicked, this, &Breakpoints::Toggle);
  editor_->viewport()->installEventFilter(this);
}

bool Breakpoints::IsSet(int line) const {
  // markersAtLine returns a bit mask of the line's markers, of which breakpoints are one bit.
  return (editor_->markersAtLine(line) & MarkerBit(kBreakpointMarker)) != 0;
}

void Breakpoints::Toggle(int clicked) {
  if (clicked < 0 || clicked >= editor_->lines()) return;
  const int line = ProgramLineFrom(clicked);
  if (line < 0) {
    emit Message(tr("Text line %1 is not a program line, and none "
                    "follows it: no breakpoint is set.")
                     .arg(clicked + 1));
    return;
  }
  // Sent before the marker changes, so IsSet still tells the old state: set now means it is about
  // to be removed.
  if (line != clicked) {
    emit Message(tr("Text line %1 is not a program line: the breakpoint "
                    "is %2 text line %3, the next program line.")
                     .arg(clicked + 1)
                     .arg(IsSet(line) ? tr("removed from") : tr("set on"))
                     .arg(line + 1));
  }
  if (IsSet(line)) {
    editor_->markerDelete(line, kBreakpointMarker);
  } else {
    editor_->markerAdd(line, kBreakpointMarker);
  }
  // Not copied after an edit, when line numbers may no longer match the running program's rows.
  if (follow_editor_) run_rows_ = MarkedLines();
}

void Breakpoints::ClearAll() {
  editor_->markerDeleteAll(kBreakpointMarker);
  if (follow_editor_) run_rows_.clear();
}

void Breakpoints::StartRun() {
  follow_editor_ = true;
  run_rows_ = MarkedLines();
}

int Breakpoints::ProgramLineFrom(int line) const {
  for (; line < editor_->lines(); ++line) {
    // The editor's line text includes its line ending, which is cut before parsing.
    QString text = editor_->text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
    if (ParseProgramLine(text.toStdString()).code == LineCheck::kAccepted) {
      return line;
    }
  }
  return -1;
}

std::set<int> Breakpoints::MarkedLines() const {
  std::set<int> lines;
  // Searching from line + 1 moves past the last hit; -1 ends the loop.
  for (int line = editor_->markerFindNext(0, MarkerBit(kBreakpointMarker));
       line >= 0;
       line = editor_->markerFindNext(line + 1, MarkerBit(kBreakpointMarker))) {
    lines.insert(line);
  }
  return lines;
}

QString Breakpoints::ToolTipAt(QPoint point) const {
  if (editor_->MarginAt(point.x()) != kBreakpointMargin) return {};
  const int line = editor_->LineAtY(point.y());
  if (line < 0) return {};
  return IsSet(line)
             ? tr("Breakpoint: the run pauses before this line. Click "
                  "to remove it (F9 at the caret's line, Ctrl+Shift+F9 "
                  "removes all).")
             : tr("Click to set a breakpoint: the run will pause before "
                  "this line (F9 at the caret's line).");
}

bool Breakpoints::eventFilter(QObject* watched, QEvent* event) {
  return ShowToolTip(watched, event,
                     [this](QPoint point) { return ToolTipAt(point); }) ||
         QObject::eventFilter(watched, event);
}

}  // namespace varnock
