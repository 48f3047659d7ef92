#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>

#include "tasks/task_editor_model.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace varnock {

/// A text of the model as Qt's.
inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

/// A button of the editor's panes, its caption its accessible name, that
/// Enter in a field never presses.
QPushButton* NewButton(const char* name, const QString& caption,
                       const QString& tip, QWidget* parent);

/// A list of the editor's panes in which one row is chosen at a time;
/// use says what it holds, as assistive technology says it.
QListWidget* NewList(const char* name, const QString& label, const QString& use,
                     QWidget* parent);

/// Shows texts in a list unless it holds them already, choosing row,
/// without the list saying it changed.
void ShowRows(QListWidget* list, const QStringList& texts, int row);

/// The starts and zones of the task with room round them, in units: what
/// the view fits.
QRectF SketchBounds(const TaskSketch& sketch);

}  // namespace varnock
