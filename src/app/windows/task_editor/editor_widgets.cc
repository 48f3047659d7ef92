/*
 * Stateless helpers for the editor's panes: they build buttons and lists with object and
 * accessible names, refresh a list's rows, and work out the area a sketch covers.
 */
#include "windows/task_editor/editor_widgets.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace varnock {
namespace {

// Room round the starts and zones when the view fits them, in units.
constexpr double kFitMargin = 1.5;

}  // namespace

QPushButton* NewButton(const char* name, const QString& caption,
                       const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAccessibleName(caption);
  button->setAutoDefault(false);
  return button;
}

QListWidget* NewList(const char* name, const QString& label, const QString& use,
                     QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(label);
  list->setAccessibleDescription(use);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

void ShowRows(QListWidget* list, const QStringList& texts, int row) {
  QStringList now;
  for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
  // Blocks the signals of clear() and setCurrentRow(), so refreshing does not look like a choice
  // by the user. Unchanged rows are not rebuilt, and a row of -1 leaves none chosen.
  const QSignalBlocker blocker(list);
  if (now != texts) {
    list->clear();
    list->addItems(texts);
  }
  list->setCurrentRow(row);
}

// Returns a null rectangle when the sketch has no starts and no zones without a fault.
QRectF SketchBounds(const TaskSketch& sketch) {
  QRectF bounds;
  const auto add = [&bounds](double x, double y, double reach) {
    const QRectF around(x - reach, y - reach, 2 * reach, 2 * reach);
    bounds = bounds.isNull() ? around : bounds.united(around);
  };
  for (const EditorStart& start : sketch.starts) {
    add(start.pose.at.x, start.pose.at.y, kFitMargin);
  }
  for (const EditorZone& zone : sketch.zones) {
    if (!zone.fault.empty()) continue;
    const Zone& z = zone.zone;
    // A circle at (10, 5) of radius 2 reaches 3.5 each way, so x runs from 6.5 to 13.5. Other
    // zones add both corners, in whichever order they were given.
    add(z.first.x, z.first.y, kFitMargin + (z.circle ? z.radius : 0));
    if (!z.circle) add(z.second.x, z.second.y, kFitMargin);
  }
  return bounds;
}

}  // namespace varnock
