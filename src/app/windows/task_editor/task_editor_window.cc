#include "windows/task_editor/task_editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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
// Room round the starts and zones when the view fits them, in units.
constexpr double kFitMargin = 1.5;

const char* const kTaskFileFilter = "Task file (*.toml)";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QPushButton* NewButton(const char* name, const QString& caption,
                       const QString& tip, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAccessibleName(caption);
  button->setAutoDefault(false);
  return button;
}

QListWidget* NewList(const char* name, const QString& label, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(label);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// Shows texts in a list unless it holds them already, choosing row.
void ShowRows(QListWidget* list, const QStringList& texts, int row) {
  QStringList now;
  for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
  const QSignalBlocker blocker(list);
  if (now != texts) {
    list->clear();
    list->addItems(texts);
  }
  list->setCurrentRow(row);
}

QImage ImageOf(const FloorCanvas& canvas) {
  return QImage(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                kFloorPixels * 3, QImage::Format_RGB888)
      .copy();
}

// What the floor and walls of a setting are made from.
std::string ArenaKey(const TaskSetting& setting) {
  std::string key = setting.walls + "|" + setting.floor;
  for (const Zone& zone : setting.zones) {
    if (!zone.paint) continue;
    key += "|" + std::to_string(*zone.paint) + " " +
           std::to_string(zone.first.x) + " " + std::to_string(zone.first.y) +
           " " + std::to_string(zone.second.x) + " " +
           std::to_string(zone.second.y) + " " + std::to_string(zone.radius) +
           (zone.circle ? "c" : "r");
  }
  return key;
}

// The starts, zones and lines of the task with room round them.
QRectF SketchBounds(const TaskSketch& sketch) {
  QRectF bounds;
  const auto add = [&bounds](double x, double y, double reach) {
    const QRectF around(x - reach, y - reach, 2 * reach, 2 * reach);
    bounds = bounds.isNull() ? around : bounds.united(around);
  };
  for (const EditorStart& start : sketch.starts) {
    add(start.pose.at.x, start.pose.at.y, kFitMargin);
  }
  for (const EditorZone& zone : sketch.zones) {
    if (!zone.fault.empty()) continue;
    const Zone& z = zone.zone;
    add(z.first.x, z.first.y, kFitMargin + (z.circle ? z.radius : 0));
    if (!z.circle) add(z.second.x, z.second.y, kFitMargin);
  }
  return bounds;
}

}  // namespace

TaskEditorWindow::TaskEditorWindow(TaskEditorOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(options.dialogs) {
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
  view_->setFocusPolicy(Qt::ClickFocus);
  view_->setMinimumSize(320, 240);
  view_->installEventFilter(this);
  mouse_tool_ = new TaskMouseTool(view_, model_, *history_, this);
  view_->AddOverlay(TaskEditorScene(model_), OverlayLayer::kOnFloor);
  view_->AddOverlay(TaskEditorMarks(model_, *mouse_tool_));
  check_ = new BackgroundCheck(options.checker, this);
  check_panel_ = new CheckPanel(this);
  check_timer_ = new QTimer(this);
  check_timer_->setSingleShot(true);
  check_timer_->setInterval(options.check_delay_ms);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("TaskEditorPages");
  task_form_ = new TaskForm(model_, *history_, *dialogs_, this);
  auto* task_page = new QScrollArea(this);
  task_page->setWidget(task_form_);
  task_page->setWidgetResizable(true);
  pages_->addTab(task_page, tr("Task"));
  pages_->addTab(BuildZonePage(), tr("Zones"));
  pages_->addTab(BuildGoalPage(), tr("Goals"));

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
    disconnect(child, nullptr, this, nullptr);
  }
}

QWidget* TaskEditorWindow::BuildToolBar() {
  auto* bar = new QToolBar(this);
  tool_bar_ = bar;
  bar->setObjectName("TaskEditorToolBar");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Command {
    const char* name;
    QString caption;
    const char* keys;
    QString tip;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"ActionTaskNewLesson", tr("New"), "Ctrl+N", tr("A new lesson"),
       [this] { NewLesson(); }},
      {"ActionTaskOpenLesson", tr("Open…"), "Ctrl+O", tr("Open a task file"),
       [this] { OpenChosenLesson(); }},
      {"ActionTaskSave", tr("Save"), "Ctrl+S", tr("Save the task file"),
       [this] { SaveLesson(false); }},
      {"ActionTaskSaveAs", tr("Save As…"), "Ctrl+Shift+S",
       tr("Save the task file under a new name"), [this] { SaveLesson(true); }},
  };
  for (const Command& command : commands) {
    QAction* action = NewCommandAction(command.name, command.caption,
                                       command.keys, command.tip, this);
    connect(action, &QAction::triggered, this, command.run);
    bar->addAction(action);
    addAction(action);
  }
  bar->addSeparator();
  for (QAction* action : {history_->undo_action(), history_->redo_action()}) {
    bar->addAction(action);
    addAction(action);
  }
  bar->addSeparator();
  BuildTools(bar);
  return bar;
}

void TaskEditorWindow::BuildTools(QWidget* bar) {
  auto* tool_bar = static_cast<QToolBar*>(bar);
  tools_ = new QActionGroup(this);
  const struct {
    const char* name;
    QString caption;
    QString tip;
    TaskTool tool;
  } tools[] = {
      {"ActionToolSelect", tr("Select"),
       tr("Choose, move and resize what is on the arena"), TaskTool::kSelect},
      {"ActionToolRectangle", tr("Rectangle"),
       tr("Drag out a rectangular zone"), TaskTool::kRectangle},
      {"ActionToolCircle", tr("Circle"),
       tr("Drag out a round zone from its centre"), TaskTool::kCircle},
      {"ActionToolCheckpoint", tr("Checkpoint"),
       tr("Click to place the next checkpoint"), TaskTool::kCheckpoint},
      {"ActionToolStart", tr("Start"),
       tr("Click to place a start, drag to turn it"), TaskTool::kStart},
      {"ActionToolLine", tr("Line"),
       tr("Click to add a point to the line to draw"), TaskTool::kLine},
  };
  for (const auto& tool : tools) {
    QAction* action =
        NewCommandAction(tool.name, tool.caption, nullptr, tool.tip, this);
    action->setCheckable(true);
    action->setChecked(tool.tool == TaskTool::kSelect);
    tools_->addAction(action);
    tool_bar->addAction(action);
    const TaskTool chosen = tool.tool;
    connect(action, &QAction::triggered, this,
            [this, chosen] { mouse_tool_->SetTool(chosen); });
  }
  tool_bar->addSeparator();
  QAction* grid = NewCommandAction("ActionTaskGrid", tr("Grid"), "Ctrl+G",
                                   tr("Places on a grid of 0.5"), this);
  grid->setCheckable(true);
  connect(grid, &QAction::toggled, mouse_tool_, &TaskMouseTool::SetGrid);
  QAction* fit =
      NewCommandAction("ActionTaskFit", tr("Fit"), "Ctrl+F",
                       tr("Show the task's starts, zones and walls"), this);
  connect(fit, &QAction::triggered, this, [this] {
    std::vector<WallBox> boxes;
    for (const ViewWall& wall : view_->walls()) boxes.push_back(wall.box);
    const QRectF task = SketchBounds(model_.sketch());
    FitView(*view_, task.isNull() ? ArenaBounds(boxes) : task);
  });
  QAction* remove =
      NewCommandAction("ActionTaskDeleteItem", tr("Delete"), nullptr,
                       tr("Delete what is chosen on the arena (Delete)"), this);
  connect(remove, &QAction::triggered, mouse_tool_,
          &TaskMouseTool::DeleteChosen);
  QAction* check = NewCommandAction("ActionTaskCheckNow", tr("Check now"), "F5",
                                    tr("Check the task as it is now"), this);
  connect(check, &QAction::triggered, this, &TaskEditorWindow::CheckNow);
  for (QAction* action : {grid, fit, remove, check}) {
    tool_bar->addAction(action);
    addAction(action);
  }
}

QWidget* TaskEditorWindow::BuildTaskColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Tasks of the lesson"), column));
  task_list_ = NewList("TaskList", tr("Tasks of the lesson"), column);
  layout->addWidget(task_list_, 2);
  auto* buttons = new QGridLayout;
  const struct {
    const char* name;
    QString caption;
    QString tip;
    std::function<void()> run;
  } rows[] = {
      {"TaskAdd", tr("Add"), tr("A new task after this one"),
       [this] {
         history_->Record(tr("Add task"), [this] { model_.AddTask(); });
       }},
      {"TaskDuplicate", tr("Duplicate"), tr("A copy of this task after it"),
       [this] {
         history_->Record(tr("Duplicate task"),
                          [this] { model_.DuplicateTask(); });
       }},
      {"TaskRemove", tr("Remove"), tr("Remove this task from the lesson"),
       [this] {
         history_->Record(tr("Remove task"), [this] { model_.RemoveTask(); });
       }},
      {"TaskUp", tr("Up"), tr("Move this task up the list"),
       [this] {
         history_->Record(tr("Move task"), [this] { model_.MoveTask(-1); });
       }},
      {"TaskDown", tr("Down"), tr("Move this task down the list"),
       [this] {
         history_->Record(tr("Move task"), [this] { model_.MoveTask(1); });
       }},
  };
  int at = 0;
  for (const auto& row : rows) {
    QPushButton* button = NewButton(row.name, row.caption, row.tip, column);
    connect(button, &QPushButton::clicked, this, row.run);
    buttons->addWidget(button, at / 2, at % 2);
    ++at;
  }
  layout->addLayout(buttons);
  BuildStartList(column, layout);
  return column;
}

void TaskEditorWindow::BuildStartList(QWidget* parent, QVBoxLayout* layout) {
  layout->addWidget(new QLabel(tr("Starts (a variant each)"), parent));
  start_list_ = NewList("StartList", tr("Starts of the task"), parent);
  layout->addWidget(start_list_, 1);
  QPushButton* remove = NewButton("StartRemove", tr("Remove start"),
                                  tr("Remove the chosen start"), parent);
  connect(remove, &QPushButton::clicked, this, [this] {
    const std::size_t start = model_.chosen_start();
    history_->Record(tr("Delete start"), [&] { model_.RemoveStart(start); });
  });
  layout->addWidget(remove);
  auto* hint = new QLabel(
      tr("The Start tool adds a start; double-click one to rename it."),
      parent);
  hint->setWordWrap(true);
  layout->addWidget(hint);
}

QWidget* TaskEditorWindow::BuildZonePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  zone_list_ = NewList("ZoneList", tr("Zones of the task"), page);
  layout->addWidget(zone_list_, 1);
  auto* form = new QFormLayout;
  zone_name_ = new QLineEdit(page);
  zone_name_->setObjectName("ZoneName");
  zone_name_->setAccessibleName(tr("Zone's name"));
  form->addRow(tr("Name"), zone_name_);
  auto* paint_row = new QHBoxLayout;
  zone_painted_ =
      new QCheckBox(tr("Painted, so the ground sensors see it"), page);
  zone_painted_->setObjectName("ZonePainted");
  zone_colour_ = new QSpinBox(page);
  zone_colour_->setObjectName("ZoneColour");
  zone_colour_->setAccessibleName(tr("Zone's colour (SETPC 0 to 47)"));
  zone_colour_->setRange(0, static_cast<int>(PenPalette().size()) - 1);
  auto* swatch = new ColorSwatch(page);
  swatch->setObjectName("ZoneSwatch");
  paint_row->addWidget(zone_painted_);
  paint_row->addWidget(zone_colour_);
  paint_row->addWidget(swatch);
  form->addRow(tr("Colour"), paint_row);
  layout->addLayout(form);
  QPushButton* remove = NewButton("ZoneDelete", tr("Delete zone"),
                                  tr("Delete the chosen zone"), page);
  connect(remove, &QPushButton::clicked, this, [this] {
    if (const std::optional<std::size_t> zone = ChosenZone()) {
      history_->Record(tr("Delete zone"), [&] { model_.RemoveZone(*zone); });
    }
  });
  connect(zone_colour_, &QSpinBox::valueChanged, swatch, [swatch](int colour) {
    const Rgb rgb = PenPalette()[static_cast<std::size_t>(colour)];
    swatch->SetColor(QColor(rgb.r, rgb.g, rgb.b));
  });
  layout->addWidget(remove);
  auto* hint = new QLabel(tr("Draw zones on the arena with the Rectangle and "
                             "Circle tools; drag a corner to resize one."),
                          page);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  return page;
}

QWidget* TaskEditorWindow::BuildAddGoalButton(QWidget* page) {
  add_goal_ = new QToolButton(page);
  add_goal_->setObjectName("GoalAdd");
  add_goal_->setText(tr("Add goal"));
  add_goal_->setAccessibleName(tr("Add goal"));
  add_goal_->setPopupMode(QToolButton::InstantPopup);
  auto* kinds = new QMenu(add_goal_);
  kinds->setObjectName("GoalKindMenu");
  add_goal_->setMenu(kinds);
  connect(kinds, &QMenu::aboutToShow, this, [this, kinds] {
    kinds->clear();
    const std::string zone = ZoneForNewGoal();
    const std::string name = zone.empty() ? "…" : zone;
    for (const std::string_view kind : GoalKindNames()) {
      const std::string id(kind);
      QAction* action = kinds->addAction(Q(NewGoalWords(kind, name)));
      action->setObjectName(Q("AddGoal_" + id));
      connect(action, &QAction::triggered, this, [this, id] { AddGoal(id); });
    }
  });
  return add_goal_;
}

QWidget* TaskEditorWindow::BuildGoalPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  goal_list_ = NewList("GoalList", tr("Goals of the task"), page);
  goal_list_->setWordWrap(true);
  // Room for a few goals; the fields of the one chosen get the rest.
  goal_list_->setMaximumHeight(160);
  layout->addWidget(goal_list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BuildAddGoalButton(page));
  const struct {
    const char* name;
    QString caption;
    int delta;
  } moves[] = {{"GoalUp", tr("Up"), -1},
               {"GoalDown", tr("Down"), 1},
               {"GoalRemove", tr("Remove"), 0}};
  for (const auto& move : moves) {
    QPushButton* button =
        NewButton(move.name, move.caption, move.caption, page);
    const int delta = move.delta;
    connect(button, &QPushButton::clicked, this, [this, delta] {
      const std::optional<std::size_t> goal = ChosenGoal();
      if (!goal) return;
      if (delta == 0) {
        history_->Record(tr("Remove goal"), [&] { model_.RemoveGoal(*goal); });
        return;
      }
      history_->Record(tr("Move goal"), [&] { model_.MoveGoal(*goal, delta); });
      goal_list_->setCurrentRow(static_cast<int>(*goal) + delta);
    });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  goal_form_ = new GoalForm(model_, *history_, page);
  auto* scroll = new QScrollArea(page);
  scroll->setWidget(goal_form_);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll, 2);
  return page;
}

void TaskEditorWindow::ConnectParts() {
  connect(&history_->stack(), &QUndoStack::indexChanged, this,
          &TaskEditorWindow::Refresh);
  connect(mouse_tool_, &TaskMouseTool::Edited, this,
          &TaskEditorWindow::RefreshView);
  connect(mouse_tool_, &TaskMouseTool::Redraw, this, [this] {
    view_->SetHandles(mouse_tool_->Handles());
    view_->update();
  });
  connect(mouse_tool_, &TaskMouseTool::ChosenChanged, this,
          &TaskEditorWindow::FollowChosenItem);
  connect(mouse_tool_, &TaskMouseTool::GoalMade, this,
          [this](std::size_t goal) {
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

void TaskEditorWindow::ConnectLists() {
  connect(task_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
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
            if (refreshing_) return;
            const auto start = static_cast<std::size_t>(start_list_->row(item));
            history_->Record(tr("Rename start"), [&] {
              model_.RenameStart(start, item->text().toStdString());
            });
            Refresh();
          });
  connect(goal_list_, &QListWidget::currentRowChanged, this, [this] {
    if (refreshing_) return;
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
    if (name == model_.sketch().zones[*zone].zone.name) return;
    bool renamed = false;
    history_->Record(tr("Rename zone"),
                     [&] { renamed = model_.RenameZone(*zone, name); });
    zone_name_->setStyleSheet(renamed ? QString() : "color: #c00000");
  });
  const auto paint = [this] {
    const std::optional<std::size_t> zone = ChosenZone();
    if (!zone || refreshing_) return;
    const std::optional<int> colour =
        zone_painted_->isChecked() ? std::optional<int>(zone_colour_->value())
                                   : std::nullopt;
    history_->Record(tr("Paint zone"),
                     [&] { model_.SetZonePaint(*zone, colour); });
  };
  connect(zone_painted_, &QCheckBox::clicked, this, paint);
  connect(zone_colour_, &QSpinBox::valueChanged, this, paint);
}

void TaskEditorWindow::Refresh() {
  refreshing_ = true;
  if (mouse_tool_->chosen().kind == TaskItem::Kind::kZone &&
      mouse_tool_->chosen().index >= model_.sketch().zones.size()) {
    mouse_tool_->Choose({});
  }
  ShowTitle();
  RefreshLists();
  RefreshZoneFields();
  RefreshGoalList();
  task_form_->Refresh();
  goal_form_->ShowGoal(ChosenGoal());
  mouse_tool_->SetTargetGoal(ChosenGoal());
  refreshing_ = false;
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
  const bool variants = !model_.sketch().starts.empty() &&
                        !model_.sketch().starts[0].name.empty();
  for (int i = 0; i < start_list_->count(); ++i) {
    QListWidgetItem* item = start_list_->item(i);
    const std::string& wall =
        model_.sketch().starts[static_cast<std::size_t>(i)].across_wall;
    const QSignalBlocker blocker(start_list_);
    item->setFlags(variants ? item->flags() | Qt::ItemIsEditable
                            : item->flags() & ~Qt::ItemIsEditable);
    item->setToolTip(
        wall.empty() ? QString()
                     : tr("The car stands across wall '%1' here").arg(Q(wall)));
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
  if (!zone_name_->hasFocus()) zone_name_->setText(Q(zone.name));
  const QSignalBlocker painted(zone_painted_);
  const QSignalBlocker colour(zone_colour_);
  zone_painted_->setChecked(zone.paint.has_value());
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
  const int row = goal_list_->currentRow();
  ShowRows(goal_list_, goals,
           std::min(row, static_cast<int>(goals.size()) - 1));
}

void TaskEditorWindow::RefreshView() {
  const TaskSketch& sketch = model_.sketch();
  const std::size_t chosen = model_.chosen_start();
  if (chosen < sketch.task.variants.size()) {
    const TaskSetting& setting = sketch.task.variants[chosen];
    const std::string key = ArenaKey(setting);
    if (key != arena_key_) {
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
        view_->SetFloor(ImageOf(FloorCanvas()), ++floor_version_);
        arena_error_ = FromPathBytes(e.what());
      }
      view_->SetWalls(std::move(walls));
    }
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
  setWindowTitle(tr("Task editor - %1[*]").arg(name));
  setWindowModified(model_.modified());
}

void TaskEditorWindow::ScheduleCheck() { check_timer_->start(); }

void TaskEditorWindow::CheckNow() {
  check_timer_->stop();
  check_->Cancel();
  const TaskSketch& sketch = model_.sketch();
  if (!sketch.problem.empty()) {
    check_panel_->ShowIdle(
        tr("The task cannot be read yet: %1").arg(Q(sketch.problem)));
    return;
  }
  if (model_.TaskText("solution").empty() && model_.WrongFiles().empty()) {
    check_panel_->ShowIdle(tr(
        "Choose a solution and wrong programs (Task page) to check the task."));
    return;
  }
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

std::optional<std::size_t> TaskEditorWindow::ChosenGoal() const {
  const int row = goal_list_->currentRow();
  if (row < 0 ||
      static_cast<std::size_t>(row) >= model_.sketch().goals.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(row);
}

std::optional<std::size_t> TaskEditorWindow::ChosenZone() const {
  const TaskItem& item = mouse_tool_->chosen();
  if (item.kind != TaskItem::Kind::kZone ||
      item.index >= model_.sketch().zones.size()) {
    return std::nullopt;
  }
  return item.index;
}

std::string TaskEditorWindow::ZoneForNewGoal() const {
  const std::optional<std::size_t> zone = ChosenZone();
  const std::vector<EditorZone>& zones = model_.sketch().zones;
  if (zone) return zones[*zone].zone.name;
  return zones.empty() ? std::string() : zones.front().zone.name;
}

void TaskEditorWindow::AddGoal(const std::string& kind) {
  const std::string name = ZoneForNewGoal();
  std::size_t goal = 0;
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
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TaskEditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TaskEditorWindow::AddCommand(QAction* action) {
  tool_bar_->addSeparator();
  tool_bar_->addAction(action);
}

void TaskEditorWindow::ShowError(const QString& message) {
  dialogs_->ShowError(this, message);
}

// --- Files ------------------------------------------------------------------

void TaskEditorWindow::NewLesson() {
  if (!AskToSave()) return;
  mouse_tool_->Choose({});
  model_.NewLesson();
  history_->Clear();
  Refresh();
  FitView(*view_, ArenaBounds({}));
}

void TaskEditorWindow::OpenChosenLesson() {
  const QString path =
      dialogs_->OpenFileName(this, tr("Open task file"), kTaskFileFilter);
  if (!path.isEmpty()) OpenLesson(path);
}

bool TaskEditorWindow::OpenLesson(const QString& path, const QString& task_id,
                                  QString* reason) {
  if (!AskToSave()) return false;
  try {
    model_.Open(PathBytes(path));
  } catch (const TaskFileError& e) {
    if (reason != nullptr) {
      *reason = FromPathBytes(e.what());
    } else {
      dialogs_->ShowError(this, FromPathBytes(e.what()));
    }
    return false;
  }
  mouse_tool_->Choose({});
  history_->Clear();
  for (std::size_t t = 0; t < model_.task_count(); ++t) {
    model_.ChooseTask(t);
    if (task_id.isEmpty() || Q(model_.TaskText("id")) == task_id) break;
  }
  if (!task_id.isEmpty() && Q(model_.TaskText("id")) != task_id)
    model_.ChooseTask(0);
  arena_key_.clear();
  Refresh();
  FitView(*view_, SketchBounds(model_.sketch()));
  return true;
}

bool TaskEditorWindow::AcceptLostComments() {
  if (!model_.loses_comments()) return true;
  return dialogs_->AskSave(
             this, tr("This task file has comments inside it, which the task "
                      "editor does not keep.\r\nSave it without them?")) ==
         SaveAnswer::kYes;
}

bool TaskEditorWindow::SaveLesson(bool ask_name) {
  QString target = FromPathBytes(model_.path());
  if (ask_name || target.isEmpty()) {
    target = dialogs_->SaveFileName(this, tr("Save task file"), kTaskFileFilter,
                                    "toml");
    if (target.isEmpty()) return false;
  }
  if (!AcceptLostComments()) return false;
  try {
    model_.SaveTo(PathBytes(target));
  } catch (const FileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
    return false;
  }
  Refresh();
  emit Saved(FromPathBytes(model_.path()));
  return true;
}

bool TaskEditorWindow::AskToSave() {
  if (!model_.modified()) return true;
  switch (dialogs_->AskSave(
      this, tr("The task file has been changed,\r\nsave it?"))) {
    case SaveAnswer::kYes:
      return SaveLesson(false);
    case SaveAnswer::kNo:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

void TaskEditorWindow::closeEvent(QCloseEvent* event) {
  if (!AskToSave()) {
    event->ignore();
    return;
  }
  check_->Cancel();
  event->accept();
}

void TaskEditorWindow::EditWalls() {
  WallEditorOptions options;
  options.dialogs = own_dialogs_ ? nullptr : dialogs_;
  WallEditorWindow editor(this, options);
  const std::string walls = model_.TaskFile("walls");
  if (!walls.empty()) editor.OpenWallFile(FromPathBytes(walls));
  if (view_->car()) editor.ShowCar(*view_->car());
  connect(&editor, &WallEditorWindow::WallFileSaved, this,
          [this](const QString& path) {
            arena_key_.clear();
            history_->Record(tr("Change walls"), [&] {
              model_.SetTaskFile("walls", PathBytes(path));
            });
            RefreshView();
          });
  editor.exec();
}

void TaskEditorWindow::AddTaskFromRun(const std::string& walls,
                                      const std::string& floor,
                                      const StartPose& start,
                                      const std::string& solution,
                                      TaskPoint end, bool stopped) {
  mouse_tool_->Choose({});
  history_->Record(tr("Make a task from the window"), [&] {
    model_.AddTaskFromRun(walls, floor, start, solution, end);
    if (!stopped) model_.SetGoalValue(0, "stopped", std::nullopt);
  });
  FitView(*view_, SketchBounds(model_.sketch()));
}

}  // namespace varnock
