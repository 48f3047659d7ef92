/*
 * Tests the download window by pressing its real buttons against a simulated robot on a pseudo
 * terminal. A test chooses and opens the port, sets the program text and starts the download, then
 * processes events until the window reports the end through its message function. The reported
 * text, the state of the buttons and the image the robot received are then compared with what is
 * expected. The last tests cover the helpers without a window: the choice and naming of ports, the
 * wording of failures and the bytes made from the program text.
 */
#include "windows/download/download_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <vector>

#include "../download/simulated_robot.h"
#include "download/download_image.h"
#include "find_child.h"
#include "interpreter/program_text.h"
#include "windows/download/download_messages.h"
#include "windows/download/port_choices.h"
#include "windows/common/settings.h"

namespace varnock {
namespace {

using robot_sim::RobotScript;
using robot_sim::SimulatedRobot;

// A byte time-out that a robot thread starved by a busy machine still meets.
constexpr TransferTimings kPatientTimings{.byte_timeout =
                                              std::chrono::milliseconds(2000)};
using testing::HasSubstr;

// Processes events until done() holds; false when 10 s pass first.
bool WaitFor(const std::function<bool()>& done) {
  // The condition is tested before the deadline, so one that already holds succeeds without
  // processing events. Events must run here because the test itself occupies the window's thread.
  QDeadlineTimer deadline(10000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A robot that never answers: enough for tests that only open the port, and the way to make a
// transfer time out.
RobotScript Silent() {
  RobotScript script;
  script.silent = true;
  return script;
}

// 16-byte image: one record for "FD 50".
const QString kProgram = "VIDIZAV\r\n10 REM \"FD 50\"\r\n";

// Messages are collected in messages_ instead of being shown in a box, so a test can read them in
// order and no box is left waiting for a click.
class DownloadWindowTest : public testing::Test {
 protected:
  DownloadWindowTest() {
    form_.SetMessageFunction(
        [this](const DownloadMessage& m) { messages_.push_back(m); });
  }

  // The controls, by object name.
  QComboBox* PortList() { return FindChild<QComboBox>(form_, "ComboBox1"); }
  QPushButton* Button(const char* name) {
    return FindChild<QPushButton>(form_, name);
  }
  QPlainTextEdit* ProgramText() {
    return FindChild<QPlainTextEdit>(form_, "Memo2");
  }
  QProgressBar* Progress() {
    return FindChild<QProgressBar>(form_, "ProgressBar1");
  }

  // Expects messages_ to be empty beforehand, since any entry counts as a failure to open. The
  // assertion leaves only this helper, not the calling test. The index in the failure text is
  // evaluated only when there is a message.
  void OpenPort(const std::string& device) {
    PortList()->setCurrentText(QString::fromStdString(device));
    Button("Button1")->click();
    ASSERT_TRUE(messages_.empty()) << messages_[0].text.toStdString();
  }

  bool WaitForMessage() {
    return WaitFor([this] { return !messages_.empty(); });
  }

  DownloadWindow form_;
  std::vector<DownloadMessage> messages_;
};

TEST_F(DownloadWindowTest, StartsWithThePortClosed) {
  EXPECT_EQ(form_.windowTitle(), "VIDIZAV Download");
  EXPECT_EQ(form_.size(), QSize(569, 343));
  EXPECT_EQ(FindChild<QLabel>(form_, "Label1")->text(), "COM:");
  EXPECT_EQ(Button("Button1")->text(), "Open");
  EXPECT_EQ(Button("Button2")->text(), "Close");
  EXPECT_EQ(Button("Button6")->text(), "Download");
  EXPECT_EQ(Button("Button5")->text(), "Exit");
  EXPECT_TRUE(Button("Button1")->isEnabled());
  EXPECT_FALSE(Button("Button2")->isEnabled());
  EXPECT_TRUE(Button("Button6")->isEnabled());
  EXPECT_TRUE(PortList()->isEditable());
  // The ports are asked for when the window shows.
  form_.show();
  EXPECT_EQ(PortList()->findText("COM1"), -1);
  // On a machine without serial ports the list may be empty, and the loop then checks nothing.
  for (int i = 0; i < PortList()->count(); ++i) {
    EXPECT_THAT(PortList()->itemText(i).toStdString(),
                testing::ContainsRegex("^/dev/tty(S|USB|ACM)"));
  }
  EXPECT_EQ(ProgramText()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_FALSE(ProgramText()->isReadOnly());
  EXPECT_TRUE(Progress()->isHidden());
}

TEST_F(DownloadWindowTest, OpenAndCloseSwapTheButtonsAndSurviveExit) {
  SimulatedRobot robot(Silent());
  form_.show();
  OpenPort(robot.device_path());
  EXPECT_FALSE(Button("Button1")->isEnabled());
  EXPECT_TRUE(Button("Button2")->isEnabled());

  // Exit hides the window but does not close the port: when the window is shown again, Close is
  // still enabled. The result 1 is QDialog's Accepted.
  Button("Button5")->click();
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.result(), 1);
  form_.show();
  EXPECT_TRUE(Button("Button2")->isEnabled());

  Button("Button2")->click();
  EXPECT_TRUE(Button("Button1")->isEnabled());
  EXPECT_FALSE(Button("Button2")->isEnabled());
}

TEST_F(DownloadWindowTest, UnopenablePortShowsAnErrorAndLeavesTheButtons) {
  SimulatedRobot robot(Silent());
  // The queue is declared before the port that refers to it, so it outlives the port. Holding the
  // robot's device open here makes the third case below fail, though the device itself is good.
  ReceiveQueue holder_queue;
  SerialPort holder(holder_queue);
  holder.Open(robot.device_path());

  for (const std::string& device :
       {std::string("/dev/no-such-port"), std::string("/dev/null"),
        robot.device_path()}) {
    SCOPED_TRACE(device);
    // Cleared for each device, so that exactly one message, the one for this device, is expected.
    messages_.clear();
    PortList()->setCurrentText(QString::fromStdString(device));
    Button("Button1")->click();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].kind, DownloadMessage::Kind::kError);
    EXPECT_THAT(messages_[0].text.toStdString(), HasSubstr("cannot open"));
    EXPECT_TRUE(Button("Button1")->isEnabled());
    EXPECT_FALSE(Button("Button2")->isEnabled());
  }
}

TEST_F(DownloadWindowTest, DownloadWithEmptyTextDoesNothing) {
  Button("Button6")->click();
  EXPECT_FALSE(form_.transferring());
  EXPECT_TRUE(Button("Button6")->isEnabled());
  // Gives a message that was queued for later the chance to arrive before its absence is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DownloadWindowTest, DownloadWithThePortClosedReportsFailure) {
  form_.SetProgramText(kProgram);
  Button("Button6")->click();
  ASSERT_TRUE(WaitForMessage());
  // A failed transfer is reported as information, unlike a failed opening, which is an error. The
  // reason travels apart from the text, in detail.
  EXPECT_EQ(messages_[0].kind, DownloadMessage::Kind::kInformation);
  EXPECT_EQ(messages_[0].text, "16 bytes data send fail");
  EXPECT_EQ(messages_[0].detail, "the port is not open");
  EXPECT_THAT(FindChild<QLabel>(form_, "LabelStatus")->text().toStdString(),
              HasSubstr("the port is not open"));
  EXPECT_TRUE(Button("Button6")->isEnabled());
}

TEST_F(DownloadWindowTest, DownloadSendsTheProgramAndReportsSuccess) {
  SimulatedRobot robot;
  OpenPort(robot.device_path());
  form_.SetTransferTimings(kPatientTimings);
  // Twelve records of 12 bytes: a 147-byte image in three blocks.
  QString text = "VIDIZAV\r\n";
  for (int line = 10; line < 22; ++line) {
    text += QString("%1 REM \"FD 5\"\r\n").arg(line);
  }
  form_.SetProgramText(text);
  const std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(text.toStdString()));
  // Pins the size that the message and the block count below rely on.
  ASSERT_EQ(image.size(), 147u);

  Button("Button6")->click();
  EXPECT_TRUE(form_.transferring());
  EXPECT_FALSE(Button("Button6")->isEnabled());
  // isHidden is used because the window was never shown: isVisible would be false for the bar in
  // either state.
  EXPECT_FALSE(Progress()->isHidden());
  EXPECT_EQ(Progress()->maximum(), 3);
  Button("Button6")->click();  // ignored while the transfer runs

  ASSERT_TRUE(WaitForMessage());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "147 bytes data send success");
  EXPECT_TRUE(messages_[0].detail.isEmpty());
  EXPECT_TRUE(Button("Button6")->isEnabled());
  EXPECT_TRUE(Progress()->isHidden());
  EXPECT_FALSE(form_.transferring());
  // Read only after the end was reported, when the robot has the whole image. A single start frame
  // shows that the second click began no other transfer.
  EXPECT_EQ(robot.record().image, image);
  EXPECT_EQ(robot.record().start_frames, 1);
}

TEST_F(DownloadWindowTest, SendsTheTextAsTyped) {
  SimulatedRobot robot;
  OpenPort(robot.device_path());
  form_.SetTransferTimings(kPatientTimings);
  // A non-breaking space inside the statement must arrive as 0xA0.
  form_.SetProgramText(
      QString::fromUtf8("10 REM \"A\xC2\xA0"
                        "B\"\n20 REM \"C\""));
  Button("Button6")->click();
  ASSERT_TRUE(WaitForMessage());
  // An empty detail means success; a failure would show its reason here.
  EXPECT_EQ(messages_[0].detail, "");
  // The literal is split after \xA0 because B is a hex digit and would otherwise be read as part
  // of the escape. The two bytes C2 A0 of the UTF-8 text become the single byte A0.
  EXPECT_EQ(robot.record().image, EncodeDownloadImage({"10 REM \"A\xA0"
                                                       "B\"",
                                                       "20 REM \"C\""}));
}

TEST_F(DownloadWindowTest, ExitDuringATransferStillReportsItsEnd) {
  SimulatedRobot robot(Silent());
  form_.show();
  OpenPort(robot.device_path());
  form_.SetProgramText(kProgram);
  Button("Button6")->click();
  // Pressed while the transfer still waits for the silent robot: hiding the window must neither
  // cancel the transfer nor swallow its report.
  Button("Button5")->click();
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(form_.transferring());

  ASSERT_TRUE(WaitForMessage());
  EXPECT_EQ(messages_[0].text, "16 bytes data send fail");
  EXPECT_EQ(messages_[0].detail, "GetChar Timeout");
}

TEST_F(DownloadWindowTest, DefaultBoxShowsTheWholeReasonInPlainWords) {
  // Without a message function the window falls back to its own message box.
  form_.SetMessageFunction(nullptr);
  form_.SetProgramText(kProgram);
  Button("Button6")->click();
  QMessageBox* box = nullptr;
  // The box must open without an event loop of its own: one that blocked would keep processEvents
  // from returning, and this condition would not be tested again. The cast gives null for other
  // widgets, so box is good only once true is returned.
  ASSERT_TRUE(WaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      box = qobject_cast<QMessageBox*>(widget);
      if (box != nullptr && box->isVisible()) return true;
    }
    return false;
  }));
  EXPECT_EQ(box->windowTitle(), "VIDIZAV Download");
  EXPECT_EQ(box->text(),
            "16 bytes data send fail\n\nThe port is not open. Choose the "
            "robot's port and press Open first. (the port is not open)");
  // The reason stands in the main text, so nothing is left behind a details button.
  EXPECT_TRUE(box->detailedText().isEmpty());
  box->close();
}

TEST_F(DownloadWindowTest, TheStatusLineExplainsAFailureInFull) {
  SimulatedRobot robot(Silent());
  OpenPort(robot.device_path());
  // No message box is needed to learn the reason: the label carries the result, the explanation
  // and the raw reason in one text, and wraps because that is long.
  form_.SetProgramText(kProgram);
  Button("Button6")->click();
  ASSERT_TRUE(WaitForMessage());
  auto* status = FindChild<QLabel>(form_, "LabelStatus");
  EXPECT_EQ(status->text(),
            "16 bytes data send fail. The robot did not answer in time. Is it "
            "switched on, in download mode, and on this port? (GetChar "
            "Timeout)");
  EXPECT_TRUE(status->wordWrap());
}

TEST(DownloadWindowSettingsTest, TheLastPortOpenedIsChosenNextTime) {
  const QTemporaryDir folder;
  // The settings live in a temporary folder, so the user's own are not touched. The folder is
  // declared first and is removed last.
  Settings settings(folder.filePath("settings.ini"));
  SimulatedRobot robot(Silent());
  {
    // The inner scope destroys this window before the settings are read, so the port must have
    // been stored outside it. The empty message function keeps a failed opening from showing a
    // box.
    DownloadWindow first(nullptr, &settings);
    first.SetMessageFunction([](const DownloadMessage&) {});
    FindChild<QComboBox>(first, "ComboBox1")
        ->setCurrentText(QString::fromStdString(robot.device_path()));
    FindChild<QPushButton>(first, "Button1")->click();
  }
  EXPECT_EQ(settings.serial_port(),
            QString::fromStdString(robot.device_path()));
  // The pseudo terminal is no port the system lists; a listed one is chosen
  // when it was the last.
  const std::vector<PortChoice> choices = {{"/dev/ttyUSB0", "FT232R"},
                                           {"/dev/ttyS0", ""}};
  // The last port is taken when it is listed, otherwise the first choice. A non-empty second
  // argument wins over both, listed or not, and with no choices at all the last port is given as
  // it is.
  EXPECT_EQ(PortToShow(choices, "", "/dev/ttyS0"), "/dev/ttyS0");
  EXPECT_EQ(PortToShow(choices, "", "/dev/ttyUSB3"), "/dev/ttyUSB0");
  EXPECT_EQ(PortToShow(choices, "/dev/pts/4", "/dev/ttyS0"), "/dev/pts/4");
  EXPECT_EQ(PortToShow({}, "", "/dev/ttyUSB3"), "/dev/ttyUSB3");
}

TEST(PortChoicesTest, DescribedPortsComeFirstWithTheirDescription) {
  std::vector<PortChoice> choices = {{"/dev/ttyS0", ""},
                                     {"/dev/ttyS1", ""},
                                     {"/dev/ttyUSB0", "FT232R USB UART"},
                                     {"/dev/ttyACM0", "Arduino Uno"}};
  // The sorting keeps the given order within each group: ttyUSB0 stays ahead of ttyACM0, which an
  // alphabetical order would turn round.
  OrderPortChoices(choices);
  QStringList texts;
  for (const PortChoice& choice : choices) texts << PortChoiceText(choice);
  EXPECT_EQ(texts, (QStringList{"/dev/ttyUSB0 (FT232R USB UART)",
                                "/dev/ttyACM0 (Arduino Uno)", "/dev/ttyS0",
                                "/dev/ttyS1"}));
  // Reverses PortChoiceText: the description is dropped and spaces around the device are trimmed,
  // so a listed entry and a typed name both give a device that can be opened.
  EXPECT_EQ(DeviceOfPortText(" /dev/ttyUSB0 (FT232R USB UART)"),
            "/dev/ttyUSB0");
  EXPECT_EQ(DeviceOfPortText("/dev/ttyS1 "), "/dev/ttyS1");
}

TEST(ExplainDownloadFailureTest, PlainWordsFirstThenTheReason) {
  const struct {
    const char* reason;
    const char* starts;
  } cases[] = {
      {"GetChar Timeout", "The robot did not answer in time."},
      {"the port is not open", "The port is not open."},
      {"cannot open /dev/ttyUSB0: Permission denied",
       "This user may not use the port."},
      {"cannot open /dev/ttyUSB0: No such file or directory",
       "There is no such port."},
      {"cannot open /dev/null: not a serial port",
       "That is not a serial port."},
      {"cannot open /dev/ttyUSB0: the port is in use",
       "Another program is using the port."},
      {"the robot refused the start command 11 times",
       "The robot kept refusing the data."},
      {"the robot's second answer does not begin AA AA",
       "The robot is not ready to take a program."},
      {"something new", "The download did not work."},
  };
  // Several reasons share the beginning "cannot open" and differ only in how they end, so the
  // ending must decide the wording. A reason that is not known gets the general sentence. The raw
  // reason closes each text in brackets, so no detail is lost.
  for (const auto& c : cases) {
    const QString text = ExplainDownloadFailure(c.reason);
    EXPECT_TRUE(text.startsWith(c.starts)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString(" (%1)").arg(c.reason)))
        << text.toStdString();
  }
}

TEST(ProgramTextBytesTest, Latin1WhenEveryCharacterFitsElseUtf8) {
  EXPECT_EQ(ProgramTextBytes("10 REM \"FD\""), "10 REM \"FD\"");
  EXPECT_EQ(ProgramTextBytes(QString::fromUtf8("\"caf\xC3\xA9\"")),
            "\"caf\xE9\"");
  // One character outside Latin-1 turns the whole text into UTF-8: é alone would fit in one byte,
  // but Ж (D0 96) does not fit, so é is also written as two bytes, C3 A9.
  EXPECT_EQ(ProgramTextBytes(QString::fromUtf8("\xC3\xA9\xD0\x96")),
            "\xC3\xA9\xD0\x96");
}

}  // namespace
}  // namespace varnock
