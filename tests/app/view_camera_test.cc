// The arena view's camera commands in the main window: fitting the arena,
// fitting new walls that lie outside the view, following and centring on
// the car, zooming with the wheel around the pointer, and the keys of the
// view that has the focus.

#include "windows/arena/view_camera.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "main_window_fixture.h"
#include "walls/wall_geometry.h"
#include "windows/arena/top_view.h"

namespace varnock {
namespace {

// Gives each test a main window of its own with pointers to its arena view and zoom list, looked
// up by object name. The window owns both widgets, so the two pointers hold only as long as
// window_ keeps the window SetUp made.
class ViewCameraTest : public MainWindowTest {
 protected:
  void SetUp() override {
    window_ = Make();
    view_ = FindChild<TopView>(*window_, "GLSceneViewer1");
    zoom_list_ = FindChild<QComboBox>(*window_, "CB_Zoom");
  }
  // Whether the view shows the whole wall.
  bool Shows(const WallBox& wall) {
    // Testing two points is enough: the visible area is a rectangle, so a straight wall with both
    // ends inside lies inside altogether.
    const WallEnds ends = WallEndPoints(wall);
    const QRectF seen = view_->VisibleWorld();
    return seen.contains(ends.first.x, ends.first.y) &&
           seen.contains(ends.second.x, ends.second.y);
  }
  // The car moves in the x and z plane, and the view is flat, so the car's z serves as the view's
  // y.
  QPointF Car() { return {view_->car()->x, view_->car()->z}; }
  bool CarInView() { return view_->VisibleWorld().contains(Car()); }
  // The pupil drags the floor with the right button.
  void Drag() {
    QTest::mousePress(view_, Qt::RightButton, {}, QPoint(100, 100));
    // The move event is built by hand so that it reports the right button as held. Its own button
    // is NoButton, because a move changes no button. The floor goes 50 pixels right and 20 down.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), QPointF(150, 120),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(view_, &move);
    QTest::mouseRelease(view_, Qt::RightButton, {}, QPoint(150, 120));
  }
  // The pupil turns the wheel over the view's middle.
  void Wheel(int delta) {
    // Zooming keeps the world point under the pointer in place, so a turn over the middle changes
    // the zoom without shifting the camera. A delta of 120 is one notch; a positive one zooms in.
    const QPointF middle(view_->width() / 2.0, view_->height() / 2.0);
    QWheelEvent event(middle, view_->mapToGlobal(middle), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view_, &event);
  }
  void LoadWalls(const QString& path) {
    // The name must be set before the command runs, since the fake dialog answers with it while
    // ChooseWallFile is still at work.
    dialogs_.open_name = path;
    window_->ChooseWallFile();
  }

  std::unique_ptr<MainWindow> window_;
  TopView* view_ = nullptr;
  QComboBox* zoom_list_ = nullptr;
};

TEST_F(ViewCameraTest, TheMazeFitsTheViewWhenLoadedAndOnFitArena) {
  LoadWalls(CopyExample("maze.wls"));
  const auto& walls = window_->simulator().world().walls();
  ASSERT_EQ(walls.size(), 11u);
  for (const WallBox& wall : walls) EXPECT_TRUE(Shows(wall)) << wall.x;
  // The zoom list shows the free zoom as a percentage.
  EXPECT_EQ(zoom_list_->currentIndex(), -1);
  // A free zoom matches no list entry, so the index is -1 and the combo box shows its placeholder
  // text. A factor of 0.623 would read "62 %"; the second percent sign is plain text, as only %1
  // is replaced.
  EXPECT_EQ(zoom_list_->placeholderText(),
            QString("%1 %").arg(std::lround(view_->zoom_factor() * 100)));

  // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the test
  // emits it itself. With the camera moved as well, the first wall must be out of view, or the fit
  // below would prove nothing.
  zoom_list_->setCurrentIndex(8);
  emit zoom_list_->activated(8);
  view_->SetCamera({12, 9});
  ASSERT_FALSE(Shows(walls[0]));
  window_->view_camera().fit_action()->trigger();
  for (const WallBox& wall : walls) EXPECT_TRUE(Shows(wall)) << wall.x;
  // The whole floor too, and the fit leaves little to spare.
  EXPECT_TRUE(view_->VisibleWorld().contains(QRectF(-20, -20, 40, 40)));
  // The floor is 40 units square, so the shorter side of the visible area must show at least 40
  // units and may show less than 44.
  EXPECT_LT(
      std::min(view_->VisibleWorld().width(), view_->VisibleWorld().height()),
      40 * 1.1);
}

TEST_F(ViewCameraTest, AFittedArenaStaysWholeWhenTheViewNarrows) {
  LoadWalls(CopyExample("maze.wls"));
  const auto& walls = window_->simulator().world().walls();
  QAction* inspect = FindChild<QAction>(*window_, "ActionInspect");
  // The inspector takes its width from the arena view (or from a window
  // that has no room to grow); the maze is fitted again.
  window_->resize(898, 616);
  const int wide = view_->width();
  // The action toggles the inspector. The new layout reaches the view through the event loop,
  // hence processEvents before its width is read; the ASSERT makes sure the view really became
  // narrower.
  inspect->trigger();
  QApplication::processEvents();
  ASSERT_LT(view_->width(), wide);
  for (const WallBox& wall : walls) EXPECT_TRUE(Shows(wall)) << wall.x;
  inspect->trigger();
  QApplication::processEvents();
  EXPECT_EQ(view_->width(), wide);
  for (const WallBox& wall : walls) EXPECT_TRUE(Shows(wall)) << wall.x;
  // Once the user zooms, the camera is theirs: a narrower view cuts the
  // arena.
  const QPointF middle(view_->width() / 2.0, view_->height() / 2.0);
  QWheelEvent wheel(middle, view_->mapToGlobal(middle), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view_, &wheel);
  const double zoom = view_->zoom_factor();
  const QPointF camera = view_->camera();
  EXPECT_FALSE(window_->view_camera().fitted());
  inspect->trigger();
  QApplication::processEvents();
  // Exact comparison is right here: a camera the user has taken over is not computed again, so
  // both values must be the very same ones. At least one of the first four walls is then cut off.
  EXPECT_EQ(view_->zoom_factor(), zoom);
  EXPECT_EQ(view_->camera(), camera);
  EXPECT_FALSE(Shows(walls[0]) && Shows(walls[1]) && Shows(walls[2]) &&
               Shows(walls[3]));
}

// The wall is 3 wide around its centre (2, 1) and turned by 30 degrees, so it spans x from about
// 0.7 to 3.3 and y from 0.25 to 1.75. That is in view at 100 %, and loading has no reason to fit.
TEST_F(ViewCameraTest, WallsInsideTheViewLeaveTheCameraAlone) {
  QFile file(folder_.filePath("near.wls"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<ZAVAVerev><record><CtrlNode NAME=\"A\"><POSX>2</POSX><POSY>1</POSY>"
      "<WIDTH>3</WIDTH><ANGLE>30</ANGLE></CtrlNode></record></ZAVAVerev>");
  // Closing writes out what QFile still buffers; the file object lives on to the end of the test,
  // so the loader might otherwise read an incomplete file.
  file.close();
  LoadWalls(file.fileName());
  ASSERT_EQ(window_->simulator().world().walls().size(), 1u);
  EXPECT_EQ(view_->zoom_factor(), 1.0);
  EXPECT_EQ(view_->camera(), QPointF(0, 0));
  EXPECT_EQ(zoom_list_->currentText(), "100 %");
}

TEST_F(ViewCameraTest, WallsLeftOutOfTheArenaNeverMoveTheView) {
  QFile file(folder_.filePath("far.wls"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<ZAVAVerev><record><CtrlNode NAME=\"A\"><POSX>2</POSX><POSY>1</POSY>"
      "<WIDTH>3</WIDTH><ANGLE>30</ANGLE></CtrlNode></record>"
      "<record><CtrlNode NAME=\"Far\"><POSX>0</POSX><POSY>1e308</POSY>"
      "<WIDTH>3</WIDTH><ANGLE>NaN</ANGLE></CtrlNode></record></ZAVAVerev>");
  file.close();
  LoadWalls(file.fileName());
  // The simulator's world keeps both walls, while the view gets only the usable one. A y of 1e308
  // or an angle that is not a number would ruin the bounds from which a fit takes its zoom.
  ASSERT_EQ(window_->simulator().world().walls().size(), 2u);
  EXPECT_TRUE(MessageText(*window_).contains("Left out 1 wall"));
  EXPECT_EQ(view_->walls().size(), 1u);
  EXPECT_EQ(view_->zoom_factor(), 1.0);
  EXPECT_EQ(view_->camera(), QPointF(0, 0));
  // Fit shows the floor and the wall in the arena, nothing beyond.
  window_->view_camera().FitArena();
  const QRectF floor(-20, -20, 40, 40);
  EXPECT_TRUE(view_->VisibleWorld().contains(floor));
  EXPECT_GT(view_->zoom_factor(), 0.4);
}

TEST_F(ViewCameraTest, FollowKeepsTheCarInViewOnALongDrive) {
  Type(*window_,
       "10 REM \"VIDIZAV\"\n20 REM \"FD 900\"\n30 REM \"RT 31\"\n"
       "40 REM \"FD 900\"\n");
  // Without following, and the floor dragged by the pupil, the car leaves
  // the view.
  Drag();
  // The loop ends at the first frame that shows the car outside, and the 1000 frames are only a
  // limit for a car that never leaves.
  window_->Run();
  bool left_view = false;
  for (int i = 0; i < 1000 && !left_view; ++i) {
    Frame(*window_);
    left_view = !CarInView();
  }
  EXPECT_TRUE(left_view);

  window_->Stop();
  Frame(*window_);
  // The second run starts like the first, with the car reset, but with the camera back on the
  // origin and following turned on.
  window_->ResetCar();
  view_->SetCamera({0, 0});
  window_->view_camera().follow_action()->trigger();
  ASSERT_TRUE(window_->view_camera().following());
  window_->Run();
  int ticks = 0;
  for (; ticks < 2000 && window_->simulator().interpreter().running();
       ++ticks) {
    Frame(*window_);
    ASSERT_TRUE(CarInView()) << "tick " << ticks;
  }
  // Shows that the drive was long enough to mean something. The floor's corners are about 28.3
  // units from the origin, so a car more than 30 away has left the floor altogether.
  EXPECT_GT(ticks, 1800);
  EXPECT_GT(std::hypot(Car().x(), Car().y()), 30);

  // Centre on car puts it in the middle; dragging the floor stops following.
  window_->view_camera().centre_action()->trigger();
  EXPECT_NEAR(view_->camera().x(), Car().x(), 1e-9);
  EXPECT_NEAR(view_->camera().y(), Car().y(), 1e-9);
  Drag();
  EXPECT_FALSE(window_->view_camera().following());
}

TEST_F(ViewCameraTest, TheViewKeepsTheCarInSightUntilThePupilMovesIt) {
  Type(*window_,
       "10 REM \"VIDIZAV\"\n20 REM \"FD 900\"\n30 REM \"RT 31\"\n"
       "40 REM \"FD 900\"\n");
  // Each row has a label for failure messages, what the pupil does before the run, and whether the
  // car must stay in sight afterwards. Dragging, zooming or moving by key takes the view from the
  // car; fitting the arena gives it back.
  const struct {
    const char* moved;
    std::function<void()> move;
    bool kept;
  } cases[] = {
      {"nothing", [] {}, true},
      {"the floor dragged", [&] { Drag(); }, false},
      {"the wheel turned", [&] { Wheel(-120); }, false},
      {"an arrow key", [&] { QTest::keyClick(view_, Qt::Key_Left); }, false},
      {"the - key", [&] { QTest::keyClick(view_, Qt::Key_Minus); }, false},
      {"the + key, then Ctrl+0 in the view",
       [&] {
         QTest::keyClick(view_, Qt::Key_Plus);
         QTest::keyClick(view_, Qt::Key_0, Qt::ControlModifier);
       },
       true},
      {"the wheel turned, then Fit arena",
       [&] {
         Wheel(120);
         window_->view_camera().fit_action()->trigger();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    // Centre on car gives the view back to the car.
    window_->ResetCar();
    // Has to come after ResetCar, so that the camera is centred on the starting place and not on
    // where the previous case left the car.
    window_->view_camera().centre_action()->trigger();
    c.move();
    window_->Run();
    bool whole_car_in_view = true;
    for (int i = 0; i < 2000 && window_->simulator().interpreter().running();
         ++i) {
      Frame(*window_);
      // One bad frame makes this false for the rest of the run. The visible area is shrunk by 1.4
      // units on each side, so the car's centre must keep that distance from the edges for its
      // body to show whole.
      whole_car_in_view =
          whole_car_in_view &&
          view_->VisibleWorld().adjusted(1.4, 1.4, -1.4, -1.4).contains(Car());
    }
    // Tells a finished program from a loop that merely ran into its limit of 2000 frames.
    EXPECT_FALSE(window_->simulator().interpreter().running());
    EXPECT_GT(std::hypot(Car().x(), Car().y()), 30);
    EXPECT_EQ(whole_car_in_view, c.kept);
    EXPECT_EQ(CarInView(), c.kept);
  }
}

TEST_F(ViewCameraTest, TheWheelZoomsAroundThePointer) {
  // Off the middle on purpose: the camera has to move to keep this point still, which a pointer at
  // the centre would not show.
  const QPointF pointer(view_->width() * 0.8, view_->height() * 0.3);
  const QPointF under = view_->ViewToWorld(pointer);
  const auto wheel = [&](int delta) {
    QWheelEvent event(pointer, view_->mapToGlobal(pointer), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view_, &event);
  };
  wheel(120);
  EXPECT_NEAR(view_->zoom_factor(), 1.15, 1e-9);
  EXPECT_NEAR(view_->ViewToWorld(pointer).x(), under.x(), 1e-9);
  EXPECT_NEAR(view_->ViewToWorld(pointer).y(), under.y(), 1e-9);
  EXPECT_EQ(zoom_list_->currentIndex(), -1);
  EXPECT_EQ(zoom_list_->placeholderText(), "115 %");
  // Two notches back from 1.15 divide it by 1.15 twice, giving about 0.87.
  wheel(-240);
  EXPECT_NEAR(view_->zoom_factor(), 1.15 / 1.15 / 1.15, 1e-9);
  EXPECT_NEAR(view_->ViewToWorld(pointer).x(), under.x(), 1e-9);
  // Within limits however far it turns.
  for (int i = 0; i < 40; ++i) wheel(-120);
  EXPECT_EQ(view_->zoom_factor(), kMinZoomFactor);
  // A choice from the list shows that item again.
  zoom_list_->setCurrentIndex(0);
  emit zoom_list_->activated(0);
  EXPECT_EQ(view_->zoom_factor(), 0.5);
  EXPECT_EQ(zoom_list_->currentText(), "50 %");
}

TEST_F(ViewCameraTest, TheKeysMoveAndZoomTheViewAndItShowsItHasTheFocus) {
  window_->activateWindow();
  // A widget has the focus only while its window is active, so the test waits for that before it
  // compares the corner pixel with and without the focus frame.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  const QColor frame = view_->palette().color(QPalette::Highlight);
  const auto corner = [&] { return view_->grab().toImage().pixelColor(1, 1); };
  EXPECT_NE(corner(), frame);
  view_->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(view_->hasFocus());
  EXPECT_EQ(corner(), frame);
  // An arrow key moves the camera by an eighth of the view's shorter side, in world units. With
  // 400 pixels at 0.05 units each, that is 20 / 8 = 2.5 units.
  const double step =
      std::min(view_->width(), view_->height()) * view_->UnitsPerPixel() / 8;
  const QPointF start = view_->camera();
  const double zoom = view_->zoom_factor();
  // Each key, and where the camera then stands and how far it zooms.
  const struct {
    Qt::Key key;
    QPointF moved;
    double zoomed;
  } keys[] = {
      {Qt::Key_Right, {step, 0}, 1}, {Qt::Key_Down, {step, step}, 1},
      {Qt::Key_Left, {0, step}, 1},  {Qt::Key_Up, {0, 0}, 1},
      {Qt::Key_Plus, {0, 0}, 1.15},  {Qt::Key_Equal, {0, 0}, 1.15 * 1.15},
      {Qt::Key_Minus, {0, 0}, 1.15},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    QTest::keyClick(view_, k.key);
    EXPECT_NEAR(view_->camera().x(), start.x() + k.moved.x(), 1e-9);
    EXPECT_NEAR(view_->camera().y(), start.y() + k.moved.y(), 1e-9);
    EXPECT_NEAR(view_->zoom_factor(), zoom * k.zoomed, 1e-9);
  }
  QTest::keyClick(view_, Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(window_->view_camera().fitted());
}

TEST(WallBoundsTest, CoverEveryTurnedWallAndTheFloor) {
  EXPECT_TRUE(WallBounds({}).isNull());
  // The first wall is 4 wide and turned upright about the origin, so it reaches y = 2 and x = 0;
  // the second runs from x = 9 to 11 at y = -30. A margin of 0.05, half a wall's thickness, is
  // added all round.
  const QRectF bounds = WallBounds({{0, 0, 4, 90}, {10, -30, 2, 0}});
  EXPECT_NEAR(bounds.left(), -0.05, 1e-9);
  EXPECT_NEAR(bounds.right(), 11.05, 1e-9);
  EXPECT_NEAR(bounds.top(), -30.05, 1e-9);
  EXPECT_NEAR(bounds.bottom(), 2.05, 1e-9);
  EXPECT_EQ(ArenaBounds({}), QRectF(-20, -20, 40, 40));
  // Floor and walls are united: the floor alone would end at -20, and the wall pulls the top out
  // to -30.05.
  EXPECT_NEAR(ArenaBounds({{10, -30, 2, 0}}).top(), -30.05, 1e-9);
}

}  // namespace
}  // namespace varnock
