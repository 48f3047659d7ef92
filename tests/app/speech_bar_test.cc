#include "windows/speech_bar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "find_child.h"

namespace varnock {
namespace {

// A speech object without microphone, and settings in a folder of the
// test's own.
class SpeechBarTest : public testing::Test {
 protected:
  SpeechBarTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       settings_dir_.path());
    QSettings().clear();
    SpeechOptions options;
    options.use_microphone = false;
    speech_ = std::make_unique<SpeechCommands>(std::move(options));
  }

  QTemporaryDir settings_dir_;
  std::unique_ptr<SpeechCommands> speech_;
  const std::vector<AudioInput> inputs_ = {
      {"default-mic", "Built-in microphone", true},
      {"usb-mic", "USB headset", false},
  };
};

TEST_F(SpeechBarTest, HeardPhraseShowsAndGoesAfterItsTime) {
  SpeechBar bar(speech_.get(), inputs_);
  auto* heard = FindChild<QLabel>(bar, "HeardLabel");
  auto* timer = FindChild<QTimer>(bar, "HeardTimer");
  EXPECT_EQ(timer->interval(), SpeechBar::kHeardShownMs);
  speech_->OnRecognition("left");
  EXPECT_EQ(heard->text(), "heard: Left");
  // Longer than the 5 % a coarse timer may move its end by.
  QTest::qWait(300);
  const int left_before = timer->remainingTime();
  // A new phrase starts the time afresh.
  speech_->OnRecognition("What time is it");
  EXPECT_EQ(heard->text(), "heard: What time is it");
  EXPECT_GT(timer->remainingTime(), left_before);
  bar.SetHeardShownMs(50);
  speech_->OnRecognition("Back");
  QTRY_VERIFY_WITH_TIMEOUT(heard->text().isEmpty(), 1000);
  // Text that is no phrase is not shown.
  speech_->OnRecognition("yellow");
  EXPECT_TRUE(heard->text().isEmpty());
}

TEST_F(SpeechBarTest, ChosenMicrophoneIsRememberedAndChosenAgain) {
  EXPECT_TRUE(SpeechBar::SavedMicrophone().isEmpty());
  {
    SpeechBar bar(speech_.get(), inputs_);
    auto* chooser = FindChild<QComboBox>(bar, "MicrophoneChooser");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "Built-in microphone");
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
  }
  EXPECT_EQ(QSettings().value(SpeechBar::kMicrophoneKey).toByteArray(),
            "usb-mic");
  SpeechBar again(speech_.get(), inputs_);
  EXPECT_EQ(FindChild<QComboBox>(again, "MicrophoneChooser")->currentText(),
            "USB headset");
}

TEST_F(SpeechBarTest, NoInputsLeaveTheChooserDisabled) {
  SpeechBar bar(speech_.get(), {});
  auto* chooser = FindChild<QComboBox>(bar, "MicrophoneChooser");
  EXPECT_FALSE(chooser->isEnabled());
  EXPECT_EQ(chooser->currentText(), "none");
}

}  // namespace
}  // namespace varnock
