// A task in the window: opening it, its checklist and banner through runs,
// the same verdict as grading at every speed, and the marks of solved tasks
// kept in the progress file beside the program.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/files.h"
#include "interpreter/program_text.h"
#include "main_window_fixture.h"
#include "simulation/simulator.h"
#include "tasks/task_file.h"
#include "tasks/task_run.h"
#include "windows/arena/top_view.h"
#include "windows/editor/program_editor.h"
#include "windows/playback/playback.h"
#include "windows/run/run_control.h"
#include "windows/task/task_session.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {
namespace {

const QString kCourse = QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml";

// A lesson of one task: reach the box ahead, keep off the band before it,
// touch no wall; the box's edge is 4 units ahead of the start.
constexpr const char* kLesson = R"(title = "Test lesson"
[[task]]
id = "box"
title = "Into the box"
text = "Drive into the box, round the band."
[[task.zone]]
name = "band"
rect = [-0.5, -3, 0.5, -2]
[[task.zone]]
name = "box"
rect = [-3, -7, 3, -4]
[[task.goal]]
kind = "reach"
zone = "box"
text = "Stop in the box"
[[task.goal]]
kind = "avoid"
zone = "band"
text = "Keep off the band"
[[task.goal]]
kind = "ends"
hidden = true
)";

QString ProgramText(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// A wrong program for the park-bay task: it stops at one distance.
const QString kParkBayWrong =
    QString(VARNOCK_EXAMPLES_DIR) + "/tasks/wrong/park_bay_fixed.txt";

class TaskWindowTest : public MainWindowTest {
 protected:
  // The course's park-bay task, with three starts.
  const Task& ParkBay() {
    course_ = ReadLessonFile(kCourse.toStdString());
    for (const Task& task : course_.tasks) {
      if (task.id == "park-bay") return task;
    }
    ADD_FAILURE() << "no park-bay task";
    return course_.tasks.front();
  }
  MainWindowOptions TaskOptions() {
    MainWindowOptions options = Options();
    options.examples_folder = VARNOCK_EXAMPLES_DIR;
    options.grader = VARNOCK_SIM;
    return options;
  }
  QString WriteLesson() {
    const QString path = folder_.filePath("lesson.toml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(kLesson);
    return path;
  }
  QString Label(MainWindow& w, const char* name) {
    return FindChild<QLabel>(w, name)->text();
  }

  Lesson course_;
};

TEST_F(TaskWindowTest, OpeningACourseTaskLoadsItsArenaAndStart) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  // Typed before the task is opened, so that the later look at the editor shows whether opening
  // replaced it.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 10\"\n");
  ASSERT_TRUE(w.OpenTask(kCourse, "park-bay"));
  EXPECT_TRUE(FindChild<QScrollArea>(w, "TaskPanel")->isVisible());
  EXPECT_EQ(Label(w, "TaskTitle"), "Park in the bay");
  EXPECT_TRUE(Label(w, "TaskText").startsWith("Drive into the yellow bay"));
  EXPECT_EQ(Label(w, "TaskStart"), "Start 1 of 3: near");
  EXPECT_TRUE(Label(w, "TaskGoal0").contains("Stop inside the bay"));
  // The pupil's program stays.
  EXPECT_EQ(FindChild<ProgramEditor>(w, "Editor")->text(),
            "10 REM \"VIDIZAV\"\n20 REM \"FD 10\"\n");
  const Task& task = ParkBay();
  EXPECT_FALSE(w.simulator().world().walls().empty());
  QString reason;
  // Variants count from 0 here but from 1 in the label, so 2 is the third of the three starts.
  ASSERT_TRUE(w.task_session().ShowVariant(2, &reason));
  const Vec3 car = w.simulator().world().BodyPose(CarPart::kCarBody).position;
  EXPECT_NEAR(car.x, task.variants[2].start.at.x, 0.01);
  // A start is a point on the floor with x and y, and its y is the world's z, since height is the
  // world's third axis.
  EXPECT_NEAR(car.z, task.variants[2].start.at.y, 0.01);

  EXPECT_FALSE(w.OpenTask(kCourse, "no-such-task"));
  EXPECT_TRUE(MessageText(w).contains("has no task with the id no-such-task"));
}

TEST_F(TaskWindowTest, TheChecklistAndBannerFollowTheRun) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson()));
  EXPECT_TRUE(Label(w, "TaskGoal2").contains("one more check by your teacher"));
  // Straight through the band: the avoid goal breaks as the car enters it.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n");
  w.Run();
  bool broken_while_running = false;
  for (int i = 0;
       i < 3000 && w.task_session().state() == TaskRunState::kRunning; ++i) {
    Frame(w);
    if (w.task_session().state() == TaskRunState::kRunning &&
        Label(w, "TaskGoal1").contains("✘")) {
      broken_while_running = true;
    }
  }
  QApplication::processEvents();
  EXPECT_TRUE(broken_while_running);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  EXPECT_TRUE(Label(w, "TaskGoal0").contains("✔"))
      << Label(w, "TaskGoal0").toStdString();
  const QString banner = Label(w, "TaskBanner");
  EXPECT_TRUE(banner.contains("Not yet")) << banner.toStdString();
  EXPECT_TRUE(banner.contains("entered zone 'band'")) << banner.toStdString();
  EXPECT_TRUE(banner.contains("line 20 FD 200</a> was running at"))
      << banner.toStdString();
  // The hidden goal shows after the run.
  EXPECT_TRUE(Label(w, "TaskGoal2").contains("ended after"));

  // The link puts the cursor on the line.
  emit FindChild<QLabel>(w, "TaskBanner")->linkActivated("line:20");
  int row = -1, column = -1;
  FindChild<ProgramEditor>(w, "Editor")->getCursorPosition(&row, &column);
  EXPECT_EQ(row, 1);

  // Round the band: solved.
  Type(w,
       "10 REM \"VIDIZAV\"\n20 REM \"RT 20\"\n30 REM \"FD 90\"\n"
       "40 REM \"LT 20\"\n50 REM \"FD 110\"\n60 REM \"END\"\n");
  w.Run();
  RunToVerdict(w);
  EXPECT_TRUE(w.task_session().solved())
      << Label(w, "TaskBanner").toStdString() << "|"
      << Label(w, "TaskGoal0").toStdString();
  EXPECT_TRUE(Label(w, "TaskBanner").contains("Solved"));
}

// MayHear is asked in four situations: no task open, a run of a task without scripted commands, a
// scripted task opened but idle, and that task running. Only the last one shuts the microphone
// out, so the answer depends on both the script and the run.
TEST_F(TaskWindowTest, TheMicrophoneStaysOutOfARunWithScriptedCommands) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  const QString lesson = WriteLesson();
  EXPECT_TRUE(w.task_session().MayHear());
  ASSERT_TRUE(w.OpenTask(lesson));
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"WAIT 500\"\n30 REM \"END\"\n");
  w.Run();
  // This task scripts nothing: the pupil may speak to the car.
  EXPECT_TRUE(w.task_session().MayHear());
  w.Stop();
  // The stopped run still needs a tick to end, and it should be over before the lesson is opened
  // again.
  Ticks(w, 2);
  QFile file(lesson);
  ASSERT_TRUE(file.open(QIODevice::Append));
  // In TOML this table belongs to the last [[task]] above it, so appending it at the end of the
  // file gives the lesson's one task a variant. Its reco entry is what makes the run a scripted
  // one. The window learns of it only through the second OpenTask.
  file.write("[[task.variant]]\nname = \"heard\"\nreco = [[10, 3]]\n");
  file.close();
  ASSERT_TRUE(w.OpenTask(lesson));
  EXPECT_TRUE(w.task_session().MayHear());
  w.Run();
  EXPECT_FALSE(w.task_session().MayHear());
}

// Both ways of breaking off a run end in kStopped rather than kJudged, and only the banner tells
// them apart. The state is checked straight after Stop and ResetCar, with no tick between, so it
// has to change inside those calls.
TEST_F(TaskWindowTest, StoppingOrChangingTheArenaLeavesTheRunUnjudged) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson()));
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n");
  w.Run();
  Ticks(w, 10);
  w.Stop();
  EXPECT_EQ(w.task_session().state(), TaskRunState::kStopped);
  EXPECT_TRUE(Label(w, "TaskBanner").contains("Stopped"));
  // The tick that ends the stopped run.
  Ticks(w, 2);
  w.Run();
  Ticks(w, 10);
  w.ResetCar();
  EXPECT_EQ(w.task_session().state(), TaskRunState::kStopped);
  EXPECT_TRUE(Label(w, "TaskBanner").contains("arena was changed"));
}

TEST_F(TaskWindowTest, AVerdictGoesWithTheProgramItJudged) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson()));
  auto* banner = FindChild<QLabel>(w, "TaskBanner");
  auto* editor = FindChild<ProgramEditor>(w, "Editor");
  const QString other = CopyExample("hello.txt");
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"an edit", [&] { editor->insertAt("; mine\n", 0, 0); }},
      {"another program", [&] { ASSERT_TRUE(w.OpenProgramFile(other)); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n");
    w.Run();
    RunToVerdict(w);
    ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
    ASSERT_TRUE(banner->isVisible());
    c.make();
    EXPECT_EQ(w.task_session().state(), TaskRunState::kNone);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(Label(w, "TaskGoal0").contains("○"))
        << Label(w, "TaskGoal0").toStdString();
    EXPECT_EQ(Label(w, "TaskClock"), "Time limit: 60 s");
  }
  // Edited during its run, the run no longer counts.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n");
  w.Run();
  Ticks(w, 5);
  editor->insertAt("; mine\n", 0, 0);
  RunToVerdict(w);
  EXPECT_EQ(w.task_session().state(), TaskRunState::kStopped);
  EXPECT_TRUE(banner->text().contains("You changed the program during the run"))
      << banner->text().toStdString();
}

TEST_F(TaskWindowTest, TheTasksPartOfTheFloorFitsTheViewAndStaysFitted) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson()));
  QApplication::processEvents();
  TopView* view = w.arena().view();
  // The start and the zones with room round them, not the whole floor.
  const QRectF task(-4.5, -8.5, 9, 10);
  const QRectF floor(-20, -20, 40, 40);
  const auto fitted = [&] {
    return view->VisibleWorld().contains(task) &&
           !view->VisibleWorld().contains(floor);
  };
  EXPECT_TRUE(fitted());
  // After the window is resized.
  w.resize(w.width() + 300, w.height() + 120);
  QApplication::processEvents();
  EXPECT_TRUE(fitted());
  w.resize(w.width() - 500, w.height() - 200);
  QApplication::processEvents();
  EXPECT_TRUE(fitted());
  // Fit arena, after the view was moved.
  view->SetZoomFactor(3);
  view->SetCamera({10, 10});
  FindChild<QAction>(w, "ActionFitArena")->trigger();
  EXPECT_TRUE(fitted());
  // Without the task, Fit arena shows the floor again.
  FindChild<QAction>(w, "ActionCloseTask")->trigger();
  FindChild<QAction>(w, "ActionFitArena")->trigger();
  EXPECT_TRUE(view->VisibleWorld().contains(floor));
}

// A task without text hides its text; closed, the panel says again how to
// open one.
TEST_F(TaskWindowTest, ClosingATaskWithoutTextShowsHowToOpenOne) {
  const QString lesson = folder_.filePath("bare.toml");
  QFile file(lesson);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[[task]]\nid = \"bare\"\n[[task.goal]]\nkind = \"ends\"\n");
  file.close();
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  QString reason;
  ASSERT_TRUE(w.OpenTask(lesson, {}, &reason)) << reason.toStdString();
  auto* text = FindChild<QLabel>(w, "TaskText");
  EXPECT_FALSE(text->isVisibleTo(text->parentWidget()));
  FindChild<QAction>(w, "ActionCloseTask")->trigger();
  EXPECT_TRUE(text->isVisibleTo(text->parentWidget()));
  EXPECT_EQ(text->text(), "Open a task from the Task menu.");
}

TEST_F(TaskWindowTest, TheWallEditorShowsTheCarAndKeepsTheTasksWallFile) {
  // A teacher's own task, its walls beside it.
  const QString walls = folder_.filePath("bay.wls");
  ASSERT_TRUE(QFile::copy(
      QString(VARNOCK_EXAMPLES_DIR) + "/tasks/arenas/bay.wls", walls));
  const QString lesson = folder_.filePath("bay.toml");
  QFile file(lesson);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[[task]]\nid = \"bay\"\nwalls = \"bay.wls\"\n"
      "start = { x = 0, y = 3 }\n[[task.goal]]\nkind = \"walls\"\n");
  file.close();
  const auto read = [&] { return ReadFileBytes(walls.toStdString(), 1 << 20); };
  const std::string before = read();
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(lesson));
  auto* editor = w.findChild<WallEditorWindow*>("FormWallEditor");
  const auto add_and_save = [&] {
    editor->findChild<QPushButton*>("ButtonWallAdd")->click();
    editor->findChild<QPushButton*>("ButtonSave")->click();
  };
  std::optional<CarPlacement> car;
  const QString mine = folder_.filePath("mine.wls");
  dialogs_.save_names = {mine, walls};
  QTimer::singleShot(0, [&] {
    car = editor->findChild<TopView*>()->car();
    // Save asks for a name: the task's file stays as it is.
    add_and_save();
    EXPECT_EQ(dialogs_.save_names.size(), 1u);
    EXPECT_EQ(read(), before);
    // Unless the teacher chooses the file's own name.
    editor->OpenWallFile(walls);
    add_and_save();
    editor->reject();
  });
  w.ShowWallEditor();
  ASSERT_TRUE(car.has_value());
  EXPECT_NEAR(car->x, 0, 1e-3);
  EXPECT_NEAR(car->z, 3, 1e-2);
  EXPECT_TRUE(dialogs_.save_names.empty());
  EXPECT_TRUE(QFile::exists(mine));
  EXPECT_NE(read(), before);
}

TEST_F(TaskWindowTest, TheCarIsDrawnOverTheTasksZones) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson()));
  // The car inside the box, whose light blue would tint it.
  w.simulator().PlaceCar(0, -5.5, 0);
  w.arena().Show();
  TopView* view = w.arena().view();
  const QImage shown = view->grab().toImage();
  const QColor car = shown.pixelColor(view->WorldToView(0, -5.5).toPoint());
  const QColor box = shown.pixelColor(view->WorldToView(2.5, -4.5).toPoint());
  // The middle of the default car picture is its yellow body.
  EXPECT_EQ(car, QColor(250, 190, 40)) << car.name().toStdString();
  EXPECT_NE(box, QColor(Qt::white)) << box.name().toStdString();
}

// The zones carry their names on the arena, each label where it covers no
// other (two zones with the same bottom edge: the second's name goes over
// it), under the car.
TEST_F(TaskWindowTest, ZonesCarryTheirNamesUnderTheCar) {
  const QString path = folder_.filePath("names.toml");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(R"([[task]]
id = "names"
start = { x = 0, y = 6 }
[[task.zone]]
name = "wide"
rect = [-3, -8, 3, -4]
[[task.zone]]
name = "flat"
rect = [-3, -6, 3, -4]
[[task.goal]]
kind = "reach"
zone = "wide"
[[task.goal]]
kind = "avoid"
zone = "flat"
)");
  file.close();
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(path));
  w.arena().Show();
  TopView* view = w.arena().view();
  // Dark pixels of the names' letters in a band of the floor from z0 to
  // z1, inside the zones' sides.
  const auto letters = [&](const QImage& image, double z0, double z1) {
    const QRect band =
        QRectF(view->WorldToView(-2.5, z0), view->WorldToView(2.5, z1))
            .toAlignedRect();
    int dark = 0;
    for (int y = band.top(); y < band.bottom(); ++y) {
      for (int x = band.left(); x < band.right(); ++x) {
        dark += image.pixelColor(x, y).lightness() < 90;
      }
    }
    return dark;
  };
  const QImage shown = view->grab().toImage();
  EXPECT_GT(letters(shown, -4, -3), 10) << "the first name, under the zones";
  EXPECT_GT(letters(shown, -7.5, -6), 10) << "the second, over its zone";
  // The car on the first name is drawn over it.
  w.simulator().PlaceCar(0, -3.5, 0);
  w.arena().Show();
  const QImage covered = view->grab().toImage();
  const QColor car = covered.pixelColor(view->WorldToView(0, -3.5).toPoint());
  EXPECT_EQ(car, QColor(250, 190, 40)) << car.name().toStdString();
}

// Whatever the speed, Step or breakpoints, the window judges a run as
// grading does.
TEST_F(TaskWindowTest, TheVerdictIsGradingsAtEverySpeedAndStep) {
  const Task& task = ParkBay();
  const std::vector<std::string> lines =
      SplitProgramText(ReadFileBytes(kParkBayWrong.toStdString(), 1 << 20));
  const VariantRun graded = RunVariant(task, task.variants[1], lines, ".");
  ASSERT_FALSE(graded.solved);

  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(kCourse, "park-bay"));
  QString reason;
  ASSERT_TRUE(w.task_session().ShowVariant(1, &reason));
  Type(w, ProgramText(kParkBayWrong));
  for (const RunSpeed speed :
       {RunSpeed::kNormal, RunSpeed::kFastest, RunSpeed::kSixteen}) {
    w.run_control().SetSpeed(speed);
    if (speed == RunSpeed::kSixteen) {
      // Step through the first statements, then run on.
      for (int i = 0; i < 5; ++i) {
        w.Step();
        Ticks(w, 30);
      }
      w.Resume();
    } else {
      w.Run();
    }
    RunToVerdict(w);
    ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
    const VariantRun& run = *w.task_session().result();
    EXPECT_EQ(run.ticks, graded.ticks);
    ASSERT_EQ(run.goals.size(), graded.goals.size());
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      EXPECT_EQ(run.goals[i].measured, graded.goals[i].measured);
      EXPECT_EQ(run.goals[i].program_line, graded.goals[i].program_line);
      EXPECT_EQ(run.goals[i].tick, graded.goals[i].tick);
    }
  }
}

// What an earlier run left in the interpreter (a FOR loop that NEXT would
// go back to) plays no part in a task's run, as it plays none in grading.
TEST_F(TaskWindowTest, AnEarlierRunLeavesNothingForTheTasksRun) {
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson(), "box"));
  Type(w,
       "10 REM \"VIDIZAV\"\n20 REM \"FOR I = 1 TO 9\"\n30 REM \"WAIT 1\"\n"
       "40 REM \"END\"\n");
  w.Run();
  RunToVerdict(w);
  const QString later =
      "10 REM \"VIDIZAV\"\n20 REM \"FD 40\"\n30 REM \"NEXT I\"\n"
      "40 REM \"FD 150\"\n50 REM \"END\"\n";
  const VariantRun graded =
      RunVariant(*w.task_session().task(), w.task_session().setting(),
                 SplitProgramText(later.toStdString()), ".");
  Type(w, later);
  w.Run();
  RunToVerdict(w);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  const VariantRun& run = *w.task_session().result();
  EXPECT_EQ(run.ticks, graded.ticks);
  EXPECT_EQ(run.solved, graded.solved);
  ASSERT_EQ(run.goals.size(), graded.goals.size());
  for (std::size_t i = 0; i < run.goals.size(); ++i) {
    EXPECT_EQ(run.goals[i].measured, graded.goals[i].measured);
  }
}

TEST_F(TaskWindowTest, CheckAllVariantsAgreesWithGradingAndOpensAVariant) {
  const Task& task = ParkBay();
  const std::vector<std::string> lines =
      SplitProgramText(ReadFileBytes(kParkBayWrong.toStdString(), 1 << 20));

  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(kCourse, "park-bay"));
  Type(w, ProgramText(kParkBayWrong));
  FindChild<QPushButton>(w, "ButtonCheckVariants")->click();
  auto* rows = FindChild<QListWidget>(w, "TaskVariantResults");
  EXPECT_TRUE(rows->isVisible());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return MessageText(w).contains("Check all variants:"); }, 60000));
  ASSERT_EQ(rows->count(), static_cast<int>(task.variants.size()));
  for (std::size_t v = 0; v < task.variants.size(); ++v) {
    const VariantRun graded = RunVariant(task, task.variants[v], lines, ".");
    const QString row = rows->item(static_cast<int>(v))->text();
    EXPECT_EQ(row.startsWith("✓"), graded.solved) << row.toStdString();
    for (const GoalResult& goal : graded.goals) {
      if (!goal.passed) {
        EXPECT_TRUE(row.contains(QString::fromStdString(goal.measured)))
            << row.toStdString();
        break;
      }
    }
  }
  // A row opens its start in the arena.
  emit rows->itemClicked(rows->item(2));
  EXPECT_EQ(w.task_session().variant(), 2);
  const Vec3 car = w.simulator().world().BodyPose(CarPart::kCarBody).position;
  EXPECT_NEAR(car.z, task.variants[2].start.at.y, 0.01);
  // It makes the start's run again and shows the tick that decided its
  // first broken goal.
  for (int i = 0; i < 100000 && w.playback().busy(); ++i) {
    QApplication::processEvents();
  }
  const VariantRun graded = RunVariant(task, task.variants[2], lines, ".");
  const auto broken =
      std::find_if(graded.goals.begin(), graded.goals.end(),
                   [](const GoalResult& goal) { return !goal.passed; });
  ASSERT_NE(broken, graded.goals.end());
  ASSERT_TRUE(w.playback().active());
  EXPECT_EQ(w.playback().shown()->tick(), broken->tick);
  EXPECT_EQ(w.playback().last_tick(), graded.ticks);
}

TEST_F(TaskWindowTest, SolvedTasksKeepTheirMarkAfterARestart) {
  // The pupil's program, saved in a folder of the pupil's.
  const QString program = folder_.filePath("count.txt");
  ASSERT_TRUE(QFile::copy(
      QString(VARNOCK_EXAMPLES_DIR) + "/tasks/solutions/count.txt", program));
  {
    auto window = Make(TaskOptions());
    MainWindow& w = *window;
    ASSERT_TRUE(w.OpenProgramFile(program));
    ASSERT_TRUE(w.OpenTask(kCourse, "count"));
    w.Run();
    RunToVerdict(w);
    ASSERT_TRUE(w.task_session().solved())
        << Label(w, "TaskBanner").toStdString();
  }
  auto window = Make(TaskOptions());
  ASSERT_TRUE(window->OpenProgramFile(program));
  auto* menu = window->findChild<QMenu*>("MenuTask");
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  const auto* solved = window->findChild<QAction*>("ActionTask_count");
  const auto* unsolved = window->findChild<QAction*>("ActionTask_square");
  ASSERT_NE(solved, nullptr);
  ASSERT_NE(unsolved, nullptr);
  EXPECT_TRUE(solved->text().startsWith("✓")) << solved->text().toStdString();
  EXPECT_FALSE(unsolved->text().startsWith("✓"));

  // Choosing a task in the menu opens it.
  const_cast<QAction*>(unsolved)->trigger();
  ASSERT_NE(window->task_session().task(), nullptr);
  EXPECT_EQ(window->task_session().task()->id, "square");
}

// The marks travel with the pupil's folder: a run that solves a task puts
// the progress file beside the program, a changed program loses the mark,
// and another folder shows its own.
TEST_F(TaskWindowTest, TheMarksComeFromTheProgressFileBesideTheProgram) {
  const QString tasks = QString(VARNOCK_EXAMPLES_DIR) + "/tasks/";
  QDir(folder_.path()).mkpath("anna");
  QDir(folder_.path()).mkpath("ben");
  const QString anna = folder_.filePath("anna/count.txt");
  const QString ben = folder_.filePath("ben/count.txt");
  ASSERT_TRUE(QFile::copy(tasks + "solutions/count.txt", anna));
  ASSERT_TRUE(QFile::copy(tasks + "wrong/count_four.txt", ben));
  auto window = Make(TaskOptions());
  MainWindow& w = *window;
  const auto marked = [&] {
    emit w.findChild<QMenu*>("MenuTask")->aboutToShow();
    const auto* item = w.findChild<QAction*>("ActionTask_count");
    return item != nullptr && item->text().startsWith("✓");
  };

  ASSERT_TRUE(w.OpenProgramFile(anna));
  EXPECT_FALSE(marked());
  ASSERT_TRUE(w.OpenTask(kCourse, "count"));
  w.Run();
  RunToVerdict(w);
  ASSERT_TRUE(w.task_session().solved());
  const QString progress = folder_.filePath("anna/varnock-progress.toml");
  ASSERT_TRUE(QFile::exists(progress));
  EXPECT_TRUE(ProgramText(progress).contains("program = \"count.txt\""));
  EXPECT_TRUE(marked());

  // Another pupil's folder has marks of its own.
  ASSERT_TRUE(w.OpenProgramFile(ben));
  EXPECT_FALSE(marked());
  w.Run();
  RunToVerdict(w);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  ASSERT_FALSE(w.task_session().solved());
  EXPECT_FALSE(marked());
  EXPECT_TRUE(QFile::exists(folder_.filePath("ben/varnock-progress.toml")));
  ASSERT_TRUE(w.OpenProgramFile(anna));
  EXPECT_TRUE(marked());

  // Anna's program changes so that it no longer solves the task.
  {
    QFile file(anna);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProgramText(ben).toUtf8());
  }
  EXPECT_FALSE(marked());
}

}  // namespace
}  // namespace varnock
