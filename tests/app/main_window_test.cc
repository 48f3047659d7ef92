/*
 * Drives a whole main window the way a user would and checks what the tool bar, message pane,
 * arena views and wall editor then show. A window test types a program, starts it, and advances it
 * by frames it draws itself; Run, Pause and Stop are called on the window directly, so effects
 * that need a tick appear only after a later frame. File choices come from the fixture's fake
 * dialogs, whose error list shows whether an error box was raised. The frame clock's resting state
 * is followed through the window first, then with a real clock on Qt's event loop. The last tests
 * check two small functions by their numbers alone.
 */
#include "windows/main/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include "find_child.h"
#include "main_window_fixture.h"
#include "windows/arena/indicator_panel.h"
#include "windows/arena/top_view.h"
#include "windows/editor/program_editor.h"
#include "windows/run/frame_clock.h"
#include "windows/run/run_control.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {
namespace {

TEST_F(MainWindowTest, ToolbarHoldsTheButtonsInOrder) {
  auto w = Make();
  const QStringList expected = {"Run",   "Pause", "Resume", "Stop",     "BG",
                                "Reset", "New",   "Open",   "Save",     "SavAs",
                                "DLoad", "Exit",  "Wall",   "WallEdit", "Car"};
  QStringList captions;
  std::vector<int> lefts;
  // children() lists the buttons in the order they were added to the panel, which need not be the
  // order on screen. The captions check the first order and the sorted left edges tie it to the
  // second, so a button added in one place but laid out in another fails.
  for (QObject* child : FindChild<QWidget>(*w, "PanelTop")->children()) {
    if (auto* button = qobject_cast<QPushButton*>(child)) {
      captions << button->text();
      lefts.push_back(button->geometry().left());
    }
  }
  EXPECT_EQ(captions, expected);
  EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
  EXPECT_EQ(Button(*w, "ButtonWLSEdit")->size(), QSize(70, 46));
  EXPECT_EQ(Button(*w, "ButtonRUN")->size(), QSize(46, 46));
  // 1 pixel within a group, 9 between groups.
  EXPECT_EQ(Button(*w, "ButtonPAUSE")->x() -
                Button(*w, "ButtonRUN")->geometry().right(),
            2);
  // QRect::right() is left + width - 1, so these differences are one more than the free pixels. A
  // 46 pixel button at x = 0 has right() 45; a neighbour at 47 leaves pixel 46 free and gives 47 -
  // 45 = 2. A gap of 9 gives 10 in the same way.
  EXPECT_EQ(Button(*w, "ButtonGND")->x() -
                Button(*w, "ButtonSTOP")->geometry().right(),
            10);
  EXPECT_TRUE(Button(*w, "ButtonRUN")->toolTip().contains("F5"));
  EXPECT_EQ(w->windowHandle()->title(), "Varnock Simulation Robot Ver3.0");
}

TEST_F(MainWindowTest, ATypedProgramRunsIntoTheMessagePane) {
  auto w = Make();
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"PRINT 6 * 7\"\n");
  w->Run();
  Ticks(*w, 5);
  EXPECT_EQ(Messages(*w), (QStringList{"START", "> 42 <", "END"}));
}

TEST_F(MainWindowTest, LongMessagesWrapInThePane) {
  auto w = Make();
  Type(*w, "; no header here, and so a long reason why Run does nothing\n");
  w->Run();
  QApplication::processEvents();
  auto* pane = FindChild<QPlainTextEdit>(*w, "MemoMessage");
  // Guards the two checks below: a short message would fit on one line and show nothing about
  // wrapping.
  ASSERT_GT(MessageText(*w).size(), 60);
  EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
  // A block is a paragraph and a line is a row as laid out, so more lines than blocks means that
  // at least one message was broken over several rows.
  EXPECT_GT(pane->document()->lineCount(), pane->document()->blockCount());
}

TEST_F(MainWindowTest, RunControlButtonsFollowTheRun) {
  auto w = Make();
  // The four values stand for Run, Pause, Resume and Stop, in that order, in each comparison
  // below.
  const auto states = [&] {
    return std::vector<bool>{Button(*w, "ButtonRUN")->isEnabled(),
                             Button(*w, "ButtonPAUSE")->isEnabled(),
                             Button(*w, "ButtonCONTINUE")->isEnabled(),
                             Button(*w, "ButtonSTOP")->isEnabled()};
  };
  using S = std::vector<bool>;
  EXPECT_EQ(states(), (S{true, false, false, false}));
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"WAIT 1000\"\n");
  w->Run();
  EXPECT_EQ(states(), (S{false, true, false, true}));
  w->Pause();
  // A paused run offers Resume alone. Stop is disabled too, and frames that pass during the pause
  // change nothing.
  EXPECT_EQ(states(), (S{false, false, true, false}));
  Ticks(*w, 10);
  EXPECT_EQ(states(), (S{false, false, true, false}));
  w->Resume();
  EXPECT_EQ(states(), (S{false, true, false, true}));
  // Stop is only a request: until the next tick has ended the run, all four buttons are disabled,
  // so neither a new run nor a second stop can be asked for in between. The tick after it brings
  // Run back and writes END.
  w->Stop();
  EXPECT_EQ(states(), (S{false, false, false, false}));
  Ticks(*w, 1);
  EXPECT_EQ(states(), (S{true, false, false, false}));
  EXPECT_EQ(Messages(*w).back(), "END");
  // A text without the header does nothing.
  Type(*w, "PRINT 1");
  w->Run();
  EXPECT_EQ(states(), (S{true, false, false, false}));
}

TEST_F(MainWindowTest, TheEditorMarksTheLineThatRuns) {
  auto w = Make();
  Type(*w, "10 REM \"VIDIZAV\"\njunk\n20 REM \"WAIT 5\"\n30 REM \"END\"");
  w->Run();
  Ticks(*w, 2);
  // The running line is the editor's row counted from 0, not the program's line number. The header
  // is row 0, the junk row 1 and the WAIT row 2, so a row that is no statement must still be
  // counted. Without a run the value is -1.
  EXPECT_EQ(FindChild<ProgramEditor>(*w, "Editor")->RunningLine(), 2);
  Ticks(*w, 10);
  EXPECT_FALSE(w->simulator().interpreter().running());
  EXPECT_EQ(FindChild<ProgramEditor>(*w, "Editor")->RunningLine(), -1);
}

TEST_F(MainWindowTest, WithoutASoundCardATuneLastsAsLongAtEverySpeed) {
  // The car drives while the tune plays: as far at 1x, where sounds play on
  // the card the window opens (and finds none), as at 4x, where they are
  // counted in ticks.
  qputenv("SDL_AUDIODRIVER", "varnock-no-such-driver");
  double driven[2] = {};
  const RunSpeed speeds[2] = {RunSpeed::kNormal, RunSpeed::kFour};
  for (int i = 0; i < 2; ++i) {
    MainWindowOptions options = Options();
    // With no sound port given, the window has to find its own sound output, which the driver name
    // set above makes impossible.
    options.sound = nullptr;
    MainWindow window(std::move(options));
    window.show();
    Type(window,
         "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FDX\"\n"
         "40 REM \"PLAY 1333538A\"\n50 REM \"STX\"\n60 REM \"END\"");
    window.run_control().SetSpeed(speeds[i]);
    window.Run();
    // The limit keeps a tune that never ends from hanging the test; the check after the loop tells
    // a finished run from one that ran out of frames.
    for (int frame = 0; frame < 3000; ++frame) {
      if (!window.simulator().interpreter().running()) break;
      Frame(window);
    }
    EXPECT_FALSE(window.simulator().interpreter().running());
    // The car drives towards negative z, so the sign is turned to give a distance.
    driven[i] =
        -window.simulator().world().BodyPose(CarPart::kCarBody).position.z;
  }
  qunsetenv("SDL_AUDIODRIVER");
  // Without this lower bound two cars that never moved would agree and pass the comparison that
  // follows.
  EXPECT_GT(driven[0], 1.0);
  EXPECT_NEAR(driven[0], driven[1], 0.01);
}

TEST_F(MainWindowTest, WithoutAMicrophoneSpeechOnlyWarns) {
  MainWindowOptions options = Options();
  options.sound = nullptr;
  options.speech = true;
  MainWindow window(std::move(options));
  window.show();
  QElapsedTimer waited;
  waited.start();
  // The message may come through the event loop, so events are handled until a text with "speech"
  // appears, for 3 seconds at most.
  while (waited.elapsed() < 3000 && !MessageText(window).contains("speech")) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(window.simulator().interpreter().reco_code(), 0);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(MainWindowTest, ZoomListSetsTheViewExtent) {
  auto w = Make();
  TopView* view = FindChild<TopView>(*w, "GLSceneViewer1");
  // The expected numbers rest on this width: at 100 % the view spans 20 units, so 688 pixels give
  // 34.4 pixels a unit.
  view->resize(688, 500);
  auto* zoom_list = FindChild<QComboBox>(*w, "CB_Zoom");
  EXPECT_EQ(zoom_list->currentText(), "100 %");
  // Each pair is a list entry and the units the view then spans, 20 divided by the zoom. Entry 0
  // is 50 % (20 / 0.5 = 40), entry 5 is 100 %, entry 8 is 130 % and entry 2 is 70 %.
  const std::pair<int, double> cases[] = {
      {0, 40.0}, {5, 20.0}, {8, 20.0 / 1.3}, {2, 20.0 / 0.7}};
  for (const auto& [item, units] : cases) {
    // Setting the index from code does not emit activated, which Qt keeps for choices by the user,
    // so the signal has to be sent by hand.
    zoom_list->setCurrentIndex(item);
    emit zoom_list->activated(item);  // as a choice by the user
    EXPECT_NEAR(view->UnitsPerPixel() * 688, units, 1e-9) << item;
  }
  // The last case left the zoom at 70 %, so a unit takes 34.4 * 0.7 = 24.08 pixels.
  EXPECT_NEAR(1 / view->UnitsPerPixel(), 34.4 / 1.0 * 0.7, 1e-9);
}

TEST_F(MainWindowTest, PanningFollowsTheRightButtonOnly) {
  auto w = Make();
  TopView* view = FindChild<TopView>(*w, "GLSceneViewer1");
  view->resize(688, 500);
  const double pixel = view->UnitsPerPixel();
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
    QTest::mousePress(view, button, {}, QPoint(100, 100));
    // A move event has no button of its own; the one held down goes in the argument for the
    // pressed buttons, and that is where a drag is recognised.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), QPointF(150, 120),
                     Qt::NoButton, button, {});
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, button, {}, QPoint(150, 120));
    EXPECT_EQ(view->camera(), QPointF(0, 0));
  }
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_TRUE(view->panning());
  QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), QPointF(150, 120),
                   Qt::NoButton, Qt::RightButton, {});
  QApplication::sendEvent(view, &move);
  // Dragging right shows more of the floor's left part.
  EXPECT_NEAR(view->camera().x(), -50 * pixel, 1e-9);
  // The camera moves against the drag on both axes. With 20 units over 688 pixels, a drag of 50
  // right and 20 down moves it by about -1.45 and -0.58 units.
  EXPECT_NEAR(view->camera().y(), -20 * pixel, 1e-9);
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(150, 120));
  EXPECT_FALSE(view->panning());
}

TEST_F(MainWindowTest, MinimisingFreezesTheRun) {
  auto w = Make();
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FD 100\"\n");
  w->Run();
  Ticks(*w, 10);
  const int counter = w->simulator().interpreter().run_state().WaitCounter;
  w->showMinimized();
  QApplication::processEvents();
  if (!w->isMinimized()) GTEST_SKIP() << "this platform cannot minimise";
  // The test's clock moves on during these ten frames as well, yet the wait must not count down.
  Ticks(*w, 10);
  EXPECT_EQ(w->simulator().interpreter().run_state().WaitCounter, counter);
  w->showNormal();
  QApplication::processEvents();
  Ticks(*w, 1);
  // Exactly one less: the ten frames spent minimised are not made up for once the window is back.
  EXPECT_EQ(w->simulator().interpreter().run_state().WaitCounter, counter - 1);
}

TEST_F(MainWindowTest, BadPicturesAndWallFilesShowTheErrorBox) {
  auto w = Make();
  const QString bad_bmp = folder_.filePath("bad.bmp");
  QFile file(bad_bmp);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  dialogs_.open_name = bad_bmp;
  w->ChooseFloorPicture();
  w->ChooseCarPicture();
  // The same unreadable file goes through both picture commands, and each raises its own error
  // box. The wall file below adds the third.
  EXPECT_EQ(dialogs_.errors.size(), 2u);
  const QString bad_wls = folder_.filePath("bad.WLS");
  QFile walls(bad_wls);
  ASSERT_TRUE(walls.open(QIODevice::WriteOnly));
  walls.write("<ZAVAVerev><record>");
  walls.close();
  dialogs_.open_name = bad_wls;
  w->ChooseWallFile();
  EXPECT_EQ(dialogs_.errors.size(), 3u);
  EXPECT_TRUE(w->simulator().world().walls().empty());
  // Other extensions and cancelled dialogs are ignored silently.
  dialogs_.open_name = folder_.filePath("bad.png");
  w->ChooseFloorPicture();
  dialogs_.open_name = "";
  w->ChooseWallFile();
  EXPECT_EQ(dialogs_.errors.size(), 3u);
}

TEST_F(MainWindowTest, WallEditShowsTheWallEditorAndCarPicturesReachBoth) {
  auto w = Make();
  auto* wall_editor = FindChild<QDialog>(*w, "FormWallEditor");
  bool shown_modal = false;
  // The wall editor is modal, so ShowWallEditor returns only once the dialog is closed. The timer
  // must be set before that call; it fires inside it, looks at the dialog and closes it. Without
  // the reject the test would hang.
  QTimer::singleShot(0, [&] {
    shown_modal = wall_editor->isVisible() && wall_editor->isModal();
    wall_editor->reject();
  });
  w->ShowWallEditor();
  EXPECT_TRUE(shown_modal);

  QImage picture(16, 8, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  // The capital letters matter: an extension in upper case has to be accepted as well.
  const QString path = folder_.filePath("car.BMP");
  ASSERT_TRUE(picture.save(path, "BMP"));
  dialogs_.open_name = path;
  w->ChooseCarPicture();
  EXPECT_EQ(FindChild<TopView>(*w, "GLSceneViewer1")->car_picture().size(),
            QSize(16, 8));
  // The wall editor's view has the same object name as the arena's, so it is looked up below the
  // dialog and not below the window.
  EXPECT_EQ(
      FindChild<TopView>(*wall_editor, "GLSceneViewer1")->car_picture().size(),
      QSize(16, 8));
}

TEST_F(MainWindowTest, TheWallEditorWorksOnTheArenasWallFile) {
  auto w = Make();
  auto* wall_editor = w->findChild<WallEditorWindow*>("FormWallEditor");
  // The editor saves over this file further down, so it has to be a copy and not the example
  // itself.
  const QString maze = CopyExample("maze.wls");
  const QString other = folder_.filePath("other.wls");
  dialogs_.open_name = maze;
  w->ChooseWallFile();
  ASSERT_EQ(w->simulator().world().walls().size(), 11u);
  // In the editor: the arena's walls; one more, saved under the arena's
  // file name and then under another.
  std::size_t shown = 0;
  QTimer::singleShot(0, [&] {
    shown = wall_editor->model().walls().size();
    wall_editor->findChild<QPushButton*>("ButtonWallAdd")->click();
    wall_editor->findChild<QPushButton*>("ButtonSave")->click();
    dialogs_.save_name = other;
    // The counts tell the two files apart. The arena's 11 walls and the first added one make 12,
    // saved to maze.wls; this second one makes 13, saved only to other.wls. The arena must
    // therefore end with 12.
    wall_editor->findChild<QPushButton*>("ButtonWallAdd")->click();
    wall_editor->findChild<QPushButton*>("ButtonSaveAs")->click();
    wall_editor->reject();
  });
  w->ShowWallEditor();
  EXPECT_EQ(shown, 11u);
  EXPECT_TRUE(QFile::exists(other));
  // The arena shows its own file as saved, and not the other one.
  EXPECT_EQ(w->simulator().world().walls().size(), 12u);
  EXPECT_EQ(Messages(*w).last(),
            "The walls of maze.wls were saved in the wall editor and are in "
            "the arena as saved.");
  EXPECT_TRUE(Messages(*w).filter("other.wls").isEmpty());
  EXPECT_TRUE(dialogs_.errors.empty());
}

// Frames until the frame clock rests; -1 when it has not after limit.
int FramesUntilRest(MainWindow& w, FrameClock& clock, TestClock& time,
                    int limit) {
  for (int frames = 0; frames < limit; ++frames) {
    // Tested before the frame is drawn, so the result is the number of frames that were needed,
    // and 0 means the clock was resting already.
    if (clock.resting()) return frames;
    time.Frame();
    w.Tick();
  }
  // The last frame of the loop may be the one that brought the rest, so the clock is asked once
  // more before giving up.
  return clock.resting() ? limit : -1;
}

TEST_F(MainWindowTest, IdleTheFrameClockRestsUntilSomethingMayChange) {
  auto w = Make();
  // The fixture does not start this clock, but the window still rests and wakes it as its ticks
  // and commands demand, so its state can be read while the test draws the frames.
  auto* clock = w->findChild<FrameClock*>();
  ASSERT_NE(clock, nullptr);
  // The car put down at start settles, and then nothing changes.
  EXPECT_GE(FramesUntilRest(*w, *clock, clock_, 200), 0);
  // Each way the world may change wakes it: a run, until its car stands
  // still; a command on the arena; input in the window.
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FD 30\"\n");
  w->Run();
  EXPECT_FALSE(clock->resting());
  // The clock must stay awake for the whole drive of more than 30 frames; resting earlier would
  // leave the car standing halfway.
  EXPECT_GT(FramesUntilRest(*w, *clock, clock_, 400), 30);
  EXPECT_FALSE(w->simulator().interpreter().running());
  w->ResetCar();
  EXPECT_FALSE(clock->resting());
  EXPECT_GE(FramesUntilRest(*w, *clock, clock_, 200), 0);
  TopView* view = FindChild<TopView>(*w, "GLSceneViewer1");
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_FALSE(clock->resting());
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(100, 100));
  // Input alone changes nothing in the world, so a single frame is enough to find that out and
  // rest again.
  EXPECT_EQ(FramesUntilRest(*w, *clock, clock_, 200), 1);
  w->Step();
  EXPECT_FALSE(clock->resting());
}

// Reset puts a car left driving back at its start, and it drives on from
// there; a braked car stands as in a new simulator.
TEST_F(MainWindowTest, ResetKeepsTheWheelsThatTurn) {
  auto w = Make();
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n");
  w->Run();
  // FDX leaves the motors on when the program ends, so within these frames the run is over while
  // the car still drives.
  for (int i = 0; i < 50; ++i) {
    clock_.Frame();
    w->Tick();
  }
  ASSERT_FALSE(w->simulator().interpreter().running());
  // Reset makes a new physics world: it is looked up each time.
  const auto world = [&w]() -> const PhysicsWorld& {
    return w->simulator().world();
  };
  const auto car_z = [&world] {
    return world().BodyPose(CarPart::kCarBody).position.z;
  };
  ASSERT_LT(car_z(), -0.5);
  w->ResetCar();
  EXPECT_NEAR(car_z(), 0, 0.01);
  // The motors keep their speed through the reset, which is why the frames below carry the car
  // away from its start again.
  EXPECT_GT(world().motor(0).velocity, 0);
  EXPECT_GT(world().motor(1).velocity, 0);
  for (int i = 0; i < 20; ++i) {
    clock_.Frame();
    w->Tick();
  }
  EXPECT_LT(car_z(), -0.2);
  // Stopped, the wheels are braked: Reset leaves them free.
  w->Run();
  w->Stop();
  // The stop takes effect in a tick, so a few frames must pass before the run can be checked as
  // ended.
  for (int i = 0; i < 3; ++i) {
    clock_.Frame();
    w->Tick();
  }
  ASSERT_FALSE(w->simulator().interpreter().running());
  w->ResetCar();
  EXPECT_EQ(world().motor(0).velocity, 0);
  EXPECT_EQ(world().motor(0).max_force, 0);
}

TEST_F(MainWindowTest, APanelShowsWhatItShowsAtOnceWhileTheClockRests) {
  auto w = Make();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  auto* clock = w->findChild<FrameClock*>();
  // Waits for the rest first, so that no frame is due that could fill the panels in; opening a
  // panel has to set its text by itself.
  ASSERT_GE(FramesUntilRest(*w, *clock, clock_, 200), 0);
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  editor->setFocus();
  const struct {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char* label;
    const char* text;
  } panels[] = {
      {Qt::NoModifier, Qt::Key_F12, "InspectState", "not running"},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_T, "TaskTitle",
       "No task"},
  };
  for (const auto& p : panels) {
    SCOPED_TRACE(p.label);
    // No frame comes in between: the test draws none.
    QTest::keyClick(editor, p.key, p.modifiers);
    EXPECT_EQ(FindChild<QLabel>(*w, p.label)->text(), p.text);
  }
}

TEST_F(MainWindowTest, WhileTheWorldRestsTheSensorsReadTheFloorAsItIs) {
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QString blue = folder_.filePath("blue.bmp");
  ASSERT_TRUE(picture.save(blue, "BMP"));
  auto w = Make();
  // No tick has run, nor will while the car stands at rest.
  EXPECT_EQ(w->simulator().Sensors().GroundColor[1], 0xFFFFFFu);
  dialogs_.open_name = blue;
  w->ChooseFloorPicture();
  // The sensor's colour holds blue in its highest byte and red in its lowest, so pure blue reads
  // 0xFF0000.
  EXPECT_EQ(w->simulator().Sensors().GroundColor[1], 0xFF0000u);
  // Still no tick, so the new colour was read from the floor when asked for and not kept from an
  // earlier step.
  EXPECT_EQ(w->simulator().ticks(), 0);
}

TEST(FrameClockTest, NoTickWhileResting) {
  FrameClock clock;
  int ticks = 0;
  QObject::connect(&clock, &FrameClock::Tick, [&] { ++ticks; });
  clock.Start();
  QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 2000);
  clock.Rest();
  // Ticks counted before the rest are dropped, so that only one arriving during it could fail the
  // check.
  ticks = 0;
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(ticks, 0);
  clock.Wake();
  QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 2000);
  // A key typed anywhere wakes it.
  clock.WakeOnInput();
  clock.Rest();
  // This widget has no tie to the clock, which shows that input is watched for the whole
  // application and not for one window.
  QWidget widget;
  widget.show();
  QTest::keyClick(&widget, Qt::Key_A);
  EXPECT_FALSE(clock.resting());
  clock.Stop();
}

TEST(SleepLengthTest, HalfTheFrameTimePlusFive) {
  // Half the frame time in milliseconds, rounded, plus 5. At 60 frames a second: 500 / 60 = 8.33,
  // rounded to 8, plus 5 is 13. At 25: 20 + 5 = 25.
  EXPECT_EQ(SleepLengthForFrameRate(60), 13);
  EXPECT_EQ(SleepLengthForFrameRate(25), 25);
  // A rate of 0 has no frame time to halve, and -1 is returned instead of a length.
  EXPECT_EQ(SleepLengthForFrameRate(0), -1);
  // 500 / 200 = 2.5 becomes 2, giving 7, while 3.5 below becomes 4, giving 9. Rounding halves up
  // would give 8 here.
  EXPECT_EQ(SleepLengthForFrameRate(200), 7);         // 2.5 rounds to even
  EXPECT_EQ(SleepLengthForFrameRate(1000.0 / 7), 9);  // 3.5 rounds to even
}

TEST(HeadingCaptionTest, RightAlignedInThreeCharacters) {
  EXPECT_EQ(HeadingCaption(0), "  0 degree");
  EXPECT_EQ(HeadingCaption(90), " 90 degree");
  // A full turn is shown as 360 and is not folded back to 0.
  EXPECT_EQ(HeadingCaption(360), "360 degree");
}

}  // namespace
}  // namespace varnock
