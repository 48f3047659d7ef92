#include "windows/arena/view_camera.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "simulation/floor_units.h"
#include "windows/arena/top_view.h"
#include "windows/common/command_action.h"

namespace varnock {
namespace {

// Part of the view left free around a fitted rectangle, on each side.
constexpr double kFitMargin = 0.03;
// While following, the car stays this part of the view's shorter side
// away from its edges.
constexpr double kFollowMargin = 0.2;
// Not following, the car's centre stays this far inside the view, world
// units: its picture and its bumper bars, however it is turned, are in
// sight. At most a quarter of a very small view's shorter side.
constexpr double kCarReach = 1.6;

bool IsFitKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_0 &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

}  // namespace

QRectF WallBounds(const std::vector<WallBox>& walls) {
  QRectF bounds;
  for (const WallBox& wall : walls) {
    if (!std::isfinite(wall.x) || !std::isfinite(wall.y) ||
        !std::isfinite(wall.width) || !std::isfinite(wall.angle)) {
      continue;
    }
    const WallEnds ends = WallEndPoints(wall);
    const double half = kWallThickness / 2;
    const QRectF box = QRectF(QPointF(std::min(ends.first.x, ends.second.x),
                                      std::min(ends.first.y, ends.second.y)),
                              QPointF(std::max(ends.first.x, ends.second.x),
                                      std::max(ends.first.y, ends.second.y)))
                           .adjusted(-half, -half, half, half);
    bounds = bounds.isNull() ? box : bounds.united(box);
  }
  return bounds;
}

QRectF ArenaBounds(const std::vector<WallBox>& walls) {
  const QRectF floor(-kFloorHalfSize, -kFloorHalfSize, 2 * kFloorHalfSize,
                     2 * kFloorHalfSize);
  const QRectF bounds = WallBounds(walls);
  return bounds.isNull() ? floor : floor.united(bounds);
}

void FitView(TopView& view, const QRectF& world) {
  const double width = std::max(1, view.width());
  const double height = std::max(1, view.height());
  const double spread = 1 + 2 * kFitMargin;
  // World units per pixel that show the whole rectangle both ways.
  const double unit = std::max(world.width() * spread / width,
                               world.height() * spread / height);
  const double longer = std::max(width, height);
  const double zoom = unit > 0 ? 20.0 / (unit * longer) : kMaxZoomFactor;
  view.SetZoomFactor(std::clamp(zoom, kMinZoomFactor, kMaxZoomFactor));
  view.SetCamera(world.center());
}

ViewCamera::ViewCamera(TopView* view, QObject* parent)
    : QObject(parent), view_(view) {
  fit_action_ = NewCommandAction(
      "ActionFitArena", tr("Fit arena"), "Ctrl+Shift+A",
      tr("Show the whole floor and every wall (Ctrl+0 in the arena)"), this);
  follow_action_ =
      NewCommandAction("ActionFollowCar", tr("Follow car"), "Ctrl+Shift+F",
                       tr("Keep the car in sight as it drives"), this);
  follow_action_->setCheckable(true);
  centre_action_ =
      NewCommandAction("ActionCentreOnCar", tr("Centre on car"), "Ctrl+Shift+C",
                       tr("Put the car in the middle of the view"), this);
  connect(fit_action_, &QAction::triggered, this, &ViewCamera::FitArena);
  connect(centre_action_, &QAction::triggered, this, &ViewCamera::CentreOnCar);
  connect(follow_action_, &QAction::toggled, this, &ViewCamera::FollowCar);
  connect(view_, &TopView::CarMoved, this, &ViewCamera::FollowCar);
  // Dragging the floor takes the camera out of the car's hands.
  connect(view_, &TopView::Panned, this, [this] {
    SetFollowing(false);
    PupilMoved();
  });
  connect(view_, &TopView::Zoomed, this, &ViewCamera::PupilMoved);
  for (QAction* command : {fit_action_, follow_action_, centre_action_}) {
    connect(command, &QAction::triggered, this,
            [this] { moved_by_pupil_ = false; });
  }
  connect(view_, &TopView::ZoomChanged, this, [this] {
    if (!fitting_) fitted_ = false;
  });
  view_->installEventFilter(this);
}

bool ViewCamera::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return QObject::eventFilter(watched, event);
  // A fitted arena stays whole when the view changes its size (the
  // inspector opening beside it, the window resized).
  if (event->type() == QEvent::Resize && fitted_) FitArena();
  // Ctrl+0 resets what has the focus: here the view, whose usual size is
  // the fitted arena. The view takes the key before the window's shortcut.
  const bool key = event->type() == QEvent::ShortcutOverride ||
                   event->type() == QEvent::KeyPress;
  if (key && IsFitKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    if (event->type() == QEvent::KeyPress) fit_action_->trigger();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::vector<WallBox> ViewCamera::ViewWalls() const {
  std::vector<WallBox> walls;
  for (const ViewWall& wall : view_->walls()) walls.push_back(wall.box);
  return walls;
}

void ViewCamera::FitArena() {
  fitting_ = true;
  FitView(*view_, fit_region_ ? fit_region_() : ArenaBounds(ViewWalls()));
  fitting_ = false;
  fitted_ = true;
}

void ViewCamera::PupilMoved() {
  fitted_ = false;
  moved_by_pupil_ = true;
}

void ViewCamera::CentreOnCar() {
  if (const auto& car = view_->car()) {
    view_->SetCamera({car->x, car->z});
    fitted_ = false;
  }
}

bool ViewCamera::following() const { return follow_action_->isChecked(); }

void ViewCamera::SetFollowing(bool on) { follow_action_->setChecked(on); }

void ViewCamera::ShowNewWalls() {
  const QRectF walls = WallBounds(ViewWalls());
  if (walls.isNull()) return;
  if (!view_->VisibleWorld().contains(walls)) FitArena();
}

void ViewCamera::FollowCar() {
  const auto& car = view_->car();
  if (!car || (!following() && moved_by_pupil_)) return;
  const double shorter = std::min(view_->width(), view_->height());
  const double margin =
      following() ? kFollowMargin * shorter
                  : std::min(kCarReach / view_->UnitsPerPixel(), shorter / 4);
  const QRectF inner =
      QRectF(view_->rect()).adjusted(margin, margin, -margin, -margin);
  const QPointF at = view_->WorldToView(car->x, car->z);
  const QPointF kept(std::clamp(at.x(), inner.left(), inner.right()),
                     std::clamp(at.y(), inner.top(), inner.bottom()));
  if (kept == at) return;
  fitted_ = false;
  view_->SetCamera(view_->camera() + (at - kept) * view_->UnitsPerPixel());
}

}  // namespace varnock
