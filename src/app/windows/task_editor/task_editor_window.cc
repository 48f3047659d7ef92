/*
 * Ties one task model to the lists, forms, arena view and check panel that show it. An edit is
 * recorded in the history, whose index change runs Refresh; that refills the widgets with
 * refreshing_ set, so that their signals are not taken for the user's edits, then redraws the view
 * and restarts the check's delay. The mouse tool holds the item chosen on the arena: the zone and
 * start lists pass their rows to it, and FollowChosenItem brings the pages into line. Checks run
 * in the background on text taken from the model, and their report returns to the panel.
 */
#include "windows/task_editor/task_editor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/files.h"
#include "simulation/floor_canvas.h"
#include "tasks/goal_kinds.h"
#include "tasks/task_file_error.h"
#include "tasks/task_watch.h"
#include "tasks/variant_run.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/common/color_swatch.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"
#include "windows/common/path_bytes.h"
#include "windows/task_editor/background_check.h"
#include "windows/task_editor/check_panel.h"
#include "windows/task_editor/editor_widgets.h"
#include "windows/task_editor/goal_form.h"
#include "windows/task_editor/task_edit_history.h"
#include "windows/task_editor/task_editor_overlay.h"
#include "windows/task_editor/task_form.h"
#include "windows/task_editor/task_mouse_tool.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {
namespace {

// The window's first size, in pixels.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// A QImage made over foreign bytes does not own them, so copy() is needed for the image to outlive
// the canvas. The row length is given because QImage otherwise expects rows padded to four bytes,
// and these are three bytes a pixel without padding.
QImage ImageOf(const FloorCanvas& canvas) {
  return QImage(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                kFloorPixels * 3, QImage::Format_RGB888)
      .copy();
}

// What the floor and walls of a setting are made from.
std::string ArenaKey(const TaskSetting& setting) {
  std::string key = setting.walls + "|" + setting.floor;
  for (const Zone& zone : setting.zones) {
    // An unpainted zone does not change the floor, so moving one leaves the key as it was and
    // saves a reload.
    if (!zone.paint) continue;
    // A rectangle in paint 4 from (1, 2) to (3, 5) with radius 0 adds "|4 1.000000 2.000000
    // 3.000000 5.000000 0.000000r". The six decimals mean that a smaller change does not reload
    // the arena.
    key += "|" + std::to_string(*zone.paint) + " " +
           std::to_string(zone.first.x) + " " + std::to_string(zone.first.y) +
           " " + std::to_string(zone.second.x) + " " +
           std::to_string(zone.second.y) + " " + std::to_string(zone.radius) +
           (zone.circle ? "c" : "r");
  }
  return key;
}

}  // namespace

// The order matters. The history and the view come before the mouse tool, which takes both; these
// come before the overlays, forms and pages that use them; ConnectParts needs the widgets to
// exist, and Refresh comes after it. The first view is the empty arena, since no task has been
// chosen by the user yet.
TaskEditorWindow::TaskEditorWindow(TaskEditorOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(options.dialogs) {
  // Dialogs passed in the options stay the caller's and must outlive the window; otherwise the
  // window makes and owns its own.
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>();
    dialogs_ = own_dialogs_.get();
  }
  setObjectName("TaskEditorWindow");
  resize(kWidth, kHeight);
  history_ = new TaskEditHistory(model_, this);
  view_ = new TopView(this);
  view_->setObjectName("TaskEditorView");
  view_->setAccessibleName(tr("The task's arena"));
  view_->setAccessibleDescription(
      tr("The arena as the pupil sees it, edited with the tools above"));
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->setMinimumSize(320, 240);
  // Lets eventFilter offer the view's key presses to the mouse tool before the view handles them.
  view_->installEventFilter(this);
  mouse_tool_ = new TaskMouseTool(view_, model_, *history_, this);
  // Both overlays keep references to model_, and the marks to the mouse tool too, so neither may
  // be replaced while the view can still paint.
  view_->AddOverlay(TaskEditorScene(model_), OverlayLayer::kOnFloor);
  view_->AddOverlay(TaskEditorMarks(model_, *mouse_tool_));
  check_ = new BackgroundCheck(options.checker, this);
  check_panel_ = new CheckPanel(this);
  check_timer_ = new QTimer(this);
  // Together with ScheduleCheck this makes the check wait for a pause: each start() counts the
  // delay from the beginning again.
  check_timer_->setSingleShot(true);
  check_timer_->setInterval(options.check_delay_ms);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("TaskEditorPages");
  pages_->setAccessibleName(tr("Task, zones and goals"));
  pages_->setAccessibleDescription(
      tr("The pages of the chosen task's fields, its zones and its goals"));
  task_form_ = new TaskForm(model_, *history_, *dialogs_, this);
  auto* task_page = new QScrollArea(this);
  task_page->setWidget(task_form_);
  task_page->setWidgetResizable(true);
  task_page->setAccessibleName(tr("Task"));
  task_page->setAccessibleDescription(
      tr("The lesson's title and the chosen task's fields and files"));
  // The order of the tabs is relied on elsewhere: FollowChosenItem opens page 1 for zones and
  // AddGoal opens page 2 for goals.
  pages_->addTab(task_page, tr("Task"));
  pages_->addTab(BuildZonePage(), tr("Zones"));
  pages_->addTab(BuildGoalPage(), tr("Goals"));
  // The tab bar speaks for the page it shows.
  pages_->setTabToolTip(0, tr("The task's fields and files"));
  pages_->setTabToolTip(1, tr("The task's zones"));
  pages_->setTabToolTip(2, tr("The task's goals"));

  auto* centre = new QSplitter(Qt::Vertical, this);
  centre->addWidget(view_);
  centre->addWidget(check_panel_);
  centre->setStretchFactor(0, 2);
  centre->setStretchFactor(1, 1);
  auto* main = new QSplitter(Qt::Horizontal, this);
  main->addWidget(BuildTaskColumn());
  main->addWidget(centre);
  main->addWidget(pages_);
  main->setStretchFactor(1, 1);
  main->setSizes({220, 640, 420});
  note_ = new QLabel(this);
  note_->setObjectName("TaskEditorNote");
  note_->setWordWrap(true);
  note_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(BuildToolBar());
  layout->addWidget(note_);
  layout->addWidget(main, 1);
  ConnectParts();
  Refresh();
  FitView(*view_, ArenaBounds({}));
}

TaskEditorWindow::~TaskEditorWindow() {
  check_->Cancel();
  // The window's children report as they go (the history clears its steps,
  // a list commits the name being edited), after the model has gone.
  for (QObject* child : findChildren<QObject*>()) {
    // Cuts only the connections that end at the window. Those between one child and another stay.
    disconnect(child, nullptr, this, nullptr);
  }
}

// Called once, after the widgets exist; a second call would connect the slots twice.
void TaskEditorWindow::ConnectParts() {
  // The index changes on a new step, an undo and a redo alike, so this one connection brings the
  // widgets up to date for each of them.
  connect(&history_->stack(), &QUndoStack::indexChanged, this,
          &TaskEditorWindow::Refresh);
  // Redraws the arena without refilling the lists and fields, which Refresh would do.
  connect(mouse_tool_, &TaskMouseTool::Edited, this,
          &TaskEditorWindow::RefreshView);
  // Lighter than RefreshView: the handles and a repaint, with no look at the floor, the walls or
  // the car.
  connect(mouse_tool_, &TaskMouseTool::Redraw, this, [this] {
    view_->SetHandles(mouse_tool_->Handles());
    view_->update();
  });
  connect(mouse_tool_, &TaskMouseTool::ChosenChanged, this,
          &TaskEditorWindow::FollowChosenItem);
  connect(mouse_tool_, &TaskMouseTool::GoalMade, this,
          [this](std::size_t goal) {
            // Changing the row runs the goal list's handler, which makes the new goal the tool's
            // target and shows it in the form.
            goal_list_->setCurrentRow(static_cast<int>(goal));
          });
  connect(check_timer_, &QTimer::timeout, this, &TaskEditorWindow::CheckNow);
  connect(check_, &BackgroundCheck::Finished, this,
          &TaskEditorWindow::ShowReport);
  connect(check_, &BackgroundCheck::Failed, check_panel_,
          &CheckPanel::ShowFailure);
  connect(task_form_, &TaskForm::EditWallsAsked, this,
          &TaskEditorWindow::EditWalls);
  ConnectLists();
  ConnectZoneFields();
}

// Handlers return early while refreshing_ is set, since Refresh changes rows itself. Row -1 means
// that the list has no current row.
void TaskEditorWindow::ConnectLists() {
  connect(task_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    // The chosen item is an index into the old task's sketch, so it is dropped before the task
    // changes. The row is held by value, so it survives if a Refresh on the way puts the list back
    // to the old task.
    mouse_tool_->Choose({});
    model_.ChooseTask(static_cast<std::size_t>(row));
    Refresh();
    FitView(*view_, SketchBounds(model_.sketch()));
  });
  connect(start_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    mouse_tool_->Choose(
        {TaskItem::Kind::kStart, static_cast<std::size_t>(row)});
    Refresh();
  });
  connect(start_list_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) {
            // itemChanged reports any change to an item, not just a typed name, so changes made
            // while refreshing must not be recorded as renames.
            if (refreshing_) return;
            const auto start = static_cast<std::size_t>(start_list_->row(item));
            history_->Record(tr("Rename start"), [&] {
              model_.RenameStart(start, item->text().toStdString());
            });
            // Run even if the history made no step, so that the row shows the model's name again
            // and not merely the text typed.
            Refresh();
          });
  connect(goal_list_, &QListWidget::currentRowChanged, this, [this] {
    if (refreshing_) return;
    // No test for a negative row here: ChosenGoal then gives nullopt, and the tool and the form
    // are told that no goal is chosen.
    mouse_tool_->SetTargetGoal(ChosenGoal());
    goal_form_->ShowGoal(ChosenGoal());
  });
}

void TaskEditorWindow::ConnectZoneFields() {
  connect(zone_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    mouse_tool_->Choose({TaskItem::Kind::kZone, static_cast<std::size_t>(row)});
  });
  connect(zone_name_, &QLineEdit::editingFinished, this, [this] {
    const std::optional<std::size_t> zone = ChosenZone();
    if (!zone || refreshing_) return;
    const std::string name = zone_name_->text().toStdString();
    // editingFinished comes on Return and also when the field loses focus, so an unchanged name
    // must not make a step.
    if (name == model_.sketch().zones[*zone].zone.name) return;
    bool renamed = false;
    history_->Record(tr("Rename zone"),
                     [&] { renamed = model_.RenameZone(*zone, name); });
    // renamed is set inside Record. The text turns red when the model refuses the name, and the
    // next accepted name clears it.
    zone_name_->setStyleSheet(renamed ? QString() : "color: #c00000");
  });
  // Serves both the box and the number, and reads both each time. An unticked box gives nullopt
  // whatever the number is.
  const auto paint = [this] {
    const std::optional<std::size_t> zone = ChosenZone();
    if (!zone || refreshing_) return;
    const std::optional<int> colour =
        zone_painted_->isChecked() ? std::optional<int>(zone_colour_->value())
                                   : std::nullopt;
    history_->Record(tr("Paint zone"),
                     [&] { model_.SetZonePaint(*zone, colour); });
  };
  // clicked comes from the user alone, while valueChanged also follows setValue; hence the
  // refreshing_ test in the handler.
  connect(zone_painted_, &QCheckBox::clicked, this, paint);
  connect(zone_colour_, &QSpinBox::valueChanged, this, paint);
}

// Brings the widgets into line with the model; it may be called at any time after ConnectParts.
void TaskEditorWindow::Refresh() {
  refreshing_ = true;
  // An undo or another task may leave fewer zones than the chosen index needs: with two zones
  // left, index 2 is dropped.
  if (mouse_tool_->chosen().kind == TaskItem::Kind::kZone &&
      mouse_tool_->chosen().index >= model_.sketch().zones.size()) {
    mouse_tool_->Choose({});
  }
  ShowTitle();
  RefreshLists();
  RefreshZoneFields();
  // The goal list comes before the form and the tool's target, because ChosenGoal reads the list's
  // current row.
  RefreshGoalList();
  task_form_->Refresh();
  goal_form_->ShowGoal(ChosenGoal());
  mouse_tool_->SetTargetGoal(ChosenGoal());
  refreshing_ = false;
  // Comes before ShowNote, which shows the arena_error_ that this call sets or clears.
  RefreshView();
  ShowNote();
  ScheduleCheck();
}

void TaskEditorWindow::ShowNote() {
  QStringList notes;
  if (model_.loses_comments()) {
    notes << tr(
        "This file has comments inside it, which the task editor "
        "does not keep: saving leaves them out (the comment at its "
        "top stays).");
  }
  if (!arena_error_.isEmpty()) notes << arena_error_;
  const TaskSketch& sketch = model_.sketch();
  // Told only if the chosen task itself can be read; otherwise CheckNow puts that task's own
  // problem in the check panel.
  if (sketch.problem.empty() && !sketch.lesson_problem.empty()) {
    notes << tr("Another task of the lesson cannot be read yet: %1")
                 .arg(Q(sketch.lesson_problem));
  }
  note_->setText(notes.join("\n"));
  note_->setVisible(!notes.isEmpty());
}

void TaskEditorWindow::RefreshLists() {
  QStringList tasks;
  for (std::size_t t = 0; t < model_.task_count(); ++t) {
    tasks << Q(model_.TaskLabel(t));
  }
  ShowRows(task_list_, tasks, static_cast<int>(model_.chosen_task()));
  QStringList starts;
  for (const EditorStart& start : model_.sketch().starts) {
    QString text = start.name.empty() ? tr("the start") : Q(start.name);
    starts << text;
  }
  ShowRows(start_list_, starts, static_cast<int>(model_.chosen_start()));
  // A single start without a name is the task's own start and not a variant, so it cannot be
  // renamed. The first start is enough to tell the two cases apart.
  const bool variants = !model_.sketch().starts.empty() &&
                        !model_.sketch().starts[0].name.empty();
  for (int i = 0; i < start_list_->count(); ++i) {
    QListWidgetItem* item = start_list_->item(i);
    // Uses the row as an index into the starts, which holds because ShowRows has just been given
    // one row for each start.
    const std::string& wall =
        model_.sketch().starts[static_cast<std::size_t>(i)].across_wall;
    // Setting flags, tips and colours emits itemChanged, which the rename handler listens to.
    const QSignalBlocker blocker(start_list_);
    item->setFlags(variants ? item->flags() | Qt::ItemIsEditable
                            : item->flags() & ~Qt::ItemIsEditable);
    item->setToolTip(
        wall.empty() ? QString()
                     : tr("The car stands across wall '%1' here").arg(Q(wall)));
    // The ordinary colour is set as well, so a row that was red turns back once its start is clear
    // of the wall.
    item->setForeground(wall.empty() ? palette().text() : QBrush(Qt::red));
  }
}

void TaskEditorWindow::RefreshZoneFields() {
  QStringList zones;
  for (const EditorZone& zone : model_.sketch().zones) {
    zones << (zone.fault.empty() ? Q(zone.zone.name)
                                 : tr("%1 (cannot be read: %2)")
                                       .arg(Q(zone.zone.name), Q(zone.fault)));
  }
  const std::optional<std::size_t> chosen = ChosenZone();
  ShowRows(zone_list_, zones, chosen ? static_cast<int>(*chosen) : -1);
  for (QWidget* field : std::initializer_list<QWidget*>{
           zone_name_, zone_painted_, zone_colour_}) {
    field->setEnabled(chosen.has_value());
  }
  if (!chosen) return;
  const Zone& zone = model_.sketch().zones[*chosen].zone;
  // While the user is typing, the field keeps its text; a refresh in the middle would throw the
  // unfinished name away.
  if (!zone_name_->hasFocus()) zone_name_->setText(Q(zone.name));
  const QSignalBlocker painted(zone_painted_);
  const QSignalBlocker colour(zone_colour_);
  zone_painted_->setChecked(zone.paint.has_value());
  // An unpainted zone leaves the number alone, so ticking the box paints with the colour shown
  // there.
  if (zone.paint) zone_colour_->setValue(*zone.paint);
}

void TaskEditorWindow::RefreshGoalList() {
  QStringList goals;
  const std::vector<EditorGoal>& list = model_.sketch().goals;
  for (std::size_t g = 0; g < list.size(); ++g) {
    const EditorGoal& goal = list[g];
    QString text = QString("%1. %2").arg(g + 1).arg(Q(goal.words));
    if (goal.goal && goal.goal->hidden) text += " " + tr("(hidden)");
    for (const std::string& zone : goal.missing_zones) {
      text += "\n⚠ " +
              tr("names zone '%1', which the task does not have").arg(Q(zone));
    }
    if (!goal.fault.empty()) text += "\n✘ " + Q(goal.fault);
    goals << text;
  }
  // Read before ShowRows replaces the rows. The minimum keeps it in range: with row 2 chosen and
  // two goals left it becomes 1, and with no goals it becomes -1, no row.
  const int row = goal_list_->currentRow();
  ShowRows(goal_list_, goals,
           std::min(row, static_cast<int>(goals.size()) - 1));
}

// Reloads the floor and walls only when ArenaKey gives a new key, but places the car and the
// handles on each call. If the sketch has no such variant, the view keeps the last floor, walls
// and car.
void TaskEditorWindow::RefreshView() {
  const TaskSketch& sketch = model_.sketch();
  const std::size_t chosen = model_.chosen_start();
  if (chosen < sketch.task.variants.size()) {
    const TaskSetting& setting = sketch.task.variants[chosen];
    const std::string key = ArenaKey(setting);
    if (key != arena_key_) {
      // Stored before loading, so an arena that fails to load is not tried again at each redraw.
      // To force a reload with the same setting, arena_key_ has to be changed first.
      arena_key_ = key;
      std::vector<ViewWall> walls;
      try {
        const TaskArena arena = LoadTaskArena(setting);
        view_->SetFloor(ImageOf(arena.floor), ++floor_version_);
        for (const WallRecord& wall : arena.walls) {
          walls.push_back({{wall.x, wall.y, wall.width, wall.angle},
                           QColor::fromRgbF(kWallColor.red, kWallColor.green,
                                            kWallColor.blue)});
        }
        arena_error_.clear();
      } catch (const TaskRunError& e) {
        // The walls are still empty if loading throws, so a failure shows a blank floor without
        // walls in place of the last arena. The version goes up here too, because the image is a
        // different one.
        view_->SetFloor(ImageOf(FloorCanvas()), ++floor_version_);
        arena_error_ = FromPathBytes(e.what());
      }
      view_->SetWalls(std::move(walls));
    }
    // Outside the key test, because the start's pose is not part of the key: moving a start moves
    // the car without a reload.
    const StartPose& start = setting.start;
    const double radians = start.heading * std::numbers::pi / 180;
    view_->SetCar(CarPlacement{start.at.x, start.at.y, std::sin(radians),
                               -std::cos(radians)});
  }
  view_->SetHandles(mouse_tool_->Handles());
  view_->update();
}

void TaskEditorWindow::ShowTitle() {
  const QString name = model_.path().empty()
                           ? tr("new lesson")
                           : QFileInfo(FromPathBytes(model_.path())).fileName();
  // Qt shows the [*] as an asterisk while the window is marked as modified and hides it otherwise.
  setWindowTitle(tr("Task editor - %1[*]").arg(name));
  setWindowModified(model_.modified());
}

void TaskEditorWindow::ScheduleCheck() { check_timer_->start(); }

// Runs when the delay ends or at once by command. Stopping the timer keeps a pending delay from
// starting a second check, and a check still running is cancelled because it works on older text.
void TaskEditorWindow::CheckNow() {
  check_timer_->stop();
  check_->Cancel();
  const TaskSketch& sketch = model_.sketch();
  if (!sketch.problem.empty()) {
    check_panel_->ShowIdle(
        tr("The task cannot be read yet: %1").arg(Q(sketch.problem)));
    return;
  }
  // Either a solution or one wrong program is enough to go on; with neither there is nothing to
  // run.
  if (model_.TaskText("solution").empty() && model_.WrongFiles().empty()) {
    check_panel_->ShowIdle(tr(
        "Choose a solution and wrong programs (Task page) to check the task."));
    return;
  }
  // Kept from the moment the check starts, so that ShowReport labels the results with the starts
  // that were checked, even if they are renamed meanwhile.
  checked_starts_.clear();
  for (const EditorStart& start : sketch.starts)
    checked_starts_ << Q(start.name);
  check_->Start(QByteArray::fromStdString(model_.CheckText()),
                Q(model_.TaskText("id")));
  check_panel_->ShowRunning();
}

void TaskEditorWindow::ShowReport(const TaskCheckReport& report) {
  check_panel_->ShowReport(report, checked_starts_);
}

// The row is tested against the sketch as well, since the model can lose goals before the list is
// refilled.
std::optional<std::size_t> TaskEditorWindow::ChosenGoal() const {
  const int row = goal_list_->currentRow();
  if (row < 0 ||
      static_cast<std::size_t>(row) >= model_.sketch().goals.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(row);
}

// The choice lives in the mouse tool and the zone list only mirrors it. Its index is tested for
// the same reason as a goal's, so callers may index the zones with the result.
std::optional<std::size_t> TaskEditorWindow::ChosenZone() const {
  const TaskItem& item = mouse_tool_->chosen();
  if (item.kind != TaskItem::Kind::kZone ||
      item.index >= model_.sketch().zones.size()) {
    return std::nullopt;
  }
  return item.index;
}

// Takes the chosen zone, or else the first one, or an empty name if the task has none.
std::string TaskEditorWindow::ZoneForNewGoal() const {
  const std::optional<std::size_t> zone = ChosenZone();
  const std::vector<EditorZone>& zones = model_.sketch().zones;
  if (zone) return zones[*zone].zone.name;
  return zones.empty() ? std::string() : zones.front().zone.name;
}

void TaskEditorWindow::AddGoal(const std::string& kind) {
  const std::string name = ZoneForNewGoal();
  std::size_t goal = 0;
  // The index is set by the function that Record runs. The row is chosen afterwards, when the list
  // has had the chance to gain the new goal.
  history_->Record(tr("Add goal"), [&] { goal = model_.AddGoal(kind, name); });
  goal_list_->setCurrentRow(static_cast<int>(goal));
  pages_->setCurrentIndex(2);
}

void TaskEditorWindow::FollowChosenItem() {
  const TaskItem& item = mouse_tool_->chosen();
  switch (item.kind) {
    case TaskItem::Kind::kZone:
      pages_->setCurrentIndex(1);
      break;
    case TaskItem::Kind::kPathPoint:
      // Set before Refresh, because RefreshGoalList carries on with the row that is current.
      goal_list_->setCurrentRow(static_cast<int>(item.goal));
      break;
    case TaskItem::Kind::kStart:
    case TaskItem::Kind::kNone:
      break;
  }
  Refresh();
}

bool TaskEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      mouse_tool_->HandleKey(*static_cast<QKeyEvent*>(event))) {
    // True ends the event here, so the view does not act on a key the mouse tool has used. Other
    // keys go on as usual.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TaskEditorWindow::keyPressEvent(QKeyEvent* event) {
  // Key presses that the focused child ignores come up to the window, so Escape closes it only if
  // nothing below has taken the key.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// For commands added from outside, after BuildToolBar has set tool_bar_. Each gets a separator in
// front, and the action is put on the bar only, not on the window.
void TaskEditorWindow::AddCommand(QAction* action) {
  tool_bar_->addSeparator();
  tool_bar_->addAction(action);
}

void TaskEditorWindow::ShowError(const QString& message) {
  dialogs_->ShowError(this, message);
}

}  // namespace varnock
