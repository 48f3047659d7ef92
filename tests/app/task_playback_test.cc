// A task's run played back in the window: the moment a goal was decided,
// the checklist as it stood then, the hints one by one, and the solution's
// path only where the task allows it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "main_window_fixture.h"
#include "simulation/simulator.h"
#include "tasks/progress_file.h"
#include "windows/arena/top_view.h"
#include "windows/playback/playback.h"
#include "windows/playback/timeline.h"
#include "windows/task/solution_path_view.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// Reach the box ahead, keep off the band before it; a car driving straight
// up enters the band 2 units ahead. Hints and the solution's path as asked.
QString Lesson(const QString& more) {
  return R"(title = "Test lesson"
[[task]]
id = "box"
title = "Into the box"
solution = "solution.txt"
)" + more +
         R"(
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
hints = ["The band is in the way: go round it."]
)";
}

// Round the band to the right, and into the box.
const char* kSolution =
    "10 REM \"VIDIZAV\"\n20 REM \"RT 20\"\n30 REM \"FD 90\"\n"
    "40 REM \"LT 20\"\n50 REM \"FD 110\"\n60 REM \"END\"\n";
const QString kThroughTheBand =
    "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n";

class TaskPlaybackTest : public MainWindowTest {
 protected:
  QString WriteLesson(const QString& more) {
    QFile solution(folder_.filePath("solution.txt"));
    solution.open(QIODevice::WriteOnly);
    solution.write(kSolution);
    const QString path = folder_.filePath("lesson.toml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Lesson(more).toUtf8());
    return path;
  }
  // Events until the window has nothing more to make again.
  void Settle(MainWindow& w) {
    const auto* solution = w.findChild<SolutionPathView*>();
    for (int i = 0; i < 100000 && (w.playback().busy() || solution->busy());
         ++i) {
      QApplication::processEvents();
    }
  }
  // Runs to the verdict, keeping the car's place after each tick of it.
  std::map<int64_t, QPointF> RunToVerdict(MainWindow& w) {
    std::map<int64_t, QPointF> car;
    w.Run();
    for (int i = 0; i < 20000; ++i) {
      const TaskWatch* watch = w.task_session().watch();
      if (watch == nullptr) break;
      Frame(w);
      if (const TaskWatch* after = w.task_session().watch()) {
        const Vec3 at =
            w.simulator().world().BodyPose(CarPart::kCarBody).position;
        car[after->tick()] = {at.x, at.z};
      } else if (w.task_session().result()) {
        const Vec3 at =
            w.simulator().world().BodyPose(CarPart::kCarBody).position;
        car[w.task_session().result()->ticks] = {at.x, at.z};
      }
    }
    Settle(w);
    return car;
  }
  QString Label(MainWindow& w, const char* name) {
    return FindChild<QLabel>(w, name)->text();
  }
  void ExpectCarAt(MainWindow& w, QPointF at) {
    const std::optional<CarPlacement> car = w.arena().view()->car();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->x, at.x());
    EXPECT_EQ(car->z, at.y());
  }
};

TEST_F(TaskPlaybackTest, ABrokenGoalClickedShowsTheTickThatDecidedIt) {
  auto window = Make();
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(WriteLesson("")));
  Type(w, kThroughTheBand);
  const std::map<int64_t, QPointF> car = RunToVerdict(w);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  ASSERT_TRUE(w.playback().ready());
  const GoalResult& band = w.task_session().result()->goals[1];
  ASSERT_FALSE(band.passed);
  ASSERT_GT(band.tick, 50);
  // The timeline marks the tick.
  const std::vector<TimelineMark>& marks =
      FindChild<Timeline>(w, "Timeline")->marks();
  EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const auto& m) {
    return m.tick == band.tick && m.kind == MarkKind::kGoalBroken;
  }));

  // The goal's words in the banner lead to its moment.
  emit FindChild<QLabel>(w, "TaskBanner")->linkActivated("goal:1");
  Settle(w);
  ASSERT_TRUE(w.playback().active());
  EXPECT_EQ(w.playback().shown()->tick(), band.tick);
  EXPECT_EQ(FindChild<Timeline>(w, "Timeline")->tick(), band.tick);
  ExpectCarAt(w, car.at(band.tick));
  // The checklist as it stood then: the band just entered.
  EXPECT_TRUE(Label(w, "TaskGoal1").contains("✘"));
  EXPECT_TRUE(Label(w, "TaskClock").startsWith("Played back"));
  w.playback().ShowTick(band.tick - 1);
  Settle(w);
  EXPECT_FALSE(Label(w, "TaskGoal1").contains("✘"));
  ExpectCarAt(w, car.at(band.tick - 1));

  // So does a click on the goal's row of the checklist.
  const GoalResult& box = w.task_session().result()->goals[0];
  QTest::mouseClick(FindChild<QLabel>(w, "TaskGoal0"), Qt::LeftButton);
  Settle(w);
  EXPECT_EQ(w.playback().shown()->tick(), box.tick);
  ExpectCarAt(w, car.at(box.tick));
}

TEST_F(TaskPlaybackTest, TheTimelineMarksCheckpointsPassedAndWallsTouched) {
  QFile walls(folder_.filePath("ahead.wls"));
  walls.open(QIODevice::WriteOnly);
  walls.write(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<ZAVAVerev><record>"
      "<CtrlNode NAME=\"Ahead\"><POSX>0</POSX><POSY>-6</POSY><WIDTH>8"
      "</WIDTH><ANGLE>0</ANGLE></CtrlNode></record></ZAVAVerev>\n");
  walls.close();
  const QString path = folder_.filePath("checkpoints.toml");
  QFile lesson(path);
  lesson.open(QIODevice::WriteOnly);
  lesson.write(R"([[task]]
id = "up"
walls = "ahead.wls"
[[task.zone]]
name = "first"
circle = [0, -1.5, 0.5]
[[task.zone]]
name = "second"
circle = [0, -3, 0.5]
[[task.goal]]
kind = "checkpoints"
zones = ["first", "second"]
)");
  lesson.close();
  auto window = Make();
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(path));
  // Straight up through both, into the wall.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 250\"\n30 REM \"END\"\n");
  RunToVerdict(w);
  ASSERT_TRUE(w.playback().ready());
  std::vector<std::pair<int64_t, QString>> checkpoints;
  int touches = 0;
  for (const TimelineMark& mark : FindChild<Timeline>(w, "Timeline")->marks()) {
    if (mark.kind == MarkKind::kCheckpoint) {
      checkpoints.push_back({mark.tick, mark.text});
    }
    if (mark.kind == MarkKind::kWallTouch) ++touches;
  }
  ASSERT_EQ(checkpoints.size(), 2u);
  EXPECT_LT(checkpoints[0].first, checkpoints[1].first);
  EXPECT_TRUE(
      checkpoints[0].second.startsWith("Checkpoint 1 ('first') passed"));
  EXPECT_TRUE(checkpoints[1].second.startsWith("Checkpoint 2 ('second')"));
  EXPECT_GE(touches, 1);
  // The overlay's checkpoints as they stood: at the first's tick only it.
  w.playback().ShowTick(checkpoints[0].first);
  Settle(w);
  EXPECT_EQ(w.task_session().shown_watch()->StatusOf(0).reached, 1);
}

TEST_F(TaskPlaybackTest, HintsComeOneByOneAfterTheRunsTheTaskSets) {
  auto window = Make();
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(
      WriteLesson("hints = [\"Turn before you drive.\", \"RT 38 is a quarter "
                  "turn.\"]\nhints_after = 2")));
  // A saved program: its folder's progress file counts the hints.
  const QString program = folder_.filePath("band.txt");
  QFile file(program);
  file.open(QIODevice::WriteOnly);
  file.write(kThroughTheBand.toUtf8());
  file.close();
  ASSERT_TRUE(w.OpenProgramFile(program));
  auto* button = FindChild<QPushButton>(w, "ButtonHint");
  EXPECT_TRUE(Label(w, "TaskHints").contains("3 hints"));
  EXPECT_TRUE(Label(w, "TaskHints").contains("after 2 runs that fail"));
  EXPECT_FALSE(button->isEnabled());
  RunToVerdict(w);
  EXPECT_FALSE(Label(w, "TaskHints").contains("Hint 1"));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->text(), "Hint (3 left)");
  // The second failed run brings the broken goal's hint, and that alone.
  RunToVerdict(w);
  EXPECT_TRUE(Label(w, "TaskHints").contains("Hint 1:</b> The band is"));
  EXPECT_FALSE(Label(w, "TaskHints").contains("Hint 2"));
  EXPECT_EQ(button->text(), "Hint (2 left)");
  ASSERT_TRUE(button->isEnabled());
  button->click();
  EXPECT_TRUE(Label(w, "TaskHints").contains("Hint 2:</b> Turn before"));
  EXPECT_FALSE(Label(w, "TaskHints").contains("Hint 3"));
  EXPECT_EQ(button->text(), "Hint (1 left)");
  RunToVerdict(w);
  EXPECT_TRUE(Label(w, "TaskHints").contains("Hint 3:</b> RT 38"));
  EXPECT_EQ(button->text(), "No hints left");
  EXPECT_FALSE(button->isEnabled());
  QApplication::processEvents();
  const Progress progress = ReadProgressFile(
      std::filesystem::path(folder_.path().toStdString()) / kProgressFileName);
  ASSERT_EQ(progress.tasks.size(), 1u);
  EXPECT_EQ(progress.tasks[0].runs, 3);
  EXPECT_EQ(progress.tasks[0].hints, 3);
}

// The arena view's pixel at a world point.
QColor PixelAt(MainWindow& w, double x, double z) {
  TopView* view = w.arena().view();
  view->update();
  const QImage image = view->grab().toImage();
  return image.pixelColor(view->WorldToView(x, z).toPoint());
}

TEST_F(TaskPlaybackTest, TheSolutionsPathShowsOnlyWhereTheTaskAllowsIt) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    auto window = Make();
    MainWindow& w = *window;
    ASSERT_TRUE(w.OpenTask(WriteLesson(
        allowed ? "show_solution_path = true" : "show_solution_path = false")));
    Settle(w);
    // The solution turns right first: 1.2 units up it has gone 0.5 right,
    // where nothing else is drawn.
    const auto* solution = w.findChild<SolutionPathView*>();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->points().empty(), !allowed);
    const QColor far = PixelAt(w, 2.5, 1);
    EXPECT_EQ(far, QColor(Qt::white));
    double along = 0;
    for (const QPointF& p : solution->points()) {
      if (p.y() < -1.2) {
        along = p.x();
        break;
      }
    }
    const QColor on_path = allowed ? PixelAt(w, along, -1.2) : QColor();
    if (allowed) {
      EXPECT_NE(on_path, QColor(Qt::white));
      EXPECT_GT(on_path.blue(), on_path.red());
    }
    // A run straight up leaves the solution's path: the timeline marks
    // where.
    Type(w, kThroughTheBand);
    RunToVerdict(w);
    const std::vector<TimelineMark>& marks =
        FindChild<Timeline>(w, "Timeline")->marks();
    EXPECT_EQ(std::any_of(marks.begin(), marks.end(),
                          [](const TimelineMark& m) {
                            return m.kind == MarkKind::kPathsPart;
                          }),
              allowed);
  }
}

}  // namespace
}  // namespace varnock
