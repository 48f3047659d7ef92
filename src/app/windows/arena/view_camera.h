#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "walls/wall_geometry.h"

class QAction;

namespace varnock {

class TopView;

/// The smallest world rectangle (X across, Z down) holding every wall's
/// box; a null rectangle when there are none.
QRectF WallBounds(const std::vector<WallBox>& walls);

/// The floor and every wall, as a world rectangle.
QRectF ArenaBounds(const std::vector<WallBox>& walls);

/// Centres view on world and zooms it so that all of world shows, with a
/// small margin.
void FitView(TopView& view, const QRectF& world);

/// The commands that move an arena view's camera and nothing else: "Fit
/// arena", "Follow car" and "Centre on car". While the view has the focus,
/// Ctrl+0 fits the arena too (elsewhere it is the text size's). While
/// following, every new place of the car that comes near the view's edge moves
/// the view just enough to keep the car well inside it. Not following, the view
/// still keeps the whole car in sight when it drives out of view, until the
/// pupil drags the floor or turns the wheel; a camera command gives the
/// view back to the car. A fitted arena is fitted again when the view
/// changes its size, until the camera moves otherwise.
class ViewCamera : public QObject {
  Q_OBJECT

 public:
  /// The view must outlive this object.
  explicit ViewCamera(TopView* view, QObject* parent = nullptr);

  /// "Fit arena" (Ctrl+Shift+A, and Ctrl+0 in the view): the floor and
  /// every wall in view.
  QAction* fit_action() const { return fit_action_; }
  /// "Follow car" (Ctrl+Shift+F), on or off.
  QAction* follow_action() const { return follow_action_; }
  /// "Centre on car" (Ctrl+Shift+C).
  QAction* centre_action() const { return centre_action_; }

  /// Fits what Fit arena shows: the part the fit region gives, else the
  /// floor and every wall.
  void FitArena();
  /// What Fit arena shows from now on, as a world rectangle (X across, Z
  /// down); none for the floor and every wall. A task gives its own part.
  void set_fit_region(std::function<QRectF()> region) {
    fit_region_ = std::move(region);
  }
  void CentreOnCar();
  bool following() const;
  void SetFollowing(bool on);
  /// New walls are in the view: fits the arena when any of them lies
  /// outside what the view shows.
  void ShowNewWalls();
  /// Whether the view shows the arena as Fit arena left it.
  bool fitted() const { return fitted_; }
  /// Whether the pupil moved the view since the last camera command, so
  /// that it no longer keeps the car in sight by itself.
  bool moved_by_pupil() const { return moved_by_pupil_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keeps the car inside the view's inner part while following, and the
  // whole car inside the view while the pupil has not moved it.
  void FollowCar();
  // The pupil moved the floor or zoomed, by the mouse or the keys.
  void PupilMoved();
  std::vector<WallBox> ViewWalls() const;

  TopView* view_;
  QAction* fit_action_;
  QAction* follow_action_;
  QAction* centre_action_;
  bool fitting_ = false;
  bool fitted_ = false;
  bool moved_by_pupil_ = false;
  std::function<QRectF()> fit_region_;
};

}  // namespace varnock
