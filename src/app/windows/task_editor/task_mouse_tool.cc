/*
 * Turns left-button drags and clicks on the view, and the delete and arrow keys, into edits of the
 * task model, each recorded in the history. A press either finishes its edit at once (a
 * checkpoint, a line point) or sets drag_ and saves what it took hold of. Moves then work from
 * those saved values and write the result straight to the model, and the release records
 * everything since before_ as one step. A zone being dragged out is different: it lives in
 * outline_ until the release adds it. The chosen item is kept as an index, which Handles and Nudge
 * check against the sketch before they use it.
 */
#include "windows/task_editor/task_mouse_tool.h"

#include <QKeyEvent>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tasks/goal_kinds.h"
#include "windows/arena/top_view.h"
#include "windows/common/left_button_drag.h"
#include "windows/task_editor/task_edit_history.h"
#include "windows/wall_editor/wall_mouse_tool.h"

namespace varnock {
namespace {

// How far from a point or a handle a click still takes it, in pixels.
constexpr double kGripPixels = 6;
// A click on a start within the car's body takes it, in units.
constexpr double kCarRadius = 1;
// The turning handle of a start stands this far ahead of the car, in units.
constexpr double kTurnHandleReach = 1.8;
// The smallest zone a drag makes, and a nudge without the grid, in units.
constexpr double kSmallest = 0.2;
constexpr double kFineStep = 0.1;
// A start turned with the grid on turns in steps of this, in degrees.
constexpr double kGridDegrees = 15;

QPointF ToPoint(TaskPoint p) { return {p.x, p.y}; }
TaskPoint ToTask(QPointF p) { return {p.x(), p.y()}; }

// The edges count as inside. A rectangle must have its smaller coordinates in first and its larger
// ones in second; with them swapped no point would lie inside. DragZone and StretchOutline keep
// that order with min and max.
bool Contains(const Zone& zone, QPointF p) {
  if (zone.circle) {
    return QLineF(ToPoint(zone.first), p).length() <= zone.radius;
  }
  return p.x() >= zone.first.x && p.x() <= zone.second.x &&
         p.y() >= zone.first.y && p.y() <= zone.second.y;
}

// Goes round the rectangle, so corners h and (h + 2) % 4 are opposite each other. TakeHandle
// relies on this order to find the corner that stays put.
std::vector<QPointF> Corners(const Zone& zone) {
  return {ToPoint(zone.first),
          {zone.second.x, zone.first.y},
          ToPoint(zone.second),
          {zone.first.x, zone.second.y}};
}

// Heading 0 points towards smaller y and 90 towards larger x, hence the sine for x and the minus
// before the cosine. A start at (2, 3) with heading 90 has its handle at (3.8, 3).
QPointF TurnHandle(const StartPose& pose) {
  const double radians = pose.heading * std::numbers::pi / 180;
  return {pose.at.x + kTurnHandleReach * std::sin(radians),
          pose.at.y - kTurnHandleReach * std::cos(radians)};
}

// The line a goal asks the pen for; none for a goal of another kind.
std::optional<std::vector<TaskPoint>> LineOf(const EditorGoal& goal) {
  if (!goal.goal) return std::nullopt;
  std::vector<std::vector<TaskPoint>> lines =
      DrawingLinesOf({*goal.goal}, true);
  if (lines.empty()) return std::nullopt;
  return std::move(lines.front());
}

// Both points move by the same amount and the radius is left alone, so either shape keeps its
// size.
Zone ShiftedZone(Zone zone, QPointF by) {
  zone.first = {zone.first.x + by.x(), zone.first.y + by.y()};
  zone.second = {zone.second.x + by.x(), zone.second.y + by.y()};
  return zone;
}

}  // namespace

// The x difference goes first and the y difference is turned round, so the angle counts from up
// and grows clockwise. From (0, 0) to (1, 0) gives atan2(1, 0), which is 90 degrees; to (-1, 0)
// gives -90, returned as 270. Two equal points give 0.
double CompassTowards(QPointF from, QPointF to) {
  const double degrees =
      std::atan2(to.x() - from.x(), from.y() - to.y()) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

TaskMouseTool::TaskMouseTool(TopView* view, TaskEditorModel& model,
                             TaskEditHistory& history, QObject* parent)
    : QObject(parent), view_(view), model_(model), history_(history) {
  view_->installEventFilter(this);
}

void TaskMouseTool::SetTool(TaskTool tool) {
  tool_ = tool;
  outline_.reset();
  emit Redraw();
}

// Affects later clicks, drags and nudges only; items already placed stay where they are until they
// are moved.
void TaskMouseTool::SetGrid(bool on) {
  grid_ = on;
  view_->SetGrid(on ? kWallGridSpacing : 0);
}

void TaskMouseTool::Choose(TaskItem item) {
  // Comes before the early return, so the model hears of the start even when the tool has it
  // chosen already.
  if (item.kind == TaskItem::Kind::kStart) model_.ChooseStart(item.index);
  if (item == chosen_) return;
  // Set before the signals, so that a listener asking for chosen() or Handles() gets the new item.
  chosen_ = item;
  emit ChosenChanged();
  emit Redraw();
}

// chosen_ is only an index and the model can change under it, so an index past the end gives no
// handles instead of a bad read.
std::vector<QPointF> TaskMouseTool::Handles() const {
  const TaskSketch& sketch = model_.sketch();
  switch (chosen_.kind) {
    case TaskItem::Kind::kZone: {
      if (chosen_.index >= sketch.zones.size()) break;
      const Zone& zone = sketch.zones[chosen_.index].zone;
      // A zone with a fault offers no handles, and TakeHold passes it over too, so the mouse
      // cannot reshape it.
      if (!sketch.zones[chosen_.index].fault.empty()) break;
      // A circle has one handle, at the right end of its radius: centre (4, 5) with radius 2 gives
      // (6, 5).
      if (zone.circle) return {{zone.first.x + zone.radius, zone.first.y}};
      return Corners(zone);
    }
    case TaskItem::Kind::kStart:
      if (chosen_.index >= sketch.starts.size()) break;
      return {TurnHandle(sketch.starts[chosen_.index].pose)};
    case TaskItem::Kind::kPathPoint:
    case TaskItem::Kind::kNone:
      break;
  }
  return {};
}

bool TaskMouseTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  return RouteLeftButton(
      *event, drag_ != Drag::kNone,
      {[this](QPointF pixel) { Press(pixel); },
       [this](QPointF pixel) { Move(pixel); }, [this] { Release(); }});
}

void TaskMouseTool::Press(QPointF pixel) {
  // Takes the keyboard focus, so that keys pressed after the click go to the view and not to a
  // field that had it.
  view_->setFocus(Qt::MouseFocusReason);
  const QPointF world = view_->ViewToWorld(pixel);
  drag_ = Drag::kNone;
  // Taken before the tool changes anything, so the step recorded later covers all this press does,
  // including a goal made on the way.
  before_ = model_.state();
  switch (tool_) {
    case TaskTool::kSelect:
      TakeHold(pixel, world);
      break;
    case TaskTool::kRectangle:
    case TaskTool::kCircle:
      drag_ = Drag::kNewZone;
      grip_ = Snapped(world);
      outline_ = Zone{};
      outline_->circle = tool_ == TaskTool::kCircle;
      // The outline starts without size; Release drops it again unless the drag stretches it far
      // enough.
      outline_->first = outline_->second = ToTask(grip_);
      emit Redraw();
      break;
    case TaskTool::kStart: {
      grip_ = Snapped(world);
      start_pose_ = {ToTask(grip_), 0};
      // The model gets the start at once with heading 0, and the drag that follows only turns it.
      // No step is recorded here: Release records placing and turning together.
      Choose({TaskItem::Kind::kStart, model_.AddStart(start_pose_)});
      drag_ = Drag::kTurnStart;
      emit Edited();
      break;
    }
    case TaskTool::kCheckpoint:
    case TaskTool::kLine:
      AddAt(world);
      break;
  }
  // Taken after choosing: what choosing changes is no step.
  if (tool_ == TaskTool::kSelect) before_ = model_.state();
}

// Tries the handles of the chosen item first, then starts, line points and zones, so that small
// things lying on a zone stay within reach. Starts and zones are searched from last to first, so
// of two that overlap the later one is taken. A click on none of them clears the choice.
void TaskMouseTool::TakeHold(QPointF pixel, QPointF world) {
  if (TakeHandle(pixel)) return;
  const TaskSketch& sketch = model_.sketch();
  // Kept unsnapped: moves add the pointer's way from here to the item's old place and snap the
  // sum, so an item held off its centre does not jump to the pointer.
  grip_ = world;
  for (std::size_t s = sketch.starts.size(); s-- > 0;) {
    const StartPose& pose = sketch.starts[s].pose;
    if (QLineF(ToPoint(pose.at), world).length() > kCarRadius) continue;
    Choose({TaskItem::Kind::kStart, s});
    // Choose has just told the model about this start, so the pose is read from the model afresh.
    start_pose_ = model_.sketch().starts[s].pose;
    drag_ = Drag::kMoveStart;
    return;
  }
  // The reach is given in pixels and turned into units, so a point is equally easy to hit at every
  // zoom. At 0.05 units per pixel it is 0.3 units.
  const double grip_units = kGripPixels * view_->UnitsPerPixel();
  for (std::size_t g = 0; g < sketch.goals.size(); ++g) {
    const std::optional<std::vector<TaskPoint>> line = LineOf(sketch.goals[g]);
    for (std::size_t p = 0; line && p < line->size(); ++p) {
      if (QLineF(ToPoint((*line)[p]), world).length() > grip_units) continue;
      Choose({TaskItem::Kind::kPathPoint, p, g});
      drag_ = Drag::kMovePoint;
      return;
    }
  }
  for (std::size_t z = sketch.zones.size(); z-- > 0;) {
    if (!sketch.zones[z].fault.empty() ||
        !Contains(sketch.zones[z].zone, world)) {
      continue;
    }
    Choose({TaskItem::Kind::kZone, z});
    start_zone_ = model_.sketch().zones[z].zone;
    drag_ = Drag::kMoveZone;
    return;
  }
  Choose({});
}

// Measures in view pixels, so the reach does not depend on the zoom. When no handle is hit, drag_
// and the choice stay as they were and TakeHold goes on searching.
bool TaskMouseTool::TakeHandle(QPointF pixel) {
  const std::vector<QPointF> handles = Handles();
  for (std::size_t h = 0; h < handles.size(); ++h) {
    const QPointF at = view_->WorldToView(handles[h].x(), handles[h].y());
    if (QLineF(pixel, at).length() > TopView::kHandleRadius + 1) continue;
    const TaskSketch& sketch = model_.sketch();
    if (chosen_.kind == TaskItem::Kind::kStart) {
      start_pose_ = sketch.starts[chosen_.index].pose;
      drag_ = Drag::kTurnStart;
      return true;
    }
    // Handles gives points only for a start or a zone that exists, so what is left here is a zone.
    start_zone_ = sketch.zones[chosen_.index].zone;
    if (start_zone_.circle) {
      drag_ = Drag::kRadius;
    } else {
      // The corner opposite the one held: with corner 3 held, (3 + 2) % 4 = 1 stays put.
      fixed_corner_ = handles[(h + 2) % handles.size()];
      drag_ = Drag::kCorner;
    }
    return true;
  }
  return false;
}

void TaskMouseTool::AddAt(QPointF world) {
  const TaskPoint at = ToTask(Snapped(world));
  if (tool_ == TaskTool::kCheckpoint) {
    // This may make a goal. Press took before_ ahead of it, so the new goal and its first
    // checkpoint fall into the same step.
    const std::size_t goal = TargetGoal("checkpoints");
    const std::size_t zone = model_.AddCheckpoint(goal, at);
    history_.RecordSince(tr("Add checkpoint"), before_);
    Choose({TaskItem::Kind::kZone, zone});
    return;
  }
  const std::size_t goal = TargetGoal("drawing");
  model_.AddPathPoint(goal, at);
  history_.RecordSince(tr("Add a point of the line"), before_);
  const std::optional<std::vector<TaskPoint>> line =
      LineOf(model_.sketch().goals[goal]);
  // The new point is taken to be the last one. While the goal yields no line, the length of its
  // raw "path" array is used instead, so the third point gets index 2 either way.
  const std::size_t count =
      line ? line->size()
           : model_.GoalValue(goal, "path")->As<TomlArray>()->size();
  Choose({TaskItem::Kind::kPathPoint, count - 1, goal});
}

// The goal set by SetTargetGoal wins while its index is in range and its kind fits. An outdated
// one falls through to the first goal of the kind, and only when there is none is a goal made.
std::size_t TaskMouseTool::TargetGoal(std::string_view kind) {
  const std::vector<EditorGoal>& goals = model_.sketch().goals;
  if (target_goal_ && *target_goal_ < goals.size() &&
      goals[*target_goal_].kind == kind) {
    return *target_goal_;
  }
  for (std::size_t g = 0; g < goals.size(); ++g) {
    if (goals[g].kind == kind) return g;
  }
  const std::size_t made = model_.AddGoal(kind);
  emit GoalMade(made);
  return made;
}

void TaskMouseTool::Move(QPointF pixel) {
  const QPointF world = view_->ViewToWorld(pixel);
  const QPointF snapped = Snapped(world);
  switch (drag_) {
    case Drag::kMoveZone:
    case Drag::kCorner:
    case Drag::kRadius:
      if (!DragZone(world, snapped)) return;
      break;
    case Drag::kMoveStart: {
      StartPose pose = start_pose_;
      // With the grid off, a start at (1, 1) held at (1.3, 1) and dragged to (2.4, 1) goes to
      // (2.1, 1).
      pose.at = ToTask(Snapped(ToPoint(start_pose_.at) + (world - grip_)));
      model_.SetStartPose(chosen_.index, pose);
      break;
    }
    case Drag::kTurnStart: {
      StartPose pose = start_pose_;
      // Too near the car, the way to the pointer is no direction yet.
      if (QLineF(ToPoint(pose.at), world).length() < kCarRadius / 2) return;
      pose.heading = Heading(ToPoint(pose.at), world);
      model_.SetStartPose(chosen_.index, pose);
      break;
    }
    case Drag::kMovePoint:
      // A point goes to the pointer itself; unlike starts and zones it does not keep its offset
      // from the grip.
      model_.SetPathPoint(chosen_.goal, chosen_.index, ToTask(snapped));
      break;
    case Drag::kNewZone:
      StretchOutline(snapped);
      // Returns without Edited, because the outline is not part of the model yet.
      return;
    case Drag::kNone:
      return;
  }
  emit Edited();
}

// Works from the zone as the press found it, not as the last move left it, so rounding does not
// add up over a drag and a refused move leaves no trace.
bool TaskMouseTool::DragZone(QPointF world, QPointF snapped) {
  Zone zone = start_zone_;
  if (drag_ == Drag::kMoveZone) {
    // Only the first point is snapped and the whole zone is shifted by the result. Snapping both
    // points on their own could change the zone's size.
    const QPointF corner =
        Snapped(ToPoint(start_zone_.first) + (world - grip_));
    zone = ShiftedZone(start_zone_, corner - ToPoint(start_zone_.first));
  } else if (drag_ == Drag::kRadius) {
    zone.radius =
        std::max(kSmallest, QLineF(ToPoint(zone.first), snapped).length());
    if (grid_) {
      // Rounds to whole grid spacings but to no less than one. With a spacing of 0.5, a radius of
      // 1.3 becomes 1.5 and one of 0.2 becomes 0.5.
      zone.radius = std::max(
          kWallGridSpacing,
          std::round(zone.radius / kWallGridSpacing) * kWallGridSpacing);
    }
  } else {
    // A corner dragged onto the fixed one's row or column would leave no
    // zone.
    if (std::abs(snapped.x() - fixed_corner_.x()) < kSmallest ||
        std::abs(snapped.y() - fixed_corner_.y()) < kSmallest) {
      return false;
    }
    // The held corner may cross the fixed one, so the two are sorted anew. With (4, 4) fixed and
    // the pointer at (6, 1), first is (4, 1) and second is (6, 4).
    zone.first = {std::min(snapped.x(), fixed_corner_.x()),
                  std::min(snapped.y(), fixed_corner_.y())};
    zone.second = {std::max(snapped.x(), fixed_corner_.x()),
                   std::max(snapped.y(), fixed_corner_.y())};
  }
  model_.SetZoneShape(chosen_.index, zone);
  return true;
}

// The grip is the centre of a circle but one corner of a rectangle. The radius is set for a
// rectangle too, where Contains and Release do not look at it.
void TaskMouseTool::StretchOutline(QPointF snapped) {
  outline_->radius = QLineF(grip_, snapped).length();
  if (outline_->circle) {
    outline_->first = ToTask(grip_);
  } else {
    outline_->first = {std::min(grip_.x(), snapped.x()),
                       std::min(grip_.y(), snapped.y())};
    outline_->second = {std::max(grip_.x(), snapped.x()),
                        std::max(grip_.y(), snapped.y())};
  }
  emit Redraw();
}

void TaskMouseTool::Release() {
  // Cleared first, so that whatever the signals and the history set off below finds no drag under
  // way.
  const Drag drag = std::exchange(drag_, Drag::kNone);
  switch (drag) {
    case Drag::kNone:
      return;
    case Drag::kNewZone: {
      const Zone zone = *std::exchange(outline_, std::nullopt);
      emit Redraw();
      // A plain click or a thin strip makes no zone: 3 by 0.1 is dropped, since both sides need
      // kSmallest.
      const bool big = zone.circle
                           ? zone.radius >= kSmallest
                           : zone.second.x - zone.first.x >= kSmallest &&
                                 zone.second.y - zone.first.y >= kSmallest;
      if (!big) return;
      std::size_t index = 0;
      // The change must have run by the time Record returns, as Choose needs the index it sets.
      history_.Record(tr("Add zone"), [&] { index = model_.AddZone(zone); });
      Choose({TaskItem::Kind::kZone, index});
      return;
    }
    case Drag::kTurnStart:
      // Placing a start and turning one by its handle end in the same drag; the tool tells which
      // of the two it was.
      history_.RecordSince(
          tool_ == TaskTool::kStart ? tr("Add start") : tr("Turn start"),
          before_);
      return;
    case Drag::kMoveStart:
      history_.RecordSince(tr("Move start"), before_);
      return;
    case Drag::kMovePoint:
      history_.RecordSince(tr("Move a point of the line"), before_);
      return;
    case Drag::kMoveZone:
      history_.RecordSince(tr("Move zone"), before_);
      return;
    case Drag::kCorner:
    case Drag::kRadius:
      history_.RecordSince(tr("Resize zone"), before_);
      return;
  }
}

// The delete and arrow keys count as handled even with nothing chosen, when DeleteChosen and Nudge
// change nothing.
bool TaskMouseTool::HandleKey(const QKeyEvent& key) {
  const double step = grid_ ? kWallGridSpacing : kFineStep;
  switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      DeleteChosen();
      return true;
    case Qt::Key_Left:
      Nudge(-step, 0);
      return true;
    case Qt::Key_Right:
      Nudge(step, 0);
      return true;
    case Qt::Key_Up:
      // Up is minus, since y grows down the arena.
      Nudge(0, -step);
      return true;
    case Qt::Key_Down:
      Nudge(0, step);
      return true;
    default:
      return false;
  }
}

void TaskMouseTool::Nudge(double dx, double dy) {
  const TaskSketch& sketch = model_.sketch();
  // Names the item by kind, index and goal, so nudges of different items get different keys. Zone
  // 2, chosen by a click, gives "nudge 1 2 0".
  const QString key = QString("nudge %1 %2 %3")
                          .arg(static_cast<int>(chosen_.kind))
                          .arg(chosen_.index)
                          .arg(chosen_.goal);
  switch (chosen_.kind) {
    case TaskItem::Kind::kZone: {
      if (chosen_.index >= sketch.zones.size()) return;
      const Zone zone = ShiftedZone(sketch.zones[chosen_.index].zone, {dx, dy});
      history_.Record(
          tr("Nudge zone"), [&] { model_.SetZoneShape(chosen_.index, zone); },
          key);
      break;
    }
    case TaskItem::Kind::kStart: {
      if (chosen_.index >= sketch.starts.size()) return;
      StartPose pose = sketch.starts[chosen_.index].pose;
      pose.at = {pose.at.x + dx, pose.at.y + dy};
      history_.Record(
          tr("Nudge start"), [&] { model_.SetStartPose(chosen_.index, pose); },
          key);
      break;
    }
    case TaskItem::Kind::kPathPoint: {
      // The goal's index is checked before its line is worked out and the point's index after, so
      // a point that is gone is left alone.
      const std::optional<std::vector<TaskPoint>> line =
          chosen_.goal < sketch.goals.size()
              ? LineOf(sketch.goals[chosen_.goal])
              : std::nullopt;
      if (!line || chosen_.index >= line->size()) return;
      const TaskPoint p = (*line)[chosen_.index];
      history_.Record(
          tr("Nudge a point of the line"),
          [&] {
            model_.SetPathPoint(chosen_.goal, chosen_.index,
                                {p.x + dx, p.y + dy});
          },
          key);
      break;
    }
    case TaskItem::Kind::kNone:
      return;
  }
  emit Redraw();
}

// The choice is cleared after the removal, because its old index may then name another item or
// none.
void TaskMouseTool::DeleteChosen() {
  const TaskItem item = chosen_;
  switch (item.kind) {
    case TaskItem::Kind::kZone:
      history_.Record(tr("Delete zone"),
                      [&] { model_.RemoveZone(item.index); });
      break;
    case TaskItem::Kind::kStart:
      history_.Record(tr("Delete start"),
                      [&] { model_.RemoveStart(item.index); });
      break;
    case TaskItem::Kind::kPathPoint:
      history_.Record(tr("Delete a point of the line"),
                      [&] { model_.RemovePathPoint(item.goal, item.index); });
      break;
    case TaskItem::Kind::kNone:
      return;
  }
  Choose({});
}

QPointF TaskMouseTool::Snapped(QPointF world) const {
  return grid_ ? SnapToGrid(world, kWallGridSpacing) : world;
}

// Rounds to whole degrees, or to kGridDegrees with the grid on, and keeps the result below 360.
// Without the grid 359.7 rounds to 360 and is given as 0; with it, 352 becomes 345 and 353 becomes
// 0.
double TaskMouseTool::Heading(QPointF from, QPointF to) const {
  const double degrees = CompassTowards(from, to);
  const double step = grid_ ? kGridDegrees : 1;
  const double heading = std::round(degrees / step) * step;
  return heading >= 360 ? heading - 360 : heading;
}

}  // namespace varnock
