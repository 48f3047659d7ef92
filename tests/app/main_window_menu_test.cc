// The main window's commands beyond the tool bar: a clean floor and arena,
// the wall file that comes with a program, the title with its modified
// marker, a program named at start that cannot be opened, the settings kept
// for the next window, the recent files and the examples.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QWindow>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "simulation/simulator.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/common/settings.h"
#include "windows/editor/examples_menu.h"
#include "windows/run/run_control.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// Measures what is on the floor: 0 means clean, and a picture or a pen line raises the count. The
// tests compare counts instead of single pixels, so they need not know where the car drew.
int FloorPixelsNotWhite(MainWindow& w) {
  const FloorCanvas& floor = w.simulator().floor().texture();
  int count = 0;
  for (int y = 0; y < kFloorPixels; ++y) {
    for (int x = 0; x < kFloorPixels; ++x) {
      if (floor.Pixel(x, y) != Rgb{255, 255, 255}) ++count;
    }
  }
  return count;
}

QAction* Action(MainWindow& w, const char* name) {
  return FindChild<QAction>(w, name);
}

// The native window's title, in which Qt has already put the modified marker in place of the [*]
// placeholder; windowTitle() would still contain it. windowHandle() is there because Make() shows
// the window first.
QString ShownTitle(MainWindow& w) { return w.windowHandle()->title(); }

TEST_F(MainWindowTest, ClearFloorAndRemoveWallsGiveACleanSlate) {
  // A picture beside the program stays; what the pen drew goes.
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixelColor(10, 10, Qt::blue);
  // The picture must be in the folder before Make(), since the count right after it expects the
  // picture on the floor.
  ASSERT_TRUE(picture.save(folder_.filePath("floor.bmp"), "BMP"));
  auto w = Make();
  // The baseline with the picture's blue pixel, taken before the pen draws. Clearing the floor
  // must come back to this count, not to 0.
  const int picture_pixels = FloorPixelsNotWhite(*w);
  ASSERT_GT(picture_pixels, 0);
  Type(*w,
       "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FD 200\"\n"
       "40 REM \"PU\"\n");
  w->Run();
  Ticks(*w, 250);
  ASSERT_GT(FloorPixelsNotWhite(*w), picture_pixels);
  Action(*w, "ActionClearFloor")->trigger();
  EXPECT_EQ(FloorPixelsNotWhite(*w), picture_pixels);

  dialogs_.open_name = CopyExample("square.wls");
  w->ChooseWallFile();
  ASSERT_EQ(w->simulator().world().walls().size(), 4u);
  Action(*w, "ActionRemoveWalls")->trigger();
  EXPECT_TRUE(w->simulator().world().walls().empty());
  // Both the simulated world and the view must lose the walls; one alone would leave them in sight
  // or in the car's way.
  EXPECT_TRUE(FindChild<TopView>(*w, "GLSceneViewer1")->walls().empty());
  EXPECT_TRUE(dialogs_.errors.empty());
}

// Where the car's body stands on the floor.
std::pair<double, double> CarSpot(MainWindow& w) {
  // x and z lie in the plane of the floor; y, the height, is left out.
  const Pose car = w.simulator().world().BodyPose(CarPart::kCarBody);
  return {car.position.x, car.position.z};
}

TEST_F(MainWindowTest, AProgramBringsTheWallFileOfItsName) {
  auto w = Make();
  const auto start = CarSpot(*w);
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FD 200\"\n");
  w->Run();
  Ticks(*w, 250);
  ASSERT_GT(FloorPixelsNotWhite(*w), 0);
  ASSERT_NE(CarSpot(*w), start);
  const QString maze = CopyExample("maze.txt");
  CopyExample("maze.wls");
  ASSERT_TRUE(w->OpenProgramFile(maze));
  EXPECT_EQ(w->simulator().world().walls().size(), 11u);
  // A new arena is a clean start.
  EXPECT_EQ(FloorPixelsNotWhite(*w), 0);
  EXPECT_NEAR(CarSpot(*w).first, start.first, 1e-3);
  EXPECT_NEAR(CarSpot(*w).second, start.second, 1e-3);
  EXPECT_EQ(Messages(*w).last(),
            "The walls of maze.wls are in the arena; the car is back at its "
            "start and the floor is clean.");

  // A program without one leaves the walls, and says so; a broken one says
  // why.
  ASSERT_TRUE(w->OpenProgramFile(CopyExample("hello.txt")));
  EXPECT_EQ(w->simulator().world().walls().size(), 11u);
  EXPECT_EQ(Messages(*w).last(),
            "The walls of maze.wls stay for hello.txt; Remove walls "
            "(Ctrl+Shift+W) takes them out. The car is back at its start and "
            "the floor is clean.");
  QFile broken(folder_.filePath("bad.WLS"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("<ZAVAVerev><record>");
  broken.close();
  QFile::copy(maze, folder_.filePath("bad.txt"));
  ASSERT_TRUE(w->OpenProgramFile(folder_.filePath("bad.txt")));
  EXPECT_TRUE(w->simulator().world().walls().empty());
  EXPECT_TRUE(Messages(*w).last().startsWith(
      "The walls of bad.WLS could not be loaded: "));
  EXPECT_TRUE(dialogs_.errors.empty());
}

// What varnock-sim run prints for a program, without the final state line,
// and where its car stands at the end.
struct HeadlessRun {
  QStringList lines;
  double x = 0;
  double z = 0;
};

HeadlessRun RunHeadless(const QString& program, const QString& walls) {
  QStringList arguments = {"run", program, "--state"};
  if (!walls.isEmpty()) arguments << "--walls" << walls;
  QProcess process;
  process.start(VARNOCK_SIM, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  HeadlessRun run;
  run.lines = QString::fromUtf8(process.readAllStandardOutput())
                  .split('\n', Qt::SkipEmptyParts);
  if (run.lines.isEmpty()) return run;
  const auto state =
      nlohmann::json::parse(run.lines.takeLast().toStdString(), nullptr, false);
  run.x = state.value("x", 0.0);
  run.z = state.value("z", 0.0);
  return run;
}

TEST_F(MainWindowTest, AnExampleRunsAsVarnockSimRunsItEveryTime) {
  const struct {
    const char* program;
    const char* walls;
  } examples[] = {{"draw_square.txt", ""}, {"square.txt", "square.wls"}};
  for (const auto& example : examples) {
    SCOPED_TRACE(example.program);
    const QString program = CopyExample(example.program);
    const QString walls = *example.walls ? CopyExample(example.walls) : "";
    const HeadlessRun expected = RunHeadless(program, walls);
    ASSERT_FALSE(expected.lines.isEmpty());
    auto w = Make();
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      // Opened again after the last run, idle for a while, once reset too:
      // each run starts where a new simulator's does.
      ASSERT_TRUE(w->OpenProgramFile(program));
      Ticks(*w, 150 * run);
      if (run == 2) w->ResetCar();
      w->Run();
      for (int i = 0; i < 20000 && w->simulator().interpreter().running();
           ++i) {
        Frame(*w);
      }
      EXPECT_EQ(Messages(*w).join(" | ").toStdString(),
                expected.lines.join(" | ").toStdString());
      const Vec3 car =
          w->simulator().world().BodyPose(CarPart::kCarBody).position;
      EXPECT_NEAR(car.x, expected.x, 1e-5);
      EXPECT_NEAR(car.z, expected.z, 1e-5);
    }
  }
}

TEST_F(MainWindowTest, TitleNamesTheFileAndMarksUnsavedChanges) {
  auto w = Make();
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0");
  ASSERT_TRUE(w->OpenProgramFile(CopyExample("hello.txt")));
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - hello.txt");
  EXPECT_FALSE(w->isWindowModified());
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  editor->insert("5 ");
  EXPECT_TRUE(w->isWindowModified());
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - hello.txt*");
  // The text already has a file, so this writes without a dialog and the current text becomes the
  // saved one.
  Action(*w, "ActionFileSave")->trigger();
  EXPECT_FALSE(w->isWindowModified());
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - hello.txt");
  // Undo survives the save and leads away from the saved text, so the window counts as modified
  // again.
  editor->undo();
  EXPECT_TRUE(w->isWindowModified());
}

TEST_F(MainWindowTest, AProgramThatCannotBeOpenedAtStartIsExplained) {
  auto w = Make();
  const QString missing = folder_.filePath("missing.txt");
  EXPECT_FALSE(w->OpenProgramFile(missing));
  QFile large(folder_.filePath("large.txt"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  // 17 << 20 is 17,825,792 bytes, one MiB over the limit of 16. resize() sets the length without
  // the test writing the data.
  ASSERT_TRUE(large.resize(17 << 20));
  large.close();
  EXPECT_FALSE(w->OpenProgramFile(large.fileName()));
  // This file does not exist either, yet the message is about its ending: the name is judged
  // before the file is looked for.
  EXPECT_FALSE(w->OpenProgramFile(folder_.filePath("notes.bas")));
  // After the first start's welcome.
  const QStringList messages = Messages(*w).mid(1);
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0],
            QString("Cannot open \"%1\": there is no such file.").arg(missing));
  EXPECT_TRUE(messages[1].contains("holds more than 16 MiB"))
      << messages[1].toStdString();
  EXPECT_TRUE(messages[2].contains("ends in .txt"))
      << messages[2].toStdString();
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, TheNextWindowStartsAsTheLastOneClosed) {
  const QString program = CopyExample("hello.txt");
  QList<int> split;
  {
    auto first = Make();
    // A first start offers the examples to begin with.
    ASSERT_FALSE(Messages(*first).isEmpty());
    EXPECT_TRUE(Messages(*first)[0].startsWith("Welcome!"));
    EXPECT_TRUE(Messages(*first)[0].contains("hello.txt"));
    EXPECT_TRUE(MessageText(*first).contains("Task → the starter course"));
    first->resize(1000, 700);
    auto* splitter = FindChild<QSplitter>(*first, "PanelMain");
    splitter->setSizes({500, 0, 495});
    // The splitter may adjust the sizes asked for, so the ones it settled on are kept for the
    // comparison.
    split = splitter->sizes();
    // The inspector is open when the window closes; the next one starts
    // without it, as the window was before it opened.
    FindChild<QAction>(*first, "ActionInspect")->trigger();
    // Lets the layout take in the opened inspector before the sizes are read.
    QApplication::processEvents();
    ASSERT_GT(splitter->sizes()[1], 200);
    auto* view = FindChild<TopView>(*first, "GLSceneViewer1");
    view->ZoomAround(QPointF(10, 10), 0.8);
    ASSERT_TRUE(first->OpenProgramFile(program));
    // The next window reads its settings from the same file, so the close must be accepted, not
    // held up by a save question.
    ASSERT_TRUE(first->close());
  }
  auto second = Make();
  EXPECT_TRUE(Messages(*second).isEmpty());
  EXPECT_EQ(second->size(), QSize(1000, 700));
  EXPECT_EQ(FindChild<QSplitter>(*second, "PanelMain")->sizes(), split);
  EXPECT_FALSE(FindChild<QWidget>(*second, "Inspector")->isVisible());
  EXPECT_EQ(FindChild<TopView>(*second, "GLSceneViewer1")->zoom_factor(), 0.8);
  EXPECT_EQ(FindChild<QComboBox>(*second, "CB_Zoom")->currentText(), "80 %");
  auto* recent = FindChild<QMenu>(*second, "MenuRecentFiles");
  // The menu is not popped up here, so the signal is sent by hand to have its entries filled in.
  emit recent->aboutToShow();
  ASSERT_FALSE(recent->actions().isEmpty());
  EXPECT_EQ(recent->actions()[0]->text(), "&1 hello.txt");

  // A recent file that has gone is explained and dropped.
  QFile::remove(program);
  recent->actions()[0]->trigger();
  EXPECT_TRUE(Messages(*second).last().contains("there is no such file"));
  // A new Settings object reads the file itself, which shows that the entry is gone there while
  // the window is still open.
  EXPECT_TRUE(
      Settings(folder_.filePath("settings.ini")).recent_files().isEmpty());
}

TEST_F(MainWindowTest, AKeptLayoutThatHidesAPaneIsNotRestored) {
  // Kept splits that give the arena, the editor's column or the editor no
  // room, as a damaged settings file may hold them.
  const auto state = [](Qt::Orientation orientation, QList<int> sizes) {
    QSplitter splitter(orientation);
    for (int i = 0; i < sizes.size(); ++i) splitter.addWidget(new QWidget);
    // Panes that may collapse can be given size 0, which the damaged layouts below need; the
    // splitter is shown at a fixed size first, so the saved state holds real widths.
    splitter.setChildrenCollapsible(true);
    splitter.resize(900, 600);
    splitter.show();
    splitter.setSizes(sizes);
    return splitter.saveState();
  };
  {
    // This scope ends the Settings object before the window opens the same file.
    Settings settings(folder_.filePath("settings.ini"));
    settings.SetSplitterState("main", state(Qt::Horizontal, {0, 0, 895}));
    settings.SetSplitterState("edit", state(Qt::Vertical, {0, 400, 160}));
  }
  auto w = Make();
  QApplication::processEvents();
  EXPECT_GT(FindChild<TopView>(*w, "GLSceneViewer1")->width(), 300);
  EXPECT_GT(FindChild<ProgramEditor>(*w, "Editor")->height(), 150);
}

TEST_F(MainWindowTest, TheProblemsListShowsSeveralRows) {
  auto w = Make();
  auto* list = FindChild<QListWidget>(*w, "ProblemList");
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"GOTO 999\"");
  // The list is filled some time after the text changes, so the check repeats for up to 2 s. It
  // must come first: sizeHintForRow(0) needs a row.
  QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 2000);
  EXPECT_GE(list->viewport()->height(), 4 * list->sizeHintForRow(0));
}

TEST_F(MainWindowTest, AFirstStartTakesMostOfTheScreenAndTheEditorItsHeight) {
  auto w = Make();
  QApplication::processEvents();
  // About four fifths of the screen each way, however narrow the window
  // can be.
  const QRect room = w->screen()->availableGeometry();
  EXPECT_NEAR(w->height(), room.height() * 0.8, 8);
  EXPECT_GE(w->width(), room.width() * 0.8 - 8);
  EXPECT_LE(w->width(),
            std::max(room.width(), w->minimumSizeHint().width() + 8));
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  auto* problems = FindChild<QWidget>(*w, "Problems");
  auto* messages = FindChild<QPlainTextEdit>(*w, "MemoMessage");
  // Without findings the Problems list is its title alone.
  EXPECT_LE(problems->height(),
            FindChild<QLabel>(*w, "ProblemsTitle")->sizeHint().height());
  EXPECT_GT(editor->height(), messages->height());
  // No scroll bar where nothing needs scrolling.
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FD 100\"\n");
  messages->appendPlainText(QString("a long line ").repeated(12));
  QApplication::processEvents();
  EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(editor->verticalScrollBar()->isVisible());
  EXPECT_FALSE(messages->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(messages->verticalScrollBar()->isVisible());
  // And one where something does.
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FD 100\"" + QString(200, ' ') +
               "; far right\n");
  // The editor measures its lines as it draws them.
  QTRY_VERIFY_WITH_TIMEOUT(editor->horizontalScrollBar()->isVisible(), 2000);
}

TEST_F(MainWindowTest, TheEditorShowsWholeProgramLinesAtFirst) {
  auto w = Make();
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  const QString line(45, 'M');
  editor->setText(line);
  const long end =
      editor->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, 0);
  // The x of the line's end within the editor, with the margins counted in. If it lay past the
  // viewport, the line would need sideways scrolling. SCI_POINTXFROMPOSITION leaves its first
  // parameter unused, hence 0ul.
  const long x =
      editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0ul, end);
  EXPECT_LE(x, editor->viewport()->width());
}

TEST_F(MainWindowTest, ExamplesOpenWithTheirArenaAndAreNeverWrittenOver) {
  // The examples of a folder of this test's own.
  QDir(folder_.path()).mkdir("examples");
  for (const char* name : {"maze.txt", "maze.wls", "hello.txt", "slalom.wls"}) {
    // Works on copies, so a save that went wrong would not touch the real examples.
    QFile::copy(QString(VARNOCK_EXAMPLES_DIR) + "/" + name,
                folder_.filePath(QString("examples/") + name));
  }
  MainWindowOptions options = Options();
  options.examples_folder = folder_.filePath("examples");
  // YES to each save question, so a changed text goes on to the save dialog.
  dialogs_.answer = SaveAnswer::kYes;
  auto w = Make(std::move(options));

  auto* examples = FindChild<QMenu>(*w, "MenuExamples");
  emit examples->aboutToShow();
  QStringList entries;
  for (QAction* action : examples->actions()) entries << action->text();
  // maze.wls is paired with its program in entry 1; entry 2 is the heading, so the arenas have the
  // indexes 3 and 4, the latter used below.
  EXPECT_EQ(entries, (QStringList{"hello.txt", "maze.txt with maze.wls",
                                  "Arenas", "maze.wls", "slalom.wls"}));
  examples->actions()[1]->trigger();
  EXPECT_EQ(w->simulator().world().walls().size(), 11u);
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - maze.txt");

  const QString example = folder_.filePath("examples/maze.txt");
  QFile file(example);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  FindChild<ProgramEditor>(*w, "Editor")->insert("; mine\n");
  dialogs_.save_name = folder_.filePath("mine.txt");
  // Save on an example asks for a new name, as Save As does; the one recorded save dialog and the
  // unchanged bytes show it.
  Action(*w, "ActionFileSave")->trigger();
  EXPECT_EQ(dialogs_.save_filters.size(), 1u);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_TRUE(QFile::exists(folder_.filePath("mine.txt")));
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - mine.txt");

  // An example chosen during a run: the save question first, then the run
  // stops before the text is replaced.
  examples->actions()[1]->trigger();
  const Interpreter& interpreter = w->simulator().interpreter();
  w->Run();
  Ticks(*w, 3);
  ASSERT_TRUE(interpreter.running());
  const std::size_t questions = dialogs_.questions.size();
  // Changes the text while the program runs, so that choosing another example brings up the save
  // question.
  FindChild<ProgramEditor>(*w, "Editor")->insert("; changed\n");
  dialogs_.save_name = folder_.filePath("changed.txt");
  examples->actions()[0]->trigger();
  EXPECT_EQ(dialogs_.questions.size(), questions + 1);
  EXPECT_TRUE(QFile::exists(folder_.filePath("changed.txt")));
  EXPECT_FALSE(interpreter.running());
  EXPECT_EQ(FindChild<ProgramEditor>(*w, "Editor")->RunningLine(), -1);
  EXPECT_EQ(ShownTitle(*w), "Varnock Simulation Robot Ver3.0 - hello.txt");

  // An arena alone says what it did.
  examples->actions()[4]->trigger();
  EXPECT_EQ(Messages(*w).last(),
            "The walls of slalom.wls are in the arena; the car is back at its "
            "start and the floor is clean.");
}

// YES to the save question, then Cancel in the save dialog: the action that
// asked is given up, and the text, its undo and the window stay.
TEST_F(MainWindowTest, CancellingTheSaveDialogAfterYesCancelsTheAction) {
  QDir(folder_.path()).mkdir("examples");
  QFile::copy(QString(VARNOCK_EXAMPLES_DIR) + "/hello.txt",
              folder_.filePath("examples/hello.txt"));
  struct Case {
    const char* action;
    std::function<void(MainWindow&)> act;
  };
  // Four ways to lose the text, each of which must be given up when its save is cancelled.
  const Case cases[] = {
      {"New", [](MainWindow& w) { Action(w, "ActionFileNew")->trigger(); }},
      {"Open", [](MainWindow& w) { Action(w, "ActionFileOpen")->trigger(); }},
      {"an example",
       [](MainWindow& w) {
         auto* examples = FindChild<QMenu>(w, "MenuExamples");
         emit examples->aboutToShow();
         examples->actions().value(0)->trigger();
       }},
      {"closing", [](MainWindow& w) { w.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    MainWindowOptions options = Options();
    options.examples_folder = folder_.filePath("examples");
    // Only the question and one save dialog may be asked.
    dialogs_.AnswerOnlyFromQueues();
    dialogs_.answers = {SaveAnswer::kYes};
    // An empty name is how a cancelled file dialog answers.
    dialogs_.save_names = {QString()};
    auto w = Make(std::move(options));
    auto* editor = FindChild<ProgramEditor>(*w, "Editor");
    editor->insert("10 REM \"VIDIZAV\"\n");
    c.act(*w);
    EXPECT_EQ(dialogs_.questions.size(), 1u);
    EXPECT_TRUE(dialogs_.save_names.empty());
    EXPECT_EQ(editor->Text(), "10 REM \"VIDIZAV\"\n");
    EXPECT_TRUE(editor->isModified());
    EXPECT_TRUE(editor->isUndoAvailable());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ShownTitle(*w).contains("hello"));
    // dialogs_ is shared by the cases, so the count must start from 0 again.
    dialogs_.questions.clear();
  }
}

TEST(ExampleFoldersTest, BesideTheProgramInTheSourceTreeAndInstalled) {
  const QStringList installed = ExampleFolderCandidates("/opt/vs/bin");
  EXPECT_EQ(installed, (QStringList{"/opt/vs/bin/examples",
                                    "/opt/vs/share/varnock-sim/examples",
                                    "/usr/share/varnock-sim/examples"}));
  // This test runs from the build tree, so the source tree's come second.
  const QString found = FindExamplesFolder();
  EXPECT_TRUE(QFileInfo(found).isDir());
  // Canonical paths have links and ".." resolved, so two spellings of one folder compare equal.
  EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
            QFileInfo(VARNOCK_EXAMPLES_DIR).canonicalFilePath());
}

TEST(ExampleFoldersTest, WithoutAFolderTheWelcomeNamesNoFiles) {
  // The programs of the folder the simulator was started in are no
  // examples.
  QTemporaryDir here;
  QFile(here.filePath("notes.txt")).open(QIODevice::WriteOnly);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  const QString welcome = ExamplesWelcome({});
  QDir::setCurrent(before);
  EXPECT_TRUE(welcome.isEmpty()) << welcome.toStdString();
}

TEST_F(MainWindowTest, EveryMenuCommandHasAShortcutAndATooltip) {
  auto w = Make();
  int commands = 0;
  QStringList texts;
  for (QMenu* menu :
       FindChild<QMenuBar>(*w, "MainMenu")
           ->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->menu() != nullptr) continue;
      SCOPED_TRACE(action->text().toStdString());
      EXPECT_FALSE(action->shortcut().isEmpty());
      EXPECT_FALSE(action->toolTip().isEmpty());
      texts << action->text();
      ++commands;
    }
  }
  EXPECT_EQ(commands, 40);
  // The menus speak in words; the tool bar keeps its captions ("SavAs").
  EXPECT_TRUE(texts.contains("Save As…"));
  EXPECT_TRUE(texts.contains("Toggle breakpoint"));
  EXPECT_FALSE(texts.contains("SavAs"));
  // One action a key in the whole window, or Qt calls the key ambiguous
  // and runs neither.
  QMap<QKeySequence, QString> owners;
  for (QAction* action : w->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    SCOPED_TRACE(action->shortcut().toString().toStdString());
    EXPECT_FALSE(owners.contains(action->shortcut()))
        << owners.value(action->shortcut()).toStdString() << " and "
        << action->objectName().toStdString();
    owners.insert(action->shortcut(), action->objectName());
  }
  // They reach the window while the editor has the focus.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  editor->setFocus();
  auto* view = FindChild<TopView>(*w, "GLSceneViewer1");
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_LT(view->zoom_factor(), 0.6);
  QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(w->view_camera().following());
  EXPECT_TRUE(editor->IsEmpty());
}

// Qt's complaints while a test presses keys ("Ambiguous shortcut").
std::vector<std::string> g_qt_warnings;
// A plain function with a global list, because qInstallMessageHandler() takes a function pointer
// and a lambda that captures cannot be one.
void KeepQtWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
  g_qt_warnings.push_back(text.toStdString());
}

TEST_F(MainWindowTest, TheRunMenuSharesTheToolBarsCommandsAndKeys) {
  auto w = Make();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"A = A + 1\"\n30 REM \"GOTO 20\"");
  editor->setFocus();
  editor->setCursorPosition(1, 0);
  const Interpreter& interpreter = w->simulator().interpreter();
  auto* speeds = FindChild<QComboBox>(*w, "SpeedList");
  auto* inspector = FindChild<QWidget>(*w, "Inspector");
  g_qt_warnings.clear();
  // Catches Qt's messages during the whole key sequence; the former handler is kept and put back
  // after the loop.
  const QtMessageHandler before = qInstallMessageHandler(KeepQtWarning);
  // Each key, then what it did; the menu entry and the tool bar button of
  // a command are enabled and checked alike.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool()> done;
  } keys[] = {
      {Qt::Key_F9, Qt::NoModifier,
       [&] { return editor->markersAtLine(1) != 0; }},
      {Qt::Key_F4, Qt::NoModifier,
       [&] { return speeds->currentText() == "4×"; }},
      {Qt::Key_F3, Qt::NoModifier,
       [&] { return speeds->currentText() == "1×"; }},
      {Qt::Key_F12, Qt::NoModifier,
       [&] {
         return inspector->isVisible() &&
                Button(*w, "ButtonInspect")->isChecked() &&
                Action(*w, "ActionInspect")->isChecked();
       }},
      {Qt::Key_F5, Qt::NoModifier,
       [&] {
         // The run stops before line 20, at its breakpoint.
         Ticks(*w, 3);
         return interpreter.paused() && editor->RunningLine() == 1 &&
                !Action(*w, "ActionRun")->isEnabled() &&
                Action(*w, "ActionResume")->isEnabled() &&
                Button(*w, "ButtonCONTINUE")->isEnabled();
       }},
      {Qt::Key_F10, Qt::NoModifier,
       [&] {
         Ticks(*w, 3);
         return interpreter.paused() && editor->RunningLine() == 2;
       }},
      {Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier,
       [&] { return editor->markersAtLine(1) == 0; }},
      {Qt::Key_F7, Qt::NoModifier,
       [&] {
         Ticks(*w, 3);
         return interpreter.running() && !interpreter.paused();
       }},
      {Qt::Key_F6, Qt::NoModifier, [&] { return interpreter.paused(); }},
      {Qt::Key_F7, Qt::NoModifier, [&] { return !interpreter.paused(); }},
      {Qt::Key_F5, Qt::ShiftModifier,
       [&] {
         Ticks(*w, 2);
         return !interpreter.running() &&
                Action(*w, "ActionRun")->isEnabled() &&
                !Action(*w, "ActionStop")->isEnabled() &&
                !Button(*w, "ButtonSTOP")->isEnabled();
       }},
      {Qt::Key_F12, Qt::NoModifier,
       [&] {
         return !inspector->isVisible() &&
                !Button(*w, "ButtonInspect")->isChecked();
       }},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
    QTest::keyClick(editor, k.key, k.modifiers);
    EXPECT_TRUE(k.done());
  }
  qInstallMessageHandler(before);
  EXPECT_EQ(g_qt_warnings, std::vector<std::string>{});
  // The speed list of the menu follows the tool bar's.
  QMenu* speed_menu = FindChild<QMenu>(*w, "MenuSpeed");
  speeds->setCurrentIndex(4);
  // setCurrentIndex() alone does not send activated(), which Qt reserves for a choice by the user.
  emit speeds->activated(4);
  ASSERT_EQ(speed_menu->actions().size(), speeds->count());
  EXPECT_TRUE(speed_menu->actions()[4]->isChecked());
  // The other direction: a choice in the menu must reach the tool bar's list and the run control.
  speed_menu->actions()[0]->trigger();
  EXPECT_EQ(speeds->currentText(), "¼×");
  EXPECT_EQ(w->run_control().speed(), RunSpeed::kQuarter);
}

// The actions of a menu and of the menus it opens.
QList<QAction*> ActionsWithin(QMenu* menu) {
  QList<QAction*> actions;
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr) {
      actions << ActionsWithin(action->menu());
    } else if (!action->isSeparator()) {
      actions << action;
    }
  }
  return actions;
}

TEST_F(MainWindowTest, EveryMenuKeyReachesItsCommandWhereverTheFocusIs) {
  auto w = Make();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  // Two lines, which the editor's own Ctrl+T would swap.
  Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"FD 10\"\n");
  const QString text = editor->text();
  // The editor, which has the focus at start, and the message pane, which
  // takes it when clicked.
  QWidget* const focused[] = {editor, FindChild<QWidget>(*w, "MemoMessage")};
  for (QWidget* focus : focused) {
    SCOPED_TRACE(focus->objectName().toStdString());
    focus->setFocus();
    for (QMenu* menu :
         FindChild<QMenuBar>(*w, "MainMenu")
             ->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
      emit menu->aboutToShow();
      int keys = 0;
      for (QAction* action : ActionsWithin(menu)) {
        if (action->shortcut().isEmpty()) continue;
        SCOPED_TRACE(action->objectName().toStdString());
        // Only whether the key reaches the command: nothing is carried out,
        // and a command the run's phase disables is let in.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        const QKeyCombination key = action->shortcut()[0];
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_EQ(editor->text(), text);
        ++keys;
      }
      EXPECT_GT(keys, 0) << menu->objectName().toStdString();
    }
  }
}

TEST_F(MainWindowTest, OpenTaskFileAsksForAFileAfterTheMenuWasRebuilt) {
  MainWindowOptions options = Options();
  options.examples_folder = VARNOCK_EXAMPLES_DIR;
  auto w = Make(std::move(options));
  auto* menu = FindChild<QMenu>(*w, "MenuTask");
  // Opened twice, so its lessons are read and replaced.
  emit menu->aboutToShow();
  emit menu->aboutToShow();
  ASSERT_NE(w->findChild<QMenu*>("MenuLesson_course"), nullptr);
  dialogs_.open_names = {QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml"};
  FindChild<QAction>(*w, "ActionOpenTask")->trigger();
  EXPECT_TRUE(dialogs_.open_names.empty());
  EXPECT_TRUE(w->task_session().is_open());
  // The lessons sit between the file command and the task's commands.
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->objectName();
  }
  EXPECT_EQ(entries.first(), "ActionOpenTask");
  EXPECT_EQ(entries.last(), "ActionCloseTask");
  EXPECT_EQ(entries.count("ActionOpenTask"), 1);
}

}  // namespace
}  // namespace varnock
