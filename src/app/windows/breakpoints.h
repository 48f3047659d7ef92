#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <set>

namespace varnock {

class ProgramEditor;

/// The breakpoints of the program editor: a click in the gutter sets or
/// removes one beside a line (a red dot), and a run pauses before it
/// executes a line that has one. A run goes by the lines as they stood at
/// Run: once the text is edited during the run, later clicks count from the
/// next Run on.
class Breakpoints : public QObject {
  Q_OBJECT

 public:
  /// editor must outlive the breakpoints.
  explicit Breakpoints(ProgramEditor* editor, QObject* parent = nullptr);

  /// Sets or removes the breakpoint beside an editor line (0-based).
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<int> MarkedLines() const;

  ProgramEditor* editor_;
  std::set<int> run_rows_;
  bool follow_editor_ = true;
};

}  // namespace varnock
