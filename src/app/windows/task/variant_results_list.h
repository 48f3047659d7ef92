#pragma once

#include <QListWidget>
#include <QString>
#include <QVector>

#include "windows/task/variant_check.h"

namespace varnock {

/// The results of checking a program on every variant of a task, a row a
/// variant: "✓ near — solved" in green, "✗ far — <problem>" in red.
class VariantResultsList : public QListWidget {
  Q_OBJECT

 public:
  /// Object name the window's tests find it by.
  static constexpr const char* kObjectName = "TaskVariantResults";

  explicit VariantResultsList(QWidget* parent = nullptr);

  /// Shows one row per variant; a row without a variant name is "the task".
  void ShowResults(const QVector<VariantCheckRow>& rows);
  /// Shows one grey row while a check runs.
  void ShowRunning();
  /// Shows why the check could not be made, in one red row.
  void ShowFailure(const QString& reason);

 signals:
  /// The variant of result row index (the order of ShowResults' rows) was
  /// clicked or activated (Enter, a double click); a single click may give
  /// it twice.
  void VariantChosen(int index);

 private:
  void Choose(QListWidgetItem* item);
};

}  // namespace varnock
