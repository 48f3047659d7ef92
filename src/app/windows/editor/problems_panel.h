#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace varnock {

class DiagnosticsMarker;
class ProgramEditor;

/// The Problems list under the editor (object name "Problems"): a title
/// counting the errors and warnings, and one row a finding, "Line 4: ..."
/// (list "ProblemList"). Clicking a row puts the caret at the spot. Without
/// findings only the title shows, and the panel is no taller than it.
class ProblemsPanel : public QWidget {
  Q_OBJECT

 public:
  /// marker and editor must outlive the panel.
  ProblemsPanel(DiagnosticsMarker* marker, ProgramEditor* editor,
                QWidget* parent = nullptr);

  /// The text of the title ("Problems: 1 error, 2 warnings").
  QString Title() const;
  /// The title and, with findings, about five rows of the list.
  QSize sizeHint() const override;
  /// Shows the title, the rows and their marks scale times their usual
  /// size.
  void SetTextScale(double scale);

 signals:
  /// Findings came where there were none: the rows are shown.
  void RowsShown();

 private:
  void Refill();
  void GoToRow(int row);

  DiagnosticsMarker* marker_;
  ProgramEditor* editor_;
  QLabel* title_ = nullptr;
  QListWidget* list_ = nullptr;
  QStringList shown_rows_;
  /// The side of a row's mark, pixels.
  int icon_size_;
};

}  // namespace varnock
