#pragma once

#include <QByteArray>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QSplitter>

class QAction;
class QScrollArea;

namespace varnock {

/// The main window's row under the tool bar (object name "PanelMain"): the
/// arena view at the left, the edit column at the right, and between them
/// the panels docked beside the arena (the inspector, the task), each shown
/// and hidden by its checkable action. The view and the column are its
/// first two children; panels go between them.
class PanelDock : public QSplitter {
  Q_OBJECT

 public:
  /// A docked panel's width, in pixels, when it is first shown at the
  /// usual text size.
  static constexpr int kPanelWidth = 240;

  explicit PanelDock(QWidget* parent = nullptr);

  /// The edit column's width, in pixels, that Dock gives it; the view
  /// takes the rest of the window's width.
  void set_column_width(int pixels) { column_width_ = pixels; }
  /// Docks panel beside the arena view, hidden until the checkable action
  /// shows it; the window makes room for it.
  void Dock(QScrollArea* panel, QAction* shown_by);
  /// The panels' text is scale times its usual size: a panel is shown at
  /// least scale times kPanelWidth wide, and one shown now widens to it,
  /// taking the room from the arena view.
  void SetTextScale(double scale);

 signals:
  /// A docked panel was shown and has its room: what it shows is due now,
  /// not with the next frame, which may be long in coming while the window
  /// rests.
  void PanelShown(QScrollArea* panel);

 private:
  /// The window grows by a docked panel's width when it is shown, and
  /// taller when the panel's rows need it (as far as the screen allows), so
  /// that the arena keeps its size; it shrinks back when it is hidden.
  void MakeRoomForPanel(QScrollArea* panel, bool shown);
  /// What the window grows by to show panel, inside room (the screen's
  /// available part).
  QSize RoomFor(const QScrollArea& panel, const QRect& room) const;

  /// The width a panel is shown at, at least: kPanelWidth at the text's
  /// scale.
  int panel_width() const;

  int column_width_ = 0;
  /// The panels' text size, as a factor of the usual one.
  double text_scale_ = 1.0;
  // What the window grew by for each docked panel shown.
  QHash<QWidget*, QSize> grown_for_panel_;
};

/// Restores a splitter's state (QSplitter::saveState) unless it would leave
/// a shown pane with no room, as a damaged or odd state may.
void RestoreSplitterState(QSplitter* splitter, const QByteArray& state);

}  // namespace varnock
