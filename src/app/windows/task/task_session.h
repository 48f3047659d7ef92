#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/program_table.h"
#include "tasks/hints.h"
#include "tasks/task.h"
#include "tasks/task_run.h"
#include "tasks/task_watch.h"
#include "windows/run/run_control.h"

namespace varnock {

class Arena;
class Simulator;
class SwitchedSoundPort;
class WindowSound;

/// Where the task's run stands.
enum class TaskRunState {
  kNone,     ///< no run since the task or its start was chosen
  kRunning,  ///< a run is being watched
  kJudged,   ///< the run ended and was judged
  kStopped,  ///< the run was stopped, or the arena changed, before its end
};

/// A task open in the window: its lesson, the start chosen among its
/// variants, the arena that start puts in the simulator, and every run
/// watched tick by tick as grading watches it, then judged.
class TaskSession : public QObject, public RunWatcher {
  Q_OBJECT

 public:
  /// What the session works on; all must outlive it.
  struct Parts {
    Simulator* simulator = nullptr;
    Arena* arena = nullptr;
    WindowSound* sound = nullptr;
    /// The program's lines as a run starts them.
    std::function<std::vector<std::string>()> program;
  };
  explicit TaskSession(Parts parts, QObject* parent = nullptr);
  ~TaskSession() override;

  /// Opens the task task_id (the first when empty) of a task file and puts
  /// its first start in the arena; false and why when it cannot.
  bool Open(const QString& task_file, const QString& task_id, QString* reason);
  /// Opens another task of the lesson open.
  bool OpenTask(int index, QString* reason);
  /// Leaves the task: the arena stays as it is, the clock and RANDOM are
  /// the computer's again.
  void Close();
  bool is_open() const { return task_ != nullptr; }

  const Lesson& lesson() const { return lesson_; }
  const QString& task_file() const { return task_file_; }
  const Task* task() const { return task_; }
  int variant() const { return variant_; }
  const TaskSetting& setting() const;
  /// Puts start index of the task in the arena, the car at it, and forgets
  /// the last run; false and why when its arena cannot be read.
  bool ShowVariant(int index, QString* reason);

  TaskRunState state() const { return state_; }
  /// The run being watched; null when none is.
  const TaskWatch* watch() const { return watch_.get(); }
  /// Where the watch of a run played back comes from, as it stood at the
  /// tick shown; source gives null while none is shown.
  void set_played_back(std::function<const TaskWatch*()> source) {
    played_back_ = std::move(source);
  }
  /// The watch of the tick played back; null when none is shown.
  const TaskWatch* played_back() const {
    return played_back_ ? played_back_() : nullptr;
  }
  /// The watch the checklist and the overlay show: of the tick played
  /// back, or of the run being watched; null for none.
  const TaskWatch* shown_watch() const {
    const TaskWatch* played = played_back();
    return played != nullptr ? played : watch_.get();
  }
  /// The last run judged.
  const std::optional<VariantRun>& result() const { return result_; }
  /// Where the program broke the task's rules, or the error the checker
  /// found, in the last run started; a run with any is not solved.
  const std::vector<std::string>& breaches() const { return breaches_; }
  /// Whether the last run solved the task on this start.
  bool solved() const;
  /// The program's lines as the last run started them.
  const std::vector<std::string>& run_program() const { return run_program_; }
  /// The statement of program line number in the last run; "" when it did
  /// not run.
  std::string Statement(int line) const;
  /// Why the last run stopped before its end.
  const QString& stop_reason() const { return stop_reason_; }

  /// Whether path is the wall file of one of the open task's starts.
  bool UsesWallFile(const QString& path) const;
  /// Whether a command heard from the microphone may reach RECO: not while
  /// a run of a task that scripts what RECO hears is watched, as grading
  /// hears only the script.
  bool MayHear() const;
  /// The arena was changed by hand: a run being watched no longer counts.
  void ArenaChanged();
  /// The program was edited or another one opened: the last run's verdict
  /// was another program's and goes, and a run being watched no longer
  /// counts.
  void ProgramChanged();

  /// The hints the pupil has had on the task open, and what is left; null
  /// without a task, or before a run of it failed.
  const HintLadder* hints() const;
  /// The pupil asks for a hint: the next one, when hints come by now.
  void AskHint();

  // RunWatcher.
  void Starting() override;
  void Started(bool started) override;
  void Stopped() override;
  void BeforeTick() override;
  bool AfterTick() override;
  std::shared_ptr<RunRecipe> RecipeOfRun(
      const std::vector<std::string>& program) override;

 signals:
  /// The task, its start or its run's state changed.
  void Changed();
  /// A run was judged; the program may still be running when it ran out of
  /// time.
  void Judged();
  /// A hint was offered; count is how many the pupil has had on the task.
  void HintOffered(const QString& task_id, int count);

 private:
  /// Puts the chosen start in the simulator and the view.
  void PutStart();
  void Abandon(const QString& reason);

  Parts parts_;
  Lesson lesson_;
  QString task_file_;
  const Task* task_ = nullptr;
  int variant_ = 0;
  TaskArena arena_;
  TaskRunState state_ = TaskRunState::kNone;
  std::unique_ptr<TaskWatch> watch_;
  std::optional<VariantRun> result_;
  std::vector<std::string> breaches_;
  std::vector<std::string> run_program_;
  QString stop_reason_;
  std::function<const TaskWatch*()> played_back_;
  /// The hints of each task of the lesson, by its id.
  std::map<std::string, HintLadder> hints_;
};

/// The row of table (its editor line, from 0) of the program line with this
/// number; -1 when no line has it.
int ProgramRowOfLine(const ProgramTable& table, int number);

}  // namespace varnock
