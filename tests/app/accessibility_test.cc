// What assistive technology finds in the windows: a name and a description
// for every control of every window, the lamps, colours, checklist and
// banner saying their state in words, and the events that announce the end
// of a run, a goal met or broken and a wall touched.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "sound/speech/speech_commands.h"
#include "windows/arena/indicator_panel.h"
#include "windows/common/color_swatch.h"
#include "windows/common/led_indicator.h"
#include "windows/access/status_line.h"
#include "windows/download/download_window.h"
#include "windows/speech/speech_bar.h"
#include "windows/task/task_session.h"
#include "windows/task_editor/task_editor_window.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {
namespace {

QString Spoken(QWidget* w, QAccessible::Text what) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
  return read == nullptr ? QString() : read->text(what);
}

QString Name(QWidget* w) { return Spoken(w, QAccessible::Name); }

// A control: something the pupil uses (Tab or a click reaches it) or reads
// a state from, not hidden for now. Parts of a control (a spin box's
// field, a combo box's list, which pops up, a tab widget's bar, whose tabs
// Qt names by their texts and tool tips but whose own description it never
// reads) and scroll bars speak through the control.
bool IsControl(QWidget* w) {
  if (w->isHidden() || w->window()->windowType() == Qt::Popup) return false;
  if (qobject_cast<QScrollBar*>(w) != nullptr) return false;
  if (qobject_cast<QTabBar*>(w) != nullptr &&
      qobject_cast<QTabWidget*>(w->parentWidget()) != nullptr) {
    return false;
  }
  for (QWidget* up = w->parentWidget(); up != nullptr && up != w->window();
       up = up->parentWidget()) {
    if (qobject_cast<QAbstractSpinBox*>(up) != nullptr ||
        qobject_cast<QComboBox*>(up) != nullptr) {
      return false;
    }
  }
  return w->focusPolicy() != Qt::NoFocus ||
         qobject_cast<QAbstractButton*>(w) != nullptr ||
         qobject_cast<LedIndicator*>(w) != nullptr ||
         qobject_cast<ColorSwatch*>(w) != nullptr ||
         qobject_cast<QProgressBar*>(w) != nullptr ||
         qobject_cast<StatusLine*>(w) != nullptr;
}

// The controls of window, and of the windows it owns, without a name or a
// description ("ButtonRUN: description").
std::vector<std::string> Unnamed(QWidget* window) {
  std::vector<std::string> missing;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!IsControl(w)) continue;
    const QString who = w->objectName().isEmpty()
                            ? QString(w->metaObject()->className())
                            : w->objectName();
    if (Name(w).trimmed().isEmpty()) {
      missing.push_back(who.toStdString() + ": name");
    }
    if (Spoken(w, QAccessible::Description).trimmed().isEmpty()) {
      missing.push_back(who.toStdString() + ": description");
    }
  }
  return missing;
}

// A lesson of one task in a square room: a band to keep off, a box to
// drive into on the way, and the room's north wall beyond.
constexpr const char* kLesson = R"(title = "Announced"
[[task]]
id = "drive"
title = "Through to the wall"
walls = "square.wls"
ticks = 3000
[[task.zone]]
name = "band"
rect = [-1, -3, 1, -2]
[[task.zone]]
name = "box"
rect = [-3, -8, 3, -5]
[[task.goal]]
kind = "avoid"
zone = "band"
text = "Keep off the band"
[[task.goal]]
kind = "reach"
zone = "box"
when = "ever"
text = "Pass through the box"
[[task.goal]]
kind = "heading"
heading = 90
text = "Face right at the end"
)";

class AccessibilityTest : public MainWindowTest {
 protected:
  QString WriteLesson() {
    CopyExample("square.wls");
    const QString path = folder_.filePath("lesson.toml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLesson);
    return path;
  }
  // A window with the lesson open.
  std::unique_ptr<MainWindow> OpenLesson() {
    MainWindowOptions options = Options();
    options.examples_folder = VARNOCK_EXAMPLES_DIR;
    auto window = Make(std::move(options));
    EXPECT_TRUE(window->OpenTask(WriteLesson()));
    return window;
  }
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameAndADescription) {
  auto window = OpenLesson();
  MainWindow& w = *window;
  // Every part shown: a task with its checklist and banner, the inspector,
  // the Problems list's rows, the help.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 30\"\n30 REM \"GOTO 99\"\n");
  w.Run();
  RunToVerdict(w);
  FindChild<QAction>(w, "ActionInspect")->trigger();
  FindChild<QAction>(w, "ActionHelpLanguage")->trigger();
  EXPECT_EQ(Unnamed(&w), std::vector<std::string>{});

  WallEditorOptions wall_options;
  wall_options.dialogs = &dialogs_;
  wall_options.program_folder = folder_.path();
  WallEditorWindow wall_editor(nullptr, wall_options);
  wall_editor.OpenWallFile(folder_.filePath("square.wls"));
  wall_editor.show();
  EXPECT_EQ(Unnamed(&wall_editor), std::vector<std::string>{});

  TaskEditorOptions editor_options;
  editor_options.dialogs = &dialogs_;
  TaskEditorWindow task_editor(editor_options);
  ASSERT_TRUE(task_editor.OpenLesson(folder_.filePath("lesson.toml")));
  task_editor.show();
  EXPECT_EQ(Unnamed(&task_editor), std::vector<std::string>{});

  DownloadWindow download;
  download.show();
  EXPECT_EQ(Unnamed(&download), std::vector<std::string>{});

  SpeechOptions speech_options;
  speech_options.use_microphone = false;
  SpeechCommands speech(std::move(speech_options));
  SpeechBar bar(&speech, {{"usb-mic", "USB headset", true}});
  EXPECT_EQ(Unnamed(&bar), std::vector<std::string>{});
}

TEST(IndicatorWordsTest, LampsAndColoursSayTheirState) {
  IndicatorPanel panel;
  const auto name = [&](const char* object) {
    return Name(FindChild<QWidget>(panel, object));
  };
  EXPECT_EQ(name("JvLEDZA_F"), "Front bumper: free");
  EXPECT_EQ(name("JvLEDDM_L"), "Left ground sensor: dark floor");
  EXPECT_EQ(name("JvLED0"), "LED0: dark");
  SensorState sensors;
  sensors.WallFront = true;
  sensors.GroundBright[0] = true;
  sensors.GroundColor[2] = 0x0000FF;  // red, as COLORREF
  sensors.ColorCode[2] = 14;
  panel.ShowSensors(sensors);
  panel.ShowLeds({true, false, false});
  EXPECT_EQ(name("JvLEDZA_F"), "Front bumper: touching a wall");
  EXPECT_EQ(name("JvLEDZA_L"), "Left bumper: free");
  EXPECT_EQ(name("JvLEDDM_L"), "Left ground sensor: bright floor");
  EXPECT_EQ(name("ShapeDM_R"), "Right ground sensor colour: code 14 (#ff0000)");
  EXPECT_EQ(name("JvLED0"), "LED0: lit");
  EXPECT_EQ(name("JvLED1"), "LED1: dark");
  EXPECT_EQ(FindChild<StatusLine>(panel, "StatusLine")->text(),
            "The front bumper touches a wall.");
}

TEST_F(AccessibilityTest, ARunsGoalsWallAndEndAreAnnouncedAndTheRowsSayWhy) {
  auto window = OpenLesson();
  MainWindow& w = *window;
  // Up through the band and the box until the front bumper meets the wall.
  Type(w,
       "10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n30 REM \"IF JK1 THEN 30\"\n"
       "40 REM \"STX\"\n50 REM \"END\"\n");
  // What the status line gave assistive technology, as its name, in turn.
  // (Qt tells of the events only while a screen reader listens, so the
  // test hears the line itself.)
  auto* status = FindChild<StatusLine>(w, "StatusLine");
  std::vector<std::string> announced;
  QObject::connect(status, &StatusLine::Announced, status,
                   [&](const QString& words) {
                     EXPECT_EQ(Name(status), words);
                     announced.push_back(words.toStdString());
                   });
  w.Run();
  RunToVerdict(w);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  ASSERT_EQ(announced.size(), 5u) << testing::PrintToString(announced);
  EXPECT_EQ(announced[0], "Goal broken: Keep off the band");
  EXPECT_EQ(announced[1], "Goal met: Pass through the box");
  EXPECT_EQ(announced[2], "The front bumper touches a wall.");
  EXPECT_EQ(announced[3], "The run has ended.");
  EXPECT_EQ(announced[4].rfind("Not yet", 0), 0u) << announced[4];
  // The banner and the rows read as they show.
  EXPECT_EQ(Name(FindChild<QWidget>(w, "TaskBanner")).toStdString(),
            announced[4]);
  EXPECT_TRUE(Name(FindChild<QWidget>(w, "TaskGoal0"))
                  .startsWith("Broken: Keep off the band — "));
  EXPECT_TRUE(Name(FindChild<QWidget>(w, "TaskGoal1"))
                  .startsWith("Met: Pass through the box"));
  EXPECT_TRUE(Name(FindChild<QWidget>(w, "TaskGoal2"))
                  .startsWith("Broken: Face right at the end — "));
}

}  // namespace
}  // namespace varnock
