/*
 * Holds the open task and judges its runs tick by tick. Open reads a lesson, and OpenTask and
 * ShowVariant put one of its starts in the simulator. A run then passes through Starting, which
 * puts the start back and creates the watch, Started, and BeforeTick and AfterTick around each
 * tick, until the watch is done and becomes a result, or Abandon drops it. A watch exists only
 * while a task is open, so code that has found one may use the task and its setting.
 */
#include "windows/task/task_session.h"

#include <QFileInfo>
#include <utility>

#include "interpreter/environment.h"
#include "interpreter/program_table.h"
#include "simulation/simulator.h"
#include "sound/switched_sound_port.h"
#include "tasks/program_rules.h"
#include "tasks/task_file.h"
#include "tasks/task_replay.h"
#include "windows/arena/arena.h"
#include "windows/run/window_sound.h"

namespace varnock {

TaskSession::TaskSession(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {}

TaskSession::~TaskSession() = default;

bool TaskSession::Open(const QString& task_file, const QString& task_id,
                       QString* reason) {
  Lesson lesson;
  try {
    lesson = ReadLessonFile(task_file.toStdString());
  } catch (const TaskFileError& e) {
    *reason = QString::fromStdString(e.what());
    return false;
  }
  int index = 0;
  if (!task_id.isEmpty()) {
    index = -1;
    for (std::size_t i = 0; i < lesson.tasks.size(); ++i) {
      if (lesson.tasks[i].id == task_id.toStdString()) {
        index = static_cast<int>(i);
      }
    }
  }
  if (index < 0 || lesson.tasks.empty()) {
    *reason = task_id.isEmpty()
                  ? tr("%1 has no task").arg(task_file)
                  : tr("%1 has no task with the id %2").arg(task_file, task_id);
    return false;
  }
  // Nothing of the open task is touched until the new lesson has been read and the index found.
  // Then the order counts: Abandon emits Changed while task_ is still valid, and task_ is cleared
  // before lesson_ is replaced, because it points into lesson_.tasks.
  Abandon({});
  task_ = nullptr;
  hints_.clear();
  lesson_ = std::move(lesson);
  task_file_ = task_file;
  return OpenTask(index, reason);
}

bool TaskSession::OpenTask(int index, QString* reason) {
  if (index < 0 || index >= static_cast<int>(lesson_.tasks.size())) {
    return false;
  }
  Abandon({});
  task_ = &lesson_.tasks[static_cast<std::size_t>(index)];
  parts_.sound->port().set_timed_by_ticks(true);
  return ShowVariant(0, reason);
}

void TaskSession::Close() {
  Abandon({});
  task_ = nullptr;
  result_.reset();
  breaches_.clear();
  state_ = TaskRunState::kNone;
  parts_.sound->port().set_timed_by_ticks(false);
  parts_.sound->SetClock(std::nullopt);
  parts_.simulator->interpreter().set_environment(SystemEnvironment());
  emit Changed();
}

// Needs an open task: task_ is dereferenced unchecked.
const TaskSetting& TaskSession::setting() const {
  return task_->variants[static_cast<std::size_t>(variant_)];
}

bool TaskSession::ShowVariant(int index, QString* reason) {
  if (task_ == nullptr || index < 0 ||
      index >= static_cast<int>(task_->variants.size())) {
    return false;
  }
  Abandon({});
  // Loaded into a local first, so a failed load leaves the chosen start, its arena and the last
  // verdict as they were. A run being watched has already been given up by then.
  TaskArena arena;
  try {
    arena = LoadTaskArena(task_->variants[static_cast<std::size_t>(index)]);
  } catch (const TaskRunError& e) {
    *reason = QString::fromStdString(e.what());
    return false;
  }
  variant_ = index;
  arena_ = std::move(arena);
  result_.reset();
  breaches_.clear();
  state_ = TaskRunState::kNone;
  PutStart();
  emit Changed();
  return true;
}

void TaskSession::PutStart() {
  const TaskSetting& start = setting();
  PrepareTaskRun(*parts_.simulator, arena_, start);
  parts_.sound->SetClock(start.clock);
  parts_.arena->ShowReplacedWalls(QString::fromStdString(start.walls));
}

// Goals alone do not decide: a run that met them all is still unsolved when the program broke a
// rule or the checker found an error.
bool TaskSession::solved() const {
  return state_ == TaskRunState::kJudged && result_ && result_->solved &&
         breaches_.empty();
}

std::string TaskSession::Statement(int line) const {
  // The run's program stays loaded in the interpreter until the next run.
  const ProgramTable& table = parts_.simulator->interpreter().program_table();
  const int row = ProgramRowOfLine(table, line);
  return row < 0 ? std::string() : UnquoteStatement(table[row].SourceText);
}

bool TaskSession::UsesWallFile(const QString& path) const {
  if (task_ == nullptr) return false;
  for (const TaskSetting& start : task_->variants) {
    // QFileInfo compares the files meant, not the spelling of their paths. A start without a wall
    // file is skipped, as an empty QFileInfo refers to no file.
    if (!start.walls.empty() &&
        QFileInfo(QString::fromStdString(start.walls)) == QFileInfo(path)) {
      return true;
    }
  }
  return false;
}

bool TaskSession::MayHear() const { return !watch_ || setting().reco.empty(); }

void TaskSession::ArenaChanged() {
  Abandon(
      tr("The arena was changed during the run, so the run does not count."));
}

void TaskSession::ProgramChanged() {
  if (watch_) {
    Abandon(
        tr("You changed the program during the run, so the run does not "
           "count."));
    return;
  }
  if (state_ == TaskRunState::kNone) return;
  result_.reset();
  breaches_.clear();
  state_ = TaskRunState::kNone;
  emit Changed();
}

// Does nothing without a watch, so callers need not ask whether a run is going on, and a Stopped
// that follows a judged run cannot overwrite its verdict.
void TaskSession::Abandon(const QString& reason) {
  if (!watch_) return;
  watch_.reset();
  stop_reason_ = reason;
  state_ = TaskRunState::kStopped;
  emit Changed();
}

void TaskSession::Starting() {
  if (task_ == nullptr) return;
  watch_.reset();
  // Grading runs every program on an interpreter that has run nothing
  // before: what an earlier run left (its loop table above all) must not
  // change this run.
  parts_.simulator->interpreter().ForgetRuns();
  PutStart();
  run_program_ = parts_.program();
  const std::vector<std::string>& lines = run_program_;
  breaches_ = CheckProgramRules(task_->rules, lines);
  // Grading runs no program the checker finds an error in.
  if (std::string error = FirstCheckError(lines); !error.empty()) {
    // The checker's error goes in front of the broken rules.
    breaches_.insert(breaches_.begin(), std::move(error));
  }
  // The last run's verdict goes: nothing may show it while this one starts.
  result_.reset();
  state_ = TaskRunState::kNone;
  // Made last, so that the watch starts on the simulator as PutStart left it. The state becomes
  // kRunning only in Started, which also emits Changed.
  watch_ =
      std::make_unique<TaskWatch>(*task_, setting(), *parts_.simulator, arena_);
}

void TaskSession::Started(bool started) {
  if (!watch_) return;
  if (!started) {
    watch_.reset();
    state_ = TaskRunState::kNone;
  } else {
    state_ = TaskRunState::kRunning;
  }
  emit Changed();
}

void TaskSession::Stopped() {
  Abandon(tr("You stopped the run before its end, so it was not judged."));
}

void TaskSession::BeforeTick() {
  if (watch_) watch_->BeforeTick();
}

// Returns false only on the tick that judges the run. The watch is gone by the time the signals go
// out, so their receivers find the result and no live watch.
bool TaskSession::AfterTick() {
  if (!watch_) return true;
  watch_->AfterTick();
  if (!watch_->Done()) return true;
  result_ = watch_->Finish();
  watch_.reset();
  state_ = TaskRunState::kJudged;
  if (!solved()) {
    std::vector<bool> broken;
    for (const GoalResult& goal : result_->goals)
      broken.push_back(!goal.passed);
    // try_emplace keeps a ladder that is already there, so hints add up over the runs and starts
    // of a task. The list of broken goals may be all false here, when only a rule was broken.
    HintLadder& ladder = hints_.try_emplace(task_->id, *task_).first->second;
    if (ladder.RunFailed(broken)) {
      emit HintOffered(QString::fromStdString(task_->id),
                       static_cast<int>(ladder.shown().size()));
    }
  }
  emit Changed();
  emit Judged();
  return false;
}

const HintLadder* TaskSession::hints() const {
  if (task_ == nullptr) return nullptr;
  const auto found = hints_.find(task_->id);
  return found == hints_.end() ? nullptr : &found->second;
}

void TaskSession::AskHint() {
  if (task_ == nullptr) return;
  HintLadder& ladder = hints_.try_emplace(task_->id, *task_).first->second;
  if (!ladder.Ask()) return;
  emit HintOffered(QString::fromStdString(task_->id),
                   static_cast<int>(ladder.shown().size()));
  emit Changed();
}

// Gives a recipe only while a run is watched, that is after Starting and before the run is judged
// or abandoned.
std::shared_ptr<RunRecipe> TaskSession::RecipeOfRun(
    const std::vector<std::string>& program) {
  if (!watch_) return nullptr;
  // The tape the run control records answers for the sounds: no folder of
  // clips is needed.
  return TaskRunRecipe(*task_, setting(), arena_, program, {});
}

int ProgramRowOfLine(const ProgramTable& table, int number) {
  const int row = table.FirstRowAtOrAbove(number);
  return row >= 0 && table[static_cast<std::size_t>(row)].LineNumber == number
             ? row
             : -1;
}

}  // namespace varnock
