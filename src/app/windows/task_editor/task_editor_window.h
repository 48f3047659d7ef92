#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tasks/task_editor_model.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class QToolBar;
class QToolButton;

namespace varnock {

class BackgroundCheck;
class CheckPanel;
class Dialogs;
class GoalForm;
class QtDialogs;
class TaskEditHistory;
class TaskForm;
class TaskMouseTool;
class TopView;
struct TaskCheckReport;

/// What the task editor is made with.
struct TaskEditorOptions {
  /// Dialogs; the real ones when null. Not owned.
  Dialogs* dialogs = nullptr;
  /// The varnock-sim that checks the task in the background.
  QString checker;
  /// How long after a change the check starts, in milliseconds.
  int check_delay_ms = 400;
};

/// The task editor window ("TaskEditorWindow", titled "Task editor - "
/// and the lesson's file): a lesson's tasks in a list (add, duplicate,
/// remove, reorder), the chosen task's arena drawn as the pupil sees it
/// and edited with the mouse (TaskMouseTool), its starts, zones and goals
/// in lists with their fields beside, and under the arena the check that
/// runs in a process of its own after each change. A view over
/// TaskEditorModel; every change can be undone. Its controls carry object
/// names by which tests find them and accessible names for screen readers.
class TaskEditorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TaskEditorWindow(TaskEditorOptions options,
                            QWidget* parent = nullptr);
  ~TaskEditorWindow() override;

  TaskEditorModel& model() { return model_; }
  TaskEditHistory& history() { return *history_; }
  TaskMouseTool& mouse_tool() { return *mouse_tool_; }
  TopView* view() const { return view_; }
  CheckPanel* check_panel() const { return check_panel_; }

  /// A new lesson, after the save question.
  void NewLesson();
  /// Opens a task file and, when given, its task of that id. False when
  /// it did not open, and reason, or else the error box, says why.
  bool OpenLesson(const QString& path, const QString& task_id = {},
                  QString* reason = nullptr);
  /// "Save" and "Save As"; false when it was not saved (cancelled, or the
  /// error box said why).
  bool SaveLesson(bool ask_name);
  /// Starts the check of the task as it is now, without waiting for the
  /// pause after a change.
  void CheckNow();
  /// Adds a task from a run in the main window (see
  /// TaskEditorModel::AddTaskFromRun) as one step.
  void AddTaskFromRun(const std::string& walls, const std::string& floor,
                      const StartPose& start, const std::string& solution,
                      TaskPoint end, bool stopped);
  /// Adds a command of another window to the tool bar.
  void AddCommand(QAction* action);
  /// The error box over the editor.
  void ShowError(const QString& message);

 signals:
  /// The lesson was written to its file (full path).
  void Saved(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildToolBar();
  QWidget* BuildTaskColumn();
  /// The starts' list under the tasks', with Remove start.
  void BuildStartList(QWidget* parent, QVBoxLayout* layout);
  QWidget* BuildZonePage();
  QWidget* BuildGoalPage();
  /// "Add goal", whose menu offers every kind in the words a pupil reads.
  QWidget* BuildAddGoalButton(QWidget* page);
  void BuildTools(QWidget* bar);
  void ConnectParts();
  /// The lists of tasks, starts and goals choose what the rest shows.
  void ConnectLists();
  /// The zone's list, name and paint.
  void ConnectZoneFields();
  /// Everything shown follows the model.
  void Refresh();
  /// The arena alone follows the model: during a drag.
  void RefreshView();
  void RefreshLists();
  void RefreshZoneFields();
  void RefreshGoalList();
  void ShowTitle();
  /// The line over the arena: comments the file will lose, an arena file
  /// that cannot be read, another task that cannot be.
  void ShowNote();
  void ScheduleCheck();
  void ShowReport(const TaskCheckReport& report);
  /// The save question; whether the action that asked may go on.
  bool AskToSave();
  /// Before a first save that leaves comments out; whether to go on.
  bool AcceptLostComments();
  void OpenChosenLesson();
  void EditWalls();
  /// The goal chosen in the list; none when none is.
  std::optional<std::size_t> ChosenGoal() const;
  std::optional<std::size_t> ChosenZone() const;
  /// The zone a new goal names: the one chosen, else the first; "" for
  /// none.
  std::string ZoneForNewGoal() const;
  void AddGoal(const std::string& kind);
  /// Keeps the item chosen on the arena in step with the lists.
  void FollowChosenItem();

  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  TaskEditorModel model_;
  TaskEditHistory* history_ = nullptr;
  TopView* view_ = nullptr;
  TaskMouseTool* mouse_tool_ = nullptr;
  BackgroundCheck* check_ = nullptr;
  CheckPanel* check_panel_ = nullptr;
  QTimer* check_timer_ = nullptr;
  QListWidget* task_list_ = nullptr;
  QListWidget* start_list_ = nullptr;
  QListWidget* zone_list_ = nullptr;
  QLineEdit* zone_name_ = nullptr;
  QCheckBox* zone_painted_ = nullptr;
  QSpinBox* zone_colour_ = nullptr;
  QListWidget* goal_list_ = nullptr;
  QToolButton* add_goal_ = nullptr;
  QTabWidget* pages_ = nullptr;
  TaskForm* task_form_ = nullptr;
  GoalForm* goal_form_ = nullptr;
  QLabel* note_ = nullptr;
  QActionGroup* tools_ = nullptr;
  QToolBar* tool_bar_ = nullptr;
  /// What the view's floor and walls were made from, to make them again
  /// only when it changes.
  std::string arena_key_;
  /// Why the arena's walls or floor could not be read; empty when they
  /// could.
  QString arena_error_;
  uint64_t floor_version_ = 0;
  /// The task's starts' names as the last check was started on them.
  QStringList checked_starts_;
  bool refreshing_ = false;
};

}  // namespace varnock
