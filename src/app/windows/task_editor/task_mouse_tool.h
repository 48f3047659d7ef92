#pragma once

#include <QObject>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

#include "tasks/task_editor_model.h"

class QKeyEvent;

namespace varnock {

class TaskEditHistory;
class TopView;

/// What the left button does on the task editor's arena.
enum class TaskTool {
  kSelect,      ///< chooses, moves and resizes by handles
  kRectangle,   ///< drags out a rectangular zone
  kCircle,      ///< drags out a round zone from its centre
  kCheckpoint,  ///< each click a checkpoint of a checkpoints goal
  kStart,       ///< a click places a start, a drag turns it
  kLine,        ///< each click a point of a drawing goal's line
};

/// What is chosen on the arena.
struct TaskItem {
  enum class Kind { kNone, kZone, kStart, kPathPoint };
  Kind kind = Kind::kNone;
  /// The zone's, start's or point's index.
  std::size_t index = 0;
  /// The drawing goal of a point.
  std::size_t goal = 0;
  friend bool operator==(const TaskItem&, const TaskItem&) = default;
};

/// Editing a task with the mouse and keys on the task editor's view. The
/// Select tool chooses a zone, a start or a point of a line; drags it; and
/// resizes a zone or turns a start by its handles. The other tools add
/// what they are named for; the checkpoints and line points go to the goal
/// given (a new goal of the kind when none is). With the grid on, places
/// snap to it, and a start turns in steps of 15 degrees. Delete takes the
/// chosen item out and the arrow keys nudge it, by the grid's spacing or a
/// tenth of a unit. Every drag, click and key is one step of the history;
/// the right button is left to the view's panning.
class TaskMouseTool : public QObject {
  Q_OBJECT

 public:
  /// view, model and history must outlive the tool.
  TaskMouseTool(TopView* view, TaskEditorModel& model, TaskEditHistory& history,
                QObject* parent = nullptr);

  void SetTool(TaskTool tool);
  TaskTool tool() const { return tool_; }
  void SetGrid(bool on);
  bool grid() const { return grid_; }

  const TaskItem& chosen() const { return chosen_; }
  /// Chooses an item, as a click on it would.
  void Choose(TaskItem item);
  /// The goal the Checkpoint and Line tools add to; none for a new one.
  void SetTargetGoal(std::optional<std::size_t> goal) { target_goal_ = goal; }
  /// The zone being dragged out by the Rectangle or Circle tool; none
  /// while none is.
  const std::optional<Zone>& outline() const { return outline_; }
  /// The handles of the chosen item, in world X and Z.
  std::vector<QPointF> Handles() const;

  /// Delete and the arrow keys on the chosen item; whether the key was
  /// one of them.
  bool HandleKey(const QKeyEvent& key);
  /// Takes the chosen item out, as Delete does.
  void DeleteChosen();

 signals:
  /// Another item was chosen.
  void ChosenChanged();
  /// A goal was made for a checkpoint or a line point (its index).
  void GoalMade(std::size_t goal);
  /// The tool changed the lesson (a drag goes on changing it); the step
  /// of the history comes once it ends.
  void Edited();
  /// The view needs drawing again: the outline or the handles changed.
  void Redraw();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Drag {
    kNone,
    kMoveZone,
    kCorner,
    kRadius,
    kMoveStart,
    kTurnStart,
    kMovePoint,
    kNewZone,
  };

  void Press(QPointF pixel);
  void Move(QPointF pixel);
  // A zone moved or resized; false when the drag would leave no zone.
  bool DragZone(QPointF world, QPointF snapped);
  // The zone the Rectangle or Circle tool is dragging out.
  void StretchOutline(QPointF snapped);
  void Release();
  // What a click of the Select tool takes hold of.
  void TakeHold(QPointF pixel, QPointF world);
  bool TakeHandle(QPointF pixel);
  void AddAt(QPointF world);
  // The goal of the kind the Checkpoint or Line tool adds to, made when
  // there is none.
  std::size_t TargetGoal(std::string_view kind);
  void Nudge(double dx, double dy);
  QPointF Snapped(QPointF world) const;
  double Heading(QPointF from, QPointF to) const;

  TopView* view_;
  TaskEditorModel& model_;
  TaskEditHistory& history_;
  TaskTool tool_ = TaskTool::kSelect;
  bool grid_ = false;
  TaskItem chosen_;
  std::optional<std::size_t> target_goal_;
  Drag drag_ = Drag::kNone;
  // The lesson as the drag found it, where it took hold and what it held.
  TaskEditorState before_;
  QPointF grip_;
  Zone start_zone_;
  StartPose start_pose_;
  // The fixed corner of a rectangle being resized.
  QPointF fixed_corner_;
  std::optional<Zone> outline_;
};

/// Compass degrees from one world point towards another: 0 up the arena
/// (towards -Z), 90 to the right, 0 to 360.
double CompassTowards(QPointF from, QPointF to);

}  // namespace varnock
