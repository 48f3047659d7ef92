#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVector>
#include <string>
#include <vector>

#include "tasks/task_watch.h"

class QAction;
class QWidget;

namespace varnock {

class Arena;
class Dialogs;
class FrameClock;
class Playback;
class ProgramDocument;
class ProgramEditor;
class RunControl;
class Simulator;
class SolutionPathView;
class TaskMenu;
class TaskPanel;
class TaskPlayback;
class TaskSession;
struct Task;
class VariantCheck;
class VariantResultsList;
class WindowSound;
struct VariantCheckRow;

/// What the task commands work on; all must outlive the control.
struct TaskControlParts {
  Simulator* simulator = nullptr;
  /// Where a task puts its walls, floor and start, and what the task's
  /// overlay is drawn over.
  Arena* arena = nullptr;
  WindowSound* sound = nullptr;
  /// Watched by the session; stopped before another task or start is put
  /// in the arena, and when a run is judged while its program still runs.
  RunControl* run_control = nullptr;
  /// The program that runs: its lines, and its file when saved.
  const ProgramDocument* document = nullptr;
  /// The document's editor, whose text Check all variants grades.
  const ProgramEditor* editor = nullptr;
  /// Chooses the task file of "Open task file…".
  Dialogs* dialogs = nullptr;
  /// Woken when the task changes what the arena shows; may be null.
  FrameClock* frame_clock = nullptr;
  /// Plays the task's runs back: their marks, checklist and moments.
  Playback* playback = nullptr;
  /// The folder of the lessons the Task menu lists.
  QString lessons_folder;
  /// The varnock-sim that checks every variant of a task.
  QString grader;
};

/// Tasks in the main window: the session that watches every run as grading
/// does, its panel ("TaskPanel") with the rows of Check all variants, the
/// task drawn over the arena, and the commands of the Task menu: "Check all
/// variants" (Ctrl+Alt+V), "Task panel" (Ctrl+Shift+T, checkable), the task
/// sheets' print commands (TaskSheetPrint) and "Close task" (Ctrl+Alt+T),
/// below the lessons and "Open task file…".
class TaskControl : public QObject {
  Q_OBJECT

 public:
  /// window parents the panel, the actions and the file dialog.
  TaskControl(TaskControlParts parts, QWidget* window);
  /// The run control stops reporting to the session, which goes with the
  /// control.
  ~TaskControl() override;

  /// The task open, its start and its runs.
  TaskSession& session() const { return *session_; }
  /// The panel, for the window to dock beside the arena, and the action
  /// that shows it.
  TaskPanel* panel() const { return panel_; }
  QAction* panel_action() const { return panel_action_; }
  /// "Task" (object name "MenuTask"), a child of parent.
  TaskMenu* NewMenu(QWidget* parent);

  /// Opens task task_id (the first when empty) of a task file, with its
  /// arena, start and panel; the editor keeps its program. False when it
  /// cannot, and a Message and reason, when given, say why.
  bool Open(const QString& task_file, const QString& task_id = {},
            QString* reason = nullptr);
  /// "Open task file…": a task file chosen in a dialog.
  void ChooseTaskFile();
  /// "Check all variants": the editor's program from every start of the
  /// task, in a grading process of its own; the rows show in the panel.
  void CheckAllVariants();
  /// "Close task": the run stops and the task is left; the arena stays.
  void Close();

 signals:
  /// A line for the message pane.
  void Message(const QString& line);
  /// The program line clicked in the panel's banner, as the editor's row
  /// (from 0).
  void RowChosen(int row);
  /// Something to announce: a goal met or broken during a run, the
  /// verdict at its end.
  void Announcement(const QString& words);
  /// A hint was offered on the task of id; count is how many the pupil has
  /// had on it.
  void HintOffered(const QString& task_id, int count);

 private:
  void BuildVariantCheck();
  /// The playback of the task's runs and the solution's path.
  void BuildPlayback();
  void ConnectSession();
  /// Shows the session in the panel, when the panel is shown.
  void ShowPanel();
  /// The rows of Check all variants, kept in the pupil's progress.
  void ShowVariantRows(const QVector<VariantCheckRow>& rows);
  /// Puts start index of the task in the arena, to watch it.
  void ShowVariant(int index);
  /// A run of the task was judged: the program stops if it still runs,
  /// and the run is kept in the pupil's progress.
  void OnJudged();
  /// Keeps judged runs of the task open in the progress file beside the
  /// program, or says in the message pane why they are not kept.
  /// A hint was offered: the progress file counts it.
  void KeepHint();
  void KeepRuns(const QString& program_file,
                const std::vector<std::string>& lines, int runs, bool passed,
                bool every_start);
  /// Fits the task's zones, starts and walls into the arena view, as Fit
  /// arena does while the task is open.
  void FitInView();
  /// The task's zones, starts and walls as a world rectangle; the floor and
  /// the walls for a task with none.
  QRectF TaskRegion() const;
  /// The banner's link to program line number was clicked.
  void ChooseLine(int number);
  /// Announces the goals of the run watched that were met or broken since
  /// the last frame; hidden goals wait for the verdict.
  void AnnounceGoals();

  TaskControlParts parts_;
  QWidget* window_;
  TaskSession* session_;
  TaskPanel* panel_;
  QAction* panel_action_;
  QAction* check_variants_action_ = nullptr;
  VariantCheck* variant_check_ = nullptr;
  VariantResultsList* variant_results_ = nullptr;
  SolutionPathView* solution_ = nullptr;
  TaskPlayback* playback_ = nullptr;
  /// The start whose solution's path was made last.
  const Task* solution_task_ = nullptr;
  int solution_variant_ = -1;
  /// The program file and lines Check all variants was started on.
  QString checked_file_;
  std::vector<std::string> checked_lines_;
  /// The run whose goals were announced, and their states as announced.
  const TaskWatch* announced_run_ = nullptr;
  std::vector<GoalState> announced_;
};

}  // namespace varnock
