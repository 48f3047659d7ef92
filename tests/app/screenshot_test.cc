// Renders the whole simulator window and checks what the pupil sees: the car
// picture at the centre of the arena, the pen's track after a run, the LEDs
// and the compass, and the maze fitted into the view. Runs on whatever platform
// the tests use; CTest also runs it on a real X server (Xvfb).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "color_vision.h"
#include "find_child.h"
#include "main_window_fixture.h"
#include "painting/task_scene.h"
#include "windows/arena/indicator_panel.h"
#include "windows/common/application_setup.h"
#include "windows/common/led_indicator.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

QColor ColorAt(const QImage& image, QPoint at) { return image.pixelColor(at); }

bool Near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance &&
         std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

void SaveForInspection(const QImage& image, const char* name) {
  const QByteArray folder = qgetenv("VARNOCK_SCREENSHOT_DIR");
  if (!folder.isEmpty()) image.save(QString(folder) + "/" + name);
}

// The main window at its first size, drawn.
class ScreenshotTest : public MainWindowTest {
 protected:
  void SetUp() override {
    window_ = Make();
    window_->resize(898, 616);
    QApplication::processEvents();
  }
  std::unique_ptr<MainWindow> window_;
};

TEST_F(ScreenshotTest, ArenaShowsTheCarTheTrackAndTheIndicators) {
  MainWindow& window = *window_;

  TopView* view = FindChild<TopView>(window, "GLSceneViewer1");
  const QPoint centre(view->width() / 2, view->height() / 2);
  QImage before = view->grab().toImage();
  SaveForInspection(window.grab().toImage(), "before.png");
  // The middle of the default car picture is its yellow body.
  EXPECT_TRUE(Near(ColorAt(before, centre), QColor(250, 190, 40)))
      << ColorAt(before, centre).name().toStdString();
  // Around it the white floor.
  EXPECT_EQ(ColorAt(before, centre + QPoint(0, 60)), QColor(Qt::white));

  FindChild<ProgramEditor>(window, "Editor")
      ->setText(
          "10 REM \"VIDIZAV\"\n20 REM \"LED 6\"\n30 REM \"PD\"\n"
          "40 REM \"FD 100\"\n50 REM \"RT 31\"\n");
  window.Run();
  for (int i = 0; i < 400 && window.simulator().interpreter().running(); ++i) {
    Frame(window);
  }
  ASSERT_FALSE(window.simulator().interpreter().running());
  QApplication::processEvents();
  const QImage after = view->grab().toImage();
  const QImage whole = window.grab().toImage();
  SaveForInspection(whole, "after.png");

  // The track runs from the start up the screen; the car picture now stands
  // about 2.5 units higher and covers the track from 1.5 units up. A
  // one-pixel line on the floor picture is blended over about three screen
  // pixels: find its darkest one.
  const double pixels = 1 / view->UnitsPerPixel();
  const auto at = [&](double right, double up) {
    return centre + QPoint(static_cast<int>(right * pixels),
                           -static_cast<int>(up * pixels));
  };
  const auto darkest = [&](QPoint p) {
    int value = 255;
    for (int dx = -3; dx <= 3; ++dx) {
      value = std::min(value, ColorAt(after, p + QPoint(dx, 0)).value());
    }
    return value;
  };
  for (const double up : {0.15, 0.6, 1.2}) {
    EXPECT_LT(darkest(at(0, up)), 120) << up;
  }
  EXPECT_EQ(darkest(at(0, -0.6)), 255);
  EXPECT_EQ(ColorAt(after, at(0.4, 0.6)), QColor(Qt::white));

  // LED 6 lights only LED0; the white floor lights the ground LEDs.
  const auto lamp = [&](const char* name) {
    const auto* led = FindChild<LedIndicator>(window, name);
    return ColorAt(whole, led->mapTo(&window, led->rect().center()));
  };
  EXPECT_TRUE(Near(lamp("JvLED0"), QColor(255, 0, 0), 60));
  EXPECT_TRUE(Near(lamp("JvLED1"), QColor(128, 0, 0), 60));
  EXPECT_TRUE(Near(lamp("JvLEDDM_M"), QColor(255, 0, 0), 60));
  EXPECT_TRUE(Near(lamp("JvLEDZA_F"), QColor(128, 0, 0), 60));
  const int heading = window.simulator().Sensors().Heading;
  EXPECT_GT(heading, 45);
  EXPECT_EQ(FindChild<QLabel>(window, "LabelFangXiang")->text(),
            HeadingCaption(heading));
}

TEST_F(ScreenshotTest, TheMazeFitsTheViewWithTheCarInside) {
  MainWindow& window = *window_;
  dialogs_.open_name = CopyExample("maze.wls");
  window.ChooseWallFile();
  QApplication::processEvents();

  TopView* view = FindChild<TopView>(window, "GLSceneViewer1");
  const QImage shot = view->grab().toImage();
  SaveForInspection(window.grab().toImage(), "maze.png");
  // The middle of each outer wall, and each end of the north one, is on
  // screen: a line of the walls' brownish red (blended with the floor,
  // being thinner than a pixel or two).
  for (const QPointF at :
       {QPointF(0, -18), QPointF(18, 0), QPointF(0, 18), QPointF(-18, 0),
        QPointF(-17.9, -18), QPointF(17.9, -18)}) {
    const QPoint pixel = view->WorldToView(at.x(), at.y()).toPoint();
    ASSERT_TRUE(shot.rect().contains(pixel)) << at.x() << "," << at.y();
    int reddest = 0;
    for (int d = -2; d <= 2; ++d) {
      for (const QPoint p : {pixel + QPoint(d, 0), pixel + QPoint(0, d)}) {
        const QColor c = ColorAt(shot, p);
        reddest = std::max(reddest, c.red() - c.green());
      }
    }
    EXPECT_GT(reddest, 20) << at.x() << "," << at.y();
  }
  // The car stands inside, at the centre of the arena.
  const QPoint car = view->WorldToView(0, 0).toPoint();
  EXPECT_TRUE(Near(ColorAt(shot, car), QColor(250, 190, 40)))
      << ColorAt(shot, car).name().toStdString();
  // The floor's edges are in sight: the background shows round it.
  const QPoint outside = view->WorldToView(-20.5, 0).toPoint() + QPoint(-1, 0);
  ASSERT_TRUE(shot.rect().contains(outside));
  EXPECT_NE(ColorAt(shot, outside), QColor(Qt::white));
}

// What the desktop shows as titles: exactly what each window sets. Needs an
// X server and xprop, which read the title the window manager gets.
TEST(DesktopTitleTest, WindowsShowTheirTitlesWithoutTheApplicationName) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_SKIP() << "needs an X server";
  }
  const QString xprop = QStandardPaths::findExecutable("xprop");
  if (xprop.isEmpty()) GTEST_SKIP() << "needs xprop";
  SetUpApplication();
  QDialog dialog;
  dialog.setWindowTitle("Warning");
  dialog.show();
  QWidget window;
  window.setWindowTitle("Varnock Simulation Robot Ver3.0 - hello.txt[*]");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto title = [&](const QWidget& w) {
    QProcess process;
    process.start(xprop, {"-id", QString::number(w.winId()), "_NET_WM_NAME"});
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  };
  EXPECT_EQ(title(dialog), "_NET_WM_NAME(UTF8_STRING) = \"Warning\"");
  EXPECT_EQ(title(window),
            "_NET_WM_NAME(UTF8_STRING) = \"Varnock Simulation Robot Ver3.0 - "
            "hello.txt\"");
  window.setWindowModified(true);
  EXPECT_EQ(title(window),
            "_NET_WM_NAME(UTF8_STRING) = \"Varnock Simulation Robot Ver3.0 - "
            "hello.txt*\"");
}

// A task in progress and after a failed run: the zones drawn over the floor
// by the view, and the banner that says what went wrong.
TEST_F(ScreenshotTest, TheTaskShowsOnTheArenaAndItsBannerAfterARun) {
  MainWindow& window = *window_;
  const QString lesson = folder_.filePath("lesson.toml");
  QFile file(lesson);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"(title = "Screenshots"
[[task]]
id = "box"
title = "Into the box"
text = "Drive into the blue box without crossing the red band."
[[task.zone]]
name = "band"
rect = [-1, -3, 1, -2]
[[task.zone]]
name = "box"
rect = [-3, -8, 3, -4]
[[task.goal]]
kind = "reach"
zone = "box"
stopped = true
[[task.goal]]
kind = "avoid"
zone = "band"
)");
  file.close();
  ASSERT_TRUE(window.OpenTask(lesson));
  // The panel takes its room, then the view fits the task.
  QTest::qWait(200);
  TopView* view = FindChild<TopView>(window, "GLSceneViewer1");
  // The floor under the overlay stays white for the sensors.
  EXPECT_EQ(window.simulator().Sensors().GroundColor[1], 0xFFFFFFu);
  const auto pixel_at = [&](const QImage& image, double x, double z) {
    return image.pixelColor(view->WorldToView(x, z).toPoint());
  };
  QImage shown = view->grab().toImage();
  SaveForInspection(shown, "task_view.png");
  SaveForInspection(window.grab().toImage(), "task_open.png");
  // Inside the box: white floor under a light blue wash.
  const QColor box = pixel_at(shown, 2.5, -4.5);
  EXPECT_TRUE(Near(box, OverWhite(TaskScenePalette().target_fill), 20))
      << box.name().toStdString();
  // The band is hatched vermilion: inside it, vermilion lines on a pale
  // wash.
  int red = 0;
  int pink = 0;
  for (double z = -2.8; z <= -2.2; z += 0.05) {
    for (double x = -0.8; x <= 0.8; x += 0.05) {
      const QColor c = pixel_at(shown, x, z);
      if (c.red() - c.green() > 50) ++red;
      if (Near(c, OverWhite(TaskScenePalette().avoid_wash))) ++pink;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(pink, 10);

  Type(window, "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n30 REM \"END\"\n");
  window.Run();
  for (int i = 0;
       i < 3000 && window.task_session().state() != TaskRunState::kJudged;
       ++i) {
    Frame(window);
  }
  QApplication::processEvents();
  ASSERT_EQ(window.task_session().state(), TaskRunState::kJudged);
  auto* banner = FindChild<QLabel>(window, "TaskBanner");
  ASSERT_TRUE(banner->isVisible());
  SaveForInspection(window.grab().toImage(), "task_failed.png");
  const QImage banner_image = banner->grab().toImage();
  const QColor ground = banner_image.pixelColor(3, banner_image.height() / 2);
  EXPECT_TRUE(Near(ground, QColor(0xfd, 0xe2, 0xe1), 6))
      << ground.name().toStdString();
  EXPECT_TRUE(banner->text().contains("entered zone 'band'"));
}

}  // namespace
}  // namespace varnock
