/*
 * Turns left-button events on the view into edits of the model's selected wall. A press picks an
 * end handle or a wall body and stores the starting box, the grip point and the model's state.
 * Each move then computes a whole new box from those stored values and writes it through the
 * model's fields, and the release hands the stored state to the history as one step. The free
 * functions hold the geometry, in world units, while the handles are tested in pixels.
 */
#include "windows/wall_editor/wall_mouse_tool.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "windows/arena/top_view.h"
#include "windows/common/left_button_drag.h"
#include "windows/wall_editor/wall_edit_history.h"

namespace varnock {
namespace {

// How far from a wall or a handle a click still takes it, in pixels.
constexpr double kGripPixels = 6;

QPointF ToPoint(const FloorPoint& p) { return {p.x, p.y}; }

// Projects p onto the line through a and b and clamps the result to the segment, so a point beyond
// an end is measured to that end. With a = (0,0), b = (4,0) and p = (7,4), t is cut from 1.75 to 1
// and the distance is 5. A segment of no length counts as the point a.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t =
      length2 > 0
          ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0)
          : 0.0;
  return QLineF(p, a + t * ab).length();
}

}  // namespace

std::optional<std::size_t> WallAt(const std::vector<EditorWall>& walls,
                                  QPointF point, double tolerance) {
  std::optional<std::size_t> found;
  double nearest = tolerance;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const WallEnds ends = WallEndPoints(walls[i].box);
    const double distance =
        DistanceToSegment(point, ToPoint(ends.first), ToPoint(ends.second));
    // Accepting equality makes the tolerance inclusive and lets a later wall win a tie.
    if (std::isfinite(distance) && distance <= nearest) {
      nearest = distance;
      found = i;
    }
  }
  return found;
}

WallBox WallBetween(QPointF fixed, QPointF moved, bool moved_is_first) {
  const QPointF centre = (fixed + moved) / 2;
  // The first end lies at +(cos a, -sin a) from the centre.
  const QPointF along = moved_is_first ? moved - fixed : fixed - moved;
  // The sign of y is flipped because the angle grows towards -y. With fixed (0,0), moved (0,-2)
  // and moved_is_first, along is (0,-2) and the angle is 90.
  const double angle =
      std::atan2(-along.y(), along.x()) * 180.0 / std::numbers::pi;
  return {centre.x(), centre.y(), QLineF(fixed, moved).length(), angle};
}

// The spacing must not be zero, as it is a divisor. With 0.5, 1.3 becomes 2.6, rounds to 3 and
// gives 1.5; exact halves round away from zero.
QPointF SnapToGrid(QPointF point, double spacing) {
  return {std::round(point.x() / spacing) * spacing,
          std::round(point.y() / spacing) * spacing};
}

WallMouseTool::WallMouseTool(TopView* view, WallEditorModel& model,
                             WallEditHistory& history, QObject* parent)
    : QObject(parent), view_(view), model_(model), history_(history) {
  view_->installEventFilter(this);
}

void WallMouseTool::SetGrid(bool on) {
  grid_ = on;
  view_->SetGrid(on ? kWallGridSpacing : 0);
}

void WallMouseTool::ShowHandles() {
  std::vector<QPointF> handles;
  if (const std::optional<std::size_t> selected = model_.selected()) {
    const WallEnds ends = WallEndPoints(model_.walls()[*selected].box);
    handles = {ToPoint(ends.first), ToPoint(ends.second)};
  }
  // With nothing selected the list is empty, which replaces handles set earlier.
  view_->SetHandles(std::move(handles));
}

bool WallMouseTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  return RouteLeftButton(
      *event, drag_ != Drag::kNone,
      {[this](QPointF pixel) { Press(pixel); },
       [this](QPointF pixel) { Move(pixel); }, [this] { Release(); }});
}

void WallMouseTool::Press(QPointF pixel) {
  view_->setFocus(Qt::MouseFocusReason);
  const QPointF world = view_->ViewToWorld(pixel);
  drag_ = Drag::kNone;
  // The selected wall's handles come first: they lie on its ends.
  if (const std::optional<std::size_t> selected = model_.selected()) {
    const WallEnds ends = WallEndPoints(model_.walls()[*selected].box);
    const auto near = [&](const FloorPoint& end) {
      return QLineF(pixel, view_->WorldToView(end.x, end.y)).length() <=
             TopView::kHandleRadius + 1;
    };
    if (near(ends.first)) drag_ = Drag::kFirstEnd;
    // When a short wall has both handles within reach, the second end wins.
    if (near(ends.second)) drag_ = Drag::kSecondEnd;
  }
  if (drag_ == Drag::kNone) {
    const std::optional<std::size_t> hit =
        WallAt(model_.walls(), world, kGripPixels * view_->UnitsPerPixel());
    // A press on empty floor keeps the selection and leaves no drag active, so nothing is
    // recorded.
    if (!hit) return;
    if (model_.selected() != hit) model_.SelectWall(*hit);
    drag_ = Drag::kMove;
  }
  // Taken after selecting: what selecting itself changes is no step.
  before_ = model_.SaveState();
  start_box_ = model_.walls()[*model_.selected()].box;
  grip_ = world;
}

void WallMouseTool::Move(QPointF pixel) {
  const QPointF world = view_->ViewToWorld(pixel);
  if (drag_ == Drag::kMove) {
    // Working from the starting box, not the last one placed, keeps snapping from adding up over
    // many moves. With the grid on, a centre at 1.0 gripped at 1.2 and dragged to 1.6 gives 1.4,
    // which snaps to 1.5.
    QPointF centre = QPointF(start_box_.x, start_box_.y) + (world - grip_);
    centre = Snapped(centre);
    Place({centre.x(), centre.y(), start_box_.width, start_box_.angle});
    return;
  }
  // The ends come from the starting box too, so the fixed end stays put even if the model limits a
  // value during the drag.
  const WallEnds ends = WallEndPoints(start_box_);
  const bool first = drag_ == Drag::kFirstEnd;
  const QPointF fixed = ToPoint(first ? ends.second : ends.first);
  Place(WallBetween(fixed, Snapped(world), first));
}

void WallMouseTool::Release() {
  if (drag_ == Drag::kNone) return;
  history_.RecordSince(drag_ == Drag::kMove ? tr("Move wall") : tr("Turn wall"),
                       before_);
  drag_ = Drag::kNone;
}

void WallMouseTool::Place(const WallBox& box) {
  model_.SetFieldValue(WallField::kX, box.x);
  model_.SetFieldValue(WallField::kY, box.y);
  model_.SetFieldValue(WallField::kWidth, box.width);
  model_.SetFieldValue(WallField::kAngle, box.angle);
}

QPointF WallMouseTool::Snapped(QPointF world) const {
  return grid_ ? SnapToGrid(world, kWallGridSpacing) : world;
}

}  // namespace varnock
