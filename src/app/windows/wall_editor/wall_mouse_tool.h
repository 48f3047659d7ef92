#pragma once

#include <QObject>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

#include "walls/wall_editor_model.h"

namespace varnock {

class TopView;
class WallEditHistory;

/// Spacing of the wall editor's grid, world units.
inline constexpr double kWallGridSpacing = 0.5;

/// The wall whose centre line passes within tolerance world units of point
/// (X, Z); of several, the nearest, and of equally near ones the last in
/// the list (drawn on top).
std::optional<std::size_t> WallAt(const std::vector<EditorWall>& walls,
                                  QPointF point, double tolerance);

/// The wall that has one end at fixed and the other at moved: its centre
/// between them, its length their distance, its angle counter-clockwise
/// from +X seen from above. moved_is_first tells which end of
/// WallEndPoints moved, so the wall keeps its direction of ends.
WallBox WallBetween(QPointF fixed, QPointF moved, bool moved_is_first);

/// A point moved to the nearest crossing of a grid of spacing.
QPointF SnapToGrid(QPointF point, double spacing);

/// Editing the walls with the left mouse button on the wall editor's view:
/// a click selects the wall under the pointer; a drag moves it; a drag of
/// one of the selected wall's end handles turns and stretches it about the
/// other end. With the grid on, the moved centre or end snaps to it. The
/// walls change through the model's number fields, which so follow and keep
/// their limits; each drag is one step of the history. The right button is
/// left to the view's panning.
class WallMouseTool : public QObject {
  Q_OBJECT

 public:
  /// view, model and history must outlive the tool.
  WallMouseTool(TopView* view, WallEditorModel& model, WallEditHistory& history,
                QObject* parent = nullptr);

  void SetGrid(bool on);
  bool grid() const { return grid_; }
  /// Shows the selected wall's end handles on the view.
  void ShowHandles();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Drag { kNone, kMove, kFirstEnd, kSecondEnd };

  void Press(QPointF pixel);
  void Move(QPointF pixel);
  void Release();
  // Sets the selected wall through the four number fields.
  void Place(const WallBox& box);
  QPointF Snapped(QPointF world) const;

  TopView* view_;
  WallEditorModel& model_;
  WallEditHistory& history_;
  bool grid_ = false;
  Drag drag_ = Drag::kNone;
  // The walls as the drag found them, and where it took hold.
  WallSetState before_;
  WallBox start_box_;
  QPointF grip_;
};

}  // namespace varnock
