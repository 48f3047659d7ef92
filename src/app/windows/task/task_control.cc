/*
 * Leads a task through the window: opening and closing it, running it, checking all its starts and
 * keeping the pupil's progress. TaskSession holds the task and its state; its Changed signal
 * refreshes the panel, the arena and the solution's path, and its Judged signal leads to OnJudged,
 * which reports and keeps the result. A check of all variants takes its own way through
 * VariantCheck to ShowVariantRows, and both ways end in KeepRuns. Opening, closing or switching
 * the start stops the run and ends the playback before the session changes.
 */
#include "windows/task/task_control.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "interpreter/program_table.h"
#include "simulation/simulator.h"
#include "tasks/goal_kinds.h"
#include "windows/arena/arena.h"
#include "windows/arena/view_camera.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/playback/playback.h"
#include "windows/run/frame_clock.h"
#include "windows/run/run_control.h"
#include "windows/task/solution_path_view.h"
#include "windows/task/task_menu.h"
#include "windows/task/task_overlay.h"
#include "windows/task/task_panel.h"
#include "windows/task/task_playback.h"
#include "windows/task/task_progress.h"
#include "windows/task/task_session.h"
#include "windows/task/task_sheet_print.h"
#include "windows/task/variant_check.h"
#include "windows/task/variant_results_list.h"

namespace varnock {

TaskControl::TaskControl(TaskControlParts parts, QWidget* window)
    : QObject(window),
      parts_(std::move(parts)),
      window_(window),
      session_(nullptr),
      panel_(new TaskPanel(window)),
      panel_action_(NewCommandAction(
          "ActionTaskPanel", TaskControl::tr("Task panel"), "Ctrl+Shift+T",
          TaskControl::tr("Show the task beside the arena"), window)) {
  TaskSession::Parts session_parts;
  session_parts.simulator = parts_.simulator;
  session_parts.arena = parts_.arena;
  session_parts.sound = parts_.sound;
  // The session gets a function rather than the lines, so it reads the program as it stands at the
  // moment of asking.
  session_parts.program = [document = parts_.document] {
    return document->Lines();
  };
  session_ = new TaskSession(std::move(session_parts), this);
  parts_.run_control->set_run_watcher(session_);
  panel_action_->setCheckable(true);
  // The task lies on the floor: the car drives over its zones untinted.
  parts_.arena->AddOverlay(TaskOverlay(*session_), OverlayLayer::kOnFloor);
  // ConnectSession comes last because its handlers use the solution's path, the variant check and
  // the results list made by the other two.
  BuildVariantCheck();
  BuildPlayback();
  ConnectSession();
}

void TaskControl::BuildPlayback() {
  // Made first, since both the overlay and the task's playback take a reference to it.
  solution_ = new SolutionPathView({}, this);
  // The paths lie on the floor, over the task's zones and under the car.
  parts_.arena->AddOverlay(SolutionPathOverlay(*solution_, *parts_.playback),
                           OverlayLayer::kOnFloor);
  playback_ = new TaskPlayback(*session_, *parts_.playback, *parts_.document,
                               *solution_, this);
  connect(solution_, &SolutionPathView::Made, this, [this] {
    // Where the two paths part can only be marked once the solution's path is complete; the arena
    // is then repainted to show both.
    playback_->MarkWherePathsPart();
    parts_.arena->view()->update();
  });
  connect(solution_, &SolutionPathView::Message, this, &TaskControl::Message);
  connect(playback_, &TaskPlayback::Message, this, &TaskControl::Message);
  connect(panel_, &TaskPanel::GoalClicked, playback_, &TaskPlayback::ShowGoal);
  connect(panel_, &TaskPanel::HintAsked, session_, &TaskSession::AskHint);
  connect(session_, &TaskSession::HintOffered, this, &TaskControl::HintOffered);
  // After the frame that offered it: the frame's ticks end first.
  connect(session_, &TaskSession::HintOffered, this, &TaskControl::KeepHint,
          Qt::QueuedConnection);
  // The checklist and the overlay follow the tick played back.
  connect(parts_.playback, &Playback::Shown, this, [this] {
    ShowPanel();
    parts_.arena->view()->update();
  });
}

TaskControl::~TaskControl() {
  // The watcher is session_, a child deleted after this destructor's body, so the run control must
  // let go of it first.
  parts_.run_control->set_run_watcher(nullptr);
  // The playback's marker and checklist come from the task's playback.
  delete playback_;
}

void TaskControl::ConnectSession() {
  connect(session_, &TaskSession::Changed, this, [this] {
    const Task* task = session_->task();
    // Changed also comes when task and start are the same as before. Only a new task or start
    // calls Show, because Show drops the path and replays the solution from the beginning.
    if (task != solution_task_ || session_->variant() != solution_variant_) {
      solution_task_ = task;
      solution_variant_ = session_->variant();
      solution_->Show(task, task == nullptr ? nullptr : &session_->setting());
    }
    ShowPanel();
    parts_.arena->view()->update();
    if (parts_.frame_clock != nullptr) parts_.frame_clock->Wake();
  });
  // After the frame that judged the run: the frame's ticks end first.
  connect(session_, &TaskSession::Judged, this, &TaskControl::OnJudged,
          Qt::QueuedConnection);
  connect(panel_, &TaskPanel::LineClicked, this, &TaskControl::ChooseLine);
  // A run goes as it goes in grading only in the arena the task set up.
  connect(parts_.arena, &Arena::ChangedByCommand, session_,
          &TaskSession::ArenaChanged);
  connect(parts_.arena, &Arena::Shown, this, &TaskControl::ShowPanel);
  connect(parts_.arena, &Arena::Shown, this, &TaskControl::AnnounceGoals);
  // A verdict belongs to the program it judged.
  connect(parts_.editor, &QsciScintilla::textChanged, this, [this] {
    // After an edit neither the session's verdict nor the rows of a check, running or finished,
    // speak of the text in the editor.
    session_->ProgramChanged();
    variant_check_->Cancel();
    variant_results_->clear();
    variant_results_->hide();
  });
}

void TaskControl::BuildVariantCheck() {
  check_variants_action_ = NewCommandAction(
      "ActionCheckVariants", tr("Check all variants"), "Ctrl+Alt+V",
      tr("Run the program from every start of the task at full speed, as your "
         "teacher grades it"),
      window_);
  connect(check_variants_action_, &QAction::triggered, this,
          &TaskControl::CheckAllVariants);
  // The panel's button goes through the action, so button, menu and key all take the same way.
  connect(panel_->check_button(), &QPushButton::clicked, check_variants_action_,
          &QAction::trigger);
  variant_check_ = new VariantCheck(parts_.grader, this);
  variant_results_ = new VariantResultsList(panel_);
  variant_results_->hide();
  panel_->AddBelow(variant_results_);
  connect(variant_check_, &VariantCheck::Finished, this,
          &TaskControl::ShowVariantRows);
  connect(variant_check_, &VariantCheck::Failed, variant_results_,
          &VariantResultsList::ShowFailure);
  connect(variant_results_, &VariantResultsList::VariantChosen, this,
          &TaskControl::ShowVariant);
}

TaskMenu* TaskControl::NewMenu(QWidget* parent) {
  QAction* close =
      NewCommandAction("ActionCloseTask", tr("Close task"), "Ctrl+Alt+T",
                       tr("Leave the task; the arena stays"), window_);
  connect(close, &QAction::triggered, this, &TaskControl::Close);
  auto* sheets = new TaskSheetPrint(*session_, parts_.dialogs, window_);
  connect(sheets, &TaskSheetPrint::Message, this, &TaskControl::Message);
  auto* menu = new TaskMenu(
      parts_.lessons_folder,
      [document = parts_.document] { return document->ProgramFileName(); },
      {check_variants_action_, panel_action_, sheets->task_action(),
       sheets->lesson_action(), close},
      parent);
  connect(menu, &TaskMenu::OpenFileChosen, this, &TaskControl::ChooseTaskFile);
  // The lambda leaves out Open's reason: a failure from the menu is told by Message alone.
  connect(menu, &TaskMenu::TaskChosen, this,
          [this](const QString& file, const QString& id) { Open(file, id); });
  return menu;
}

bool TaskControl::Open(const QString& task_file, const QString& task_id,
                       QString* reason) {
  // Everything that still works on the previous task ends before the session is asked to open the
  // new one. This holds even if opening then fails.
  parts_.run_control->StopNow();
  parts_.playback->End();
  variant_check_->Cancel();
  variant_results_->clear();
  variant_results_->hide();
  QString why;
  if (!session_->Open(task_file, task_id, &why)) {
    emit Message(tr("The task could not be opened: %1").arg(why));
    if (reason != nullptr) *reason = why;
    return false;
  }
  panel_action_->setChecked(true);
  // Called directly and not through ShowPanel, which would skip a panel that is not visible yet.
  panel_->Show(*session_);
  // The camera gets a function, so the region is worked out from the task and walls present when
  // it is asked for.
  parts_.arena->camera().set_fit_region([this] { return TaskRegion(); });
  // Once the panel has taken its room from the arena view.
  QTimer::singleShot(0, this, &TaskControl::FitInView);
  const Task& task = *session_->task();
  // A task without a title is named by its id.
  emit Message(
      TaskControl::tr("Task: %1. Write a program for it and press Run.")
          .arg(QString::fromStdString(InLanguage(
              task.title.empty() ? task.id : task.title, task.title_in))));
  return true;
}

void TaskControl::ChooseTaskFile() {
  const QString path = parts_.dialogs->OpenFileName(window_, tr("Task file"),
                                                    tr("Task file (*.toml)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  Open(path);
}

void TaskControl::CheckAllVariants() {
  const Task* task = session_->task();
  if (task == nullptr) {
    emit Message(tr("Open a task first: Task → Open task file…"));
    return;
  }
  variant_results_->show();
  variant_results_->ShowRunning();
  const ProgramDocument& document = *parts_.document;
  // A file is named only when it holds exactly what the editor shows; with unsaved changes the
  // name stays empty.
  const QString saved =
      document.ProgramModified() ? QString() : document.ProgramFileName();
  // Name and lines are noted at the start of the check, so that ShowVariantRows keeps the result
  // under the program that was checked, even if the document has another file name by then.
  checked_file_ = document.ProgramFileName();
  checked_lines_ = document.Lines();
  variant_check_->Start(session_->task_file(), QString::fromStdString(task->id),
                        parts_.editor->text(), saved);
}

void TaskControl::Close() {
  parts_.run_control->StopNow();
  parts_.playback->End();
  variant_check_->Cancel();
  variant_results_->hide();
  session_->Close();
  // An empty function takes away the region set by Open, which would otherwise go on asking a
  // closed session.
  parts_.arena->camera().set_fit_region({});
  panel_action_->setChecked(false);
}

void TaskControl::ShowPanel() {
  // A hidden panel is not refreshed; Open and OnJudged call Show themselves where its content is
  // needed regardless.
  if (panel_->isVisible()) panel_->Show(*session_);
}

void TaskControl::ShowVariantRows(const QVector<VariantCheckRow>& rows) {
  variant_results_->ShowResults(rows);
  const auto solved =
      std::count_if(rows.begin(), rows.end(),
                    [](const VariantCheckRow& row) { return row.solved; });
  const Task* task = session_->task();
  emit Message(TaskControl::tr("Check all variants: %1 of %2 solved.")
                   .arg(solved)
                   .arg(rows.size()));
  // The task may have been closed since, and KeepRuns needs one. With 4 variants and 3 rows
  // solved, 4 runs are kept as not passed but as covering every start; fewer rows than variants
  // would not count as every start.
  if (task != nullptr && !rows.isEmpty()) {
    KeepRuns(checked_file_, checked_lines_, static_cast<int>(rows.size()),
             solved == rows.size(),
             rows.size() == static_cast<qsizetype>(task->variants.size()));
  }
}

void TaskControl::ShowVariant(int index) {
  // Choosing the start already set up leaves the run and the arena alone and goes straight to the
  // playback.
  if (index != session_->variant()) {
    parts_.run_control->StopNow();
    parts_.playback->End();
    QString reason;
    if (!session_->ShowVariant(index, &reason)) {
      emit Message(reason);
      return;
    }
  }
  // The run graded from this start, to be looked at where it went wrong.
  playback_->ShowStartRun();
}

void TaskControl::OnJudged() {
  // This call is queued, so the session may have moved on since the verdict, for instance by
  // closing the task.
  if (session_->state() != TaskRunState::kJudged) return;
  // A run out of time is judged while its program still runs.
  if (parts_.simulator->interpreter().running()) {
    parts_.run_control->StopNow();
  }
  const Task& task = *session_->task();
  emit Message(session_->solved() ? tr("Task: solved.")
                                  : tr("Task: not yet solved."));
  // The lines are those the run was started with, as the session holds them. One run covers every
  // start only when the task has a single variant.
  KeepRuns(parts_.document->ProgramFileName(), session_->run_program(), 1,
           session_->solved(), task.variants.size() == 1);
  // Said as the banner says it, whether the panel shows or not.
  panel_->Show(*session_);
  emit Announcement(panel_->BannerWords());
}

// Runs each time the arena is shown, so announced_ remembers the last state of each goal and only
// a change is spoken. A goal going from pending to met is announced once; on the next frame the
// state is equal and it is skipped.
void TaskControl::AnnounceGoals() {
  const TaskWatch* watch = session_->watch();
  // A different watch means a different run, whose goals start unannounced. The stored pointer is
  // only compared, never followed.
  if (watch != announced_run_) {
    announced_run_ = watch;
    announced_.clear();
  }
  if (watch == nullptr) return;
  const std::vector<GoalStatus> status = watch->Status();
  // New entries start as pending, so a goal that is still pending says nothing.
  announced_.resize(status.size(), GoalState::kPending);
  const std::vector<Goal>& goals = session_->setting().goals;
  for (std::size_t i = 0; i < status.size() && i < goals.size(); ++i) {
    const GoalState now = status[i].state;
    // A hidden goal is passed over without a word, whether it is met or broken.
    if (now == announced_[i] || goals[i].hidden) continue;
    announced_[i] = now;
    const QString goal = QString::fromStdString(GoalText(goals[i]));
    if (now == GoalState::kMet) {
      emit Announcement(tr("Goal met: %1").arg(goal));
    } else if (now == GoalState::kBroken) {
      emit Announcement(tr("Goal broken: %1").arg(goal));
    }
  }
}

void TaskControl::KeepHint() {
  const QString program_file = parts_.document->ProgramFileName();
  // A program never saved keeps nothing; its runs say so.
  if (session_->task() == nullptr || program_file.isEmpty() ||
      parts_.document->IsInProtectedFolder(program_file)) {
    return;
  }
  // Stored with no lines and 0 runs, so a hint does not count as a run; the final 1 is the hint
  // itself.
  const QString why = KeepProgress(session_->lesson(), *session_->task(),
                                   {program_file, {}, 0, false, true, 1});
  if (!why.isEmpty()) emit Message(why);
}

// Needs an open task, which both callers make sure of. A program without a file name is still
// passed on, and the reason KeepProgress returns is shown as a message.
void TaskControl::KeepRuns(const QString& program_file,
                           const std::vector<std::string>& lines, int runs,
                           bool passed, bool every_start) {
  // The examples are never written into: a pupil saves a copy first.
  if (!program_file.isEmpty() &&
      parts_.document->IsInProtectedFolder(program_file)) {
    return;
  }
  const QString why =
      KeepProgress(session_->lesson(), *session_->task(),
                   {program_file, lines, runs, passed, every_start});
  if (!why.isEmpty()) emit Message(why);
}

void TaskControl::FitInView() {
  // Open calls this through a timer, and the task may be closed again before it fires.
  if (session_->is_open()) parts_.arena->camera().FitArena();
}

QRectF TaskControl::TaskRegion() const {
  std::vector<WallBox> walls;
  for (const ViewWall& wall : parts_.arena->view()->walls()) {
    walls.push_back(wall.box);
  }
  // Covers the task and the walls together: a task from 0 to 3 and walls from -1 to 2 along one
  // axis give -1 to 3. If neither has any extent, the arena's own bounds are used, so the camera
  // still has something to fit.
  QRectF bounds = TaskBounds(*session_);
  const QRectF wall_bounds = WallBounds(walls);
  if (!wall_bounds.isNull()) bounds = bounds.united(wall_bounds);
  return bounds.isNull() ? ArenaBounds(walls) : bounds;
}

void TaskControl::ChooseLine(int number) {
  // The table is built from the document's present lines, so the number is looked up in the
  // program as it is now. A negative row means the line has no row, and nothing is chosen.
  const int row =
      ProgramRowOfLine(LoadProgramTable(parts_.document->Lines()), number);
  if (row >= 0) emit RowChosen(row);
}

}  // namespace varnock
