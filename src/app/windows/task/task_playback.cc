/*
 * Ties a task's verdict to the timeline of a run played back. A marker notes the ticks at which
 * checkpoints are passed; when the playback reports Ready, OnReady takes the verdict from the
 * run's watch, marks each goal's deciding tick and the point where the run leaves the solution's
 * path, then moves to a goal asked for earlier. ShowStartRun offers a run of its own to the same
 * playback. The verdict and a waiting request last until the playback reports Ended.
 */
#include "windows/task/task_playback.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "simulation/run_replay.h"
#include "tasks/goal_kinds.h"
#include "tasks/solution_path.h"
#include "tasks/task_replay.h"
#include "tasks/verdict_words.h"
#include "windows/editor/program_document.h"
#include "windows/playback/playback.h"
#include "windows/task/solution_path_view.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// Stands for the first goal the run broke.
constexpr int kFirstBroken = -2;

QString Moment(int64_t tick) {
  return QString::fromStdString(MomentWords(tick));
}

// Marks each checkpoint as a run passes it.
class CheckpointMarker : public TimelineMarker {
 public:
  void AfterTick(const RunReplay& replay,
                 std::vector<TimelineMark>& marks) override {
    const TaskWatch* watch = TaskWatchOf(replay);
    if (watch == nullptr) return;
    // The marker is made without knowing the task, so the checkpoints are collected on the first
    // tick that has a watch. TaskOf dereferences the watch unchecked, which the null test above
    // allows.
    if (!uses_) {
      uses_.emplace();
      for (const ZoneUse& use : ZoneRolesOf(TaskOf(replay), true)) {
        if (use.role == ZoneRole::kCheckpoint) uses_->push_back(use);
      }
      reached_.assign(uses_->size(), 0);
    }
    for (std::size_t i = 0; i < uses_->size(); ++i) {
      const ZoneUse& use = (*uses_)[i];
      const int reached = watch->StatusOf(use.goal).reached;
      // Marks only the tick on which the count crosses this checkpoint's number. With checkpoint
      // 2, a count going from 1 to 2 gives a mark, and staying at 2 gives none; a jump from 0 to 2
      // marks checkpoints 1 and 2 on the same tick.
      if (reached >= use.checkpoint && reached_[i] < use.checkpoint) {
        marks.push_back({replay.tick(), MarkKind::kCheckpoint,
                         TaskPlayback::tr("Checkpoint %1 ('%2') passed %3")
                             .arg(use.checkpoint)
                             .arg(QString::fromStdString(use.zone))
                             .arg(Moment(replay.tick()))});
      }
      reached_[i] = reached;
    }
  }
  void AtEnd(const RunReplay&, std::vector<TimelineMark>&) override {}

 private:
  static const Task& TaskOf(const RunReplay& replay) {
    return TaskWatchOf(replay)->task();
  }
  std::optional<std::vector<ZoneUse>> uses_;
  std::vector<int> reached_;
};

}  // namespace

TaskPlayback::TaskPlayback(TaskSession& session, Playback& playback,
                           const ProgramDocument& document,
                           const SolutionPathView& solution, QObject* parent)
    : QObject(parent),
      session_(session),
      playback_(playback),
      document_(document),
      solution_(solution) {
  // The factory makes a new marker at each call, so the checkpoints and counts cached for one run
  // do not reach a marker made later.
  playback_.set_marker_factory(
      [] { return std::make_unique<CheckpointMarker>(); });
  session_.set_played_back([this]() -> const TaskWatch* {
    if (!playback_.active() || playback_.shown() == nullptr) return nullptr;
    return TaskWatchOf(*playback_.shown());
  });
  connect(&playback_, &Playback::Ready, this, &TaskPlayback::OnReady);
  connect(&playback_, &Playback::Ended, this, [this] {
    result_.reset();
    goal_when_ready_.reset();
    start_run_ = false;
  });
}

// Both callbacks are taken back because the session and the playback outlive this object, and the
// session's one captures this.
TaskPlayback::~TaskPlayback() {
  session_.set_played_back(nullptr);
  playback_.set_marker_factory(nullptr);
}

void TaskPlayback::OnReady() {
  TaskWatch* watch =
      playback_.shown() != nullptr ? TaskWatchOf(*playback_.shown()) : nullptr;
  // A run stopped before its end, or cut by a change of the arena, decided
  // none of its goals.
  if (watch == nullptr ||
      !(start_run_ || session_.state() == TaskRunState::kJudged)) {
    return;
  }
  // The verdict comes from the replayed watch, not from the session's result, since a start's run
  // made here never passes through the session.
  result_ = watch->Finish();
  std::vector<TimelineMark> marks;
  const Task& task = watch->task();
  for (std::size_t i = 0; i < result_->goals.size(); ++i) {
    const GoalResult& goal = result_->goals[i];
    marks.push_back(
        {goal.tick, goal.passed ? MarkKind::kGoalMet : MarkKind::kGoalBroken,
         goal.passed ? tr("%1: kept, decided %2")
                           .arg(QString::fromStdString(GoalText(task.goals[i])),
                                Moment(goal.tick))
                     : QString::fromStdString(
                           GoalFailureSentence(task.goals[i], goal))});
  }
  playback_.AddMarks(marks);
  MarkWherePathsPart();
  if (goal_when_ready_) {
    const int goal = *goal_when_ready_;
    goal_when_ready_.reset();
    ShowGoal(goal);
  }
}

// A goal asked for while the run is still being made is remembered, and OnReady calls back with
// it; a later request replaces an earlier one. A ready run without a verdict moves nothing, and
// neither does an index outside the goals, apart from kFirstBroken.
void TaskPlayback::ShowGoal(int goal) {
  if (!playback_.ready()) {
    if (playback_.busy()) goal_when_ready_ = goal;
    return;
  }
  if (!result_) return;
  const std::vector<GoalResult>& goals = result_->goals;
  if (goal == kFirstBroken) {
    const auto broken =
        std::find_if(goals.begin(), goals.end(),
                     [](const GoalResult& g) { return !g.passed; });
    playback_.ShowTick(broken == goals.end() ? playback_.last_tick()
                                             : broken->tick);
    return;
  }
  if (goal >= 0 && goal < static_cast<int>(goals.size())) {
    playback_.ShowTick(goals[static_cast<std::size_t>(goal)].tick);
  }
}

void TaskPlayback::ShowStartRun() {
  const Task* task = session_.task();
  if (task == nullptr) return;
  std::shared_ptr<RunRecipe> recipe;
  try {
    recipe = TaskRunRecipe(
        *task, session_.setting(), document_.Lines(),
        document_.ProgramFileName().isEmpty()
            ? std::filesystem::path()
            : std::filesystem::path(document_.ProgramFileName().toStdString())
                  .parent_path());
  } catch (const TaskRunError& e) {
    emit Message(QString::fromStdString(e.what()));
    return;
  }
  playback_.Offer(recipe);
  // Set after Offer, because the Ended handler clears both: an Ended raised while the new run is
  // offered would otherwise wipe the request.
  goal_when_ready_ = kFirstBroken;
  start_run_ = true;
}

void TaskPlayback::MarkWherePathsPart() {
  // The run and the solution's path can become ready in either order. The call that comes too
  // early returns here, and the later one places the mark.
  if (!playback_.ready() || solution_.points().empty()) return;
  const auto tasks_points = [](const std::vector<QPointF>& path) {
    std::vector<TaskPoint> points;
    points.reserve(path.size());
    for (const QPointF& p : path) points.push_back({p.x(), p.y()});
    return points;
  };
  const int64_t parts = WherePathsPart(tasks_points(playback_.path()),
                                       tasks_points(solution_.points()));
  if (parts < 0) return;
  playback_.AddMarks({{parts, MarkKind::kPathsPart,
                       tr("Here the run leaves the path of the solution, %1")
                           .arg(Moment(parts))}});
}

}  // namespace varnock
