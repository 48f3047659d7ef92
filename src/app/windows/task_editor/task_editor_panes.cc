/*
 * Builds the parts of the task editor's window: the tool bar, the column of tasks and starts, and
 * the pages for zones and goals. The builders create widgets, keep pointers to those the window
 * reads or refills later, and connect them; the lists are filled afterwards by Refresh. Changes to
 * the model made from here go through history_->Record, which takes a caption and a function that
 * makes the change. The constructor must have made history_, view_ and mouse_tool_ before it calls
 * the builders that connect to them.
 */
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
#include "windows/task_editor/task_editor_window.h"
#include "windows/task_editor/task_form.h"
#include "windows/task_editor/task_mouse_tool.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {

// Lays out the file commands, then undo and redo, then what BuildTools adds, with separators
// between. It takes the undo and redo actions from history_ and connects to mouse_tool_ through
// BuildTools, so both must exist.
QWidget* TaskEditorWindow::BuildToolBar() {
  auto* bar = new QToolBar(this);
  tool_bar_ = bar;
  bar->setObjectName("TaskEditorToolBar");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // One row for each file command. connect() copies run, so the table may go when this function
  // returns; the functions themselves hold nothing but the window.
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
    // The window gets the action as well as the bar, so that its shortcut does not depend on the
    // bar alone.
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

// The cast is unchecked: bar must be a QToolBar, as the one BuildToolBar passes is.
void TaskEditorWindow::BuildTools(QWidget* bar) {
  auto* tool_bar = static_cast<QToolBar*>(bar);
  // An action group is exclusive unless told otherwise, so checking one tool unchecks the one
  // before.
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
    // setChecked does not emit triggered, so this marks the button without calling SetTool.
    action->setChecked(tool.tool == TaskTool::kSelect);
    tools_->addAction(action);
    tool_bar->addAction(action);
    // The slot runs long after the table is gone, so it keeps a copy of the value instead of a
    // reference to the row.
    const TaskTool chosen = tool.tool;
    connect(action, &QAction::triggered, this,
            [this, chosen] { mouse_tool_->SetTool(chosen); });
  }
  tool_bar->addSeparator();
  QAction* grid = NewCommandAction("ActionTaskGrid", tr("Grid"), "Ctrl+G",
                                   tr("Places on a grid of 0.5"), this);
  grid->setCheckable(true);
  // Uses toggled, not triggered, so that the grid follows the action's state however it is
  // changed.
  connect(grid, &QAction::toggled, mouse_tool_, &TaskMouseTool::SetGrid);
  QAction* fit =
      NewCommandAction("ActionTaskFit", tr("Fit"), "Ctrl+F",
                       tr("Show the task's starts, zones and walls"), this);
  // The walls are read when the command runs, so the fit uses those now in the view. Bounds with
  // neither width nor height count as null, and then the arena round those walls is shown instead.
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

// Task buttons act on the task the model has chosen, so no index is passed. Their handlers only
// record the change; the lists follow when the history's index changes and Refresh runs.
QWidget* TaskEditorWindow::BuildTaskColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Tasks of the lesson"), column));
  task_list_ = NewList("TaskList", tr("Tasks of the lesson"),
                       tr("The task chosen is the one edited"), column);
  // Stretch 2 here against 1 for the starts gives the tasks about two thirds of the height the
  // lists share.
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
    // Fills the grid two to a row: Add (0, 0), Duplicate (0, 1), Remove (1, 0), Up (1, 1), Down
    // (2, 0). A new row in the table needs no change here.
    buttons->addWidget(button, at / 2, at % 2);
    ++at;
  }
  layout->addLayout(buttons);
  BuildStartList(column, layout);
  return column;
}

// Adds its widgets to the layout of the task column, below the buttons. Renaming has no button:
// the list's items are made editable in RefreshLists, and ConnectLists records the new name.
void TaskEditorWindow::BuildStartList(QWidget* parent, QVBoxLayout* layout) {
  layout->addWidget(new QLabel(tr("Starts (a variant each)"), parent));
  start_list_ = NewList("StartList", tr("Starts of the task"),
                        tr("Each start is a variant of the task"), parent);
  layout->addWidget(start_list_, 1);
  QPushButton* remove = NewButton("StartRemove", tr("Remove start"),
                                  tr("Remove the chosen start"), parent);
  connect(remove, &QPushButton::clicked, this, [this] {
    // Read at the click, not when the button is built. The function given to Record holds this
    // local by reference, so it must not be kept and run after the handler returns.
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

// Builds the fields for the chosen zone, but leaves their edits to ConnectZoneFields and their
// contents to RefreshZoneFields. Which zone is chosen is held by the mouse tool, so the Delete
// button asks ChosenZone and not the list.
QWidget* TaskEditorWindow::BuildZonePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  zone_list_ = NewList("ZoneList", tr("Zones of the task"),
                       tr("The zone chosen is the one edited"), page);
  layout->addWidget(zone_list_, 1);
  auto* form = new QFormLayout;
  zone_name_ = new QLineEdit(page);
  zone_name_->setObjectName("ZoneName");
  zone_name_->setAccessibleName(tr("Zone's name"));
  zone_name_->setAccessibleDescription(tr("The name goals give the zone"));
  form->addRow(tr("Name"), zone_name_);
  auto* paint_row = new QHBoxLayout;
  zone_painted_ =
      new QCheckBox(tr("Painted, so the ground sensors see it"), page);
  zone_painted_->setObjectName("ZonePainted");
  zone_painted_->setAccessibleDescription(
      tr("Whether the zone is painted on the floor"));
  zone_colour_ = new QSpinBox(page);
  zone_colour_->setObjectName("ZoneColour");
  zone_colour_->setAccessibleName(tr("Zone's colour (SETPC 0 to 47)"));
  zone_colour_->setAccessibleDescription(
      tr("The pen colour the zone is painted in"));
  // The top is taken from the palette, so a value of the box is also a valid index into it: 48
  // pens give 0 to 47. The swatch's handler below indexes without a check and relies on this.
  zone_colour_->setRange(0, static_cast<int>(PenPalette().size()) - 1);
  auto* swatch = new ColorSwatch(page);
  swatch->setObjectName("ZoneSwatch");
  swatch->setAccessibleName(tr("Zone's colour"));
  swatch->setAccessibleDescription(tr("The colour the number stands for"));
  paint_row->addWidget(zone_painted_);
  paint_row->addWidget(zone_colour_);
  paint_row->addWidget(swatch);
  form->addRow(tr("Colour"), paint_row);
  layout->addLayout(form);
  QPushButton* remove = NewButton("ZoneDelete", tr("Delete zone"),
                                  tr("Delete the chosen zone"), page);
  connect(remove, &QPushButton::clicked, this, [this] {
    // With no zone chosen the click does nothing and no step is recorded.
    if (const std::optional<std::size_t> zone = ChosenZone()) {
      history_->Record(tr("Delete zone"), [&] { model_.RemoveZone(*zone); });
    }
  });
  // The swatch is also the context of the connection, so the connection ends with it and the
  // captured pointer cannot be used after it is gone.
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

// The menu is filled each time it opens, because its captions name the zone the new goal would
// get, and that depends on what is chosen at the moment.
QWidget* TaskEditorWindow::BuildAddGoalButton(QWidget* page) {
  add_goal_ = new QToolButton(page);
  add_goal_->setObjectName("GoalAdd");
  add_goal_->setText(tr("Add goal"));
  add_goal_->setAccessibleName(tr("Add goal"));
  add_goal_->setAccessibleDescription(
      tr("Offers every kind of goal in the words the pupil reads"));
  // The button has no action of its own, so a press opens the menu at once.
  add_goal_->setPopupMode(QToolButton::InstantPopup);
  auto* kinds = new QMenu(add_goal_);
  kinds->setObjectName("GoalKindMenu");
  add_goal_->setMenu(kinds);
  connect(kinds, &QMenu::aboutToShow, this, [this, kinds] {
    // clear() deletes the actions the menu owns, and their connections with them, so entries and
    // handlers do not pile up over repeated openings.
    kinds->clear();
    const std::string zone = ZoneForNewGoal();
    // The ellipsis is for the caption only. AddGoal asks ZoneForNewGoal again and passes on the
    // empty name when the task has no zones.
    const std::string name = zone.empty() ? "…" : zone;
    for (const std::string_view kind : GoalKindNames()) {
      // Each handler needs its own string, since it outlives the loop. The id also gives the
      // action its object name: a kind "x" becomes "AddGoal_x".
      const std::string id(kind);
      QAction* action = kinds->addAction(Q(NewGoalWords(kind, name)));
      action->setObjectName(Q("AddGoal_" + id));
      connect(action, &QAction::triggered, this, [this, id] { AddGoal(id); });
    }
  });
  return add_goal_;
}

// The list chooses and the form below it edits. The list's current row is the one record of which
// goal is chosen, so handlers here read it through ChosenGoal.
QWidget* TaskEditorWindow::BuildGoalPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  goal_list_ = NewList("GoalList", tr("Goals of the task"),
                       tr("The goal chosen is the one edited"), page);
  goal_list_->setWordWrap(true);
  // Room for a few goals; the fields of the one chosen get the rest.
  goal_list_->setMaximumHeight(160);
  layout->addWidget(goal_list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BuildAddGoalButton(page));
  const struct {
    const char* name;
    QString caption;
    // The places to move by: -1 is one up, 1 is one down, and 0 stands for removing the goal.
    int delta;
  } moves[] = {{"GoalUp", tr("Up"), -1},
               {"GoalDown", tr("Down"), 1},
               {"GoalRemove", tr("Remove"), 0}};
  for (const auto& move : moves) {
    QPushButton* button =
        NewButton(move.name, move.caption, move.caption, page);
    const int delta = move.delta;
    connect(button, &QPushButton::clicked, this, [this, delta] {
      // The optional is a local that the recorded functions use by reference, so Record has to run
      // them before this handler returns.
      const std::optional<std::size_t> goal = ChosenGoal();
      if (!goal) return;
      if (delta == 0) {
        history_->Record(tr("Remove goal"), [&] { model_.RemoveGoal(*goal); });
        return;
      }
      history_->Record(tr("Move goal"), [&] { model_.MoveGoal(*goal, delta); });
      // RefreshGoalList keeps the row number and not the goal, so the selection has to be moved
      // along: goal 2 moved up is chosen again at row 1.
      goal_list_->setCurrentRow(static_cast<int>(*goal) + delta);
    });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  goal_form_ = new GoalForm(model_, *history_, page);
  // The form resizes with the scroll area and scrolls once it needs more height than the page
  // leaves it.
  auto* scroll = new QScrollArea(page);
  scroll->setWidget(goal_form_);
  scroll->setWidgetResizable(true);
  scroll->setAccessibleName(tr("Goal"));
  scroll->setAccessibleDescription(tr("The fields of the goal chosen"));
  layout->addWidget(scroll, 2);
  return page;
}

}  // namespace varnock
