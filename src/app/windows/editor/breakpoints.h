#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <set>

namespace varnock {

class ProgramEditor;

/// The breakpoints of the program editor: a click in the gutter sets or
/// removes one beside a program line (a red dot), and a run pauses before it
/// executes a line that has one. A click beside a line that is no program
/// line (a comment, a blank or a rejected line) acts on the next program
/// line, and says so; with none after it, nothing is set. A run goes by the
/// lines as they stood at Run: once the text is edited during the run, later
/// clicks count from the next Run on.
class Breakpoints : public QObject {
  Q_OBJECT

 public:
  /// editor must outlive the breakpoints.
  explicit Breakpoints(ProgramEditor* editor, QObject* parent = nullptr);

  /// Sets or removes the breakpoint beside an editor line (0-based), or
  /// beside the next program line when it is none.
  void Toggle(int line);
  /// Removes every breakpoint.
  void ClearAll();
  /// Whether the editor shows a breakpoint beside the line.
  bool IsSet(int line) const;

  /// A run starts: it pauses before the rows of the lines marked now.
  void StartRun();
  /// The text was edited during the run: the marks no longer name its rows.
  void KeepRunRows() { follow_editor_ = false; }
  /// Whether the run pauses before the statement of a program table row.
  bool PausesBefore(int row) const { return run_rows_.contains(row); }

  /// The tooltip of the breakpoint column at a point of the editor's
  /// viewport; empty elsewhere.
  QString ToolTipAt(QPoint point) const;

 signals:
  /// Words for the message pane: where a breakpoint went instead, or why
  /// none was set.
  void Message(const QString& line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<int> MarkedLines() const;
  /// The first editor line from line on that is a program line; -1 when
  /// there is none.
  int ProgramLineFrom(int line) const;

  ProgramEditor* editor_;
  std::set<int> run_rows_;
  bool follow_editor_ = true;
};

}  // namespace varnock
