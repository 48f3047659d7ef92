/*
 * Checks the speech bar: a recognised phrase is shown for a limited time, the chosen microphone is
 * kept in the settings, and a lack of inputs disables the chooser. Phrases enter through
 * SpeechCommands::OnRecognition and come out in the bar's label, while a fake timer moved by the
 * test stands for real time. The fixture's settings folder is shared by the bars built within one
 * test.
 */
#include "windows/speech/speech_bar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "find_child.h"

namespace varnock {
namespace {

// A timer whose time the test moves.
class FakeTimer : public OneShotTimer {
 public:
  // A second Start replaces both the time left and the call, so at most one call is pending.
  void Start(int ms, std::function<void()> done) override {
    left_ms = ms;
    done_ = std::move(done);
  }
  void Elapse(int ms) {
    if (!done_) return;
    left_ms -= ms;
    if (left_ms > 0) return;
    // The call is taken out before it runs, so it may itself call Start without the new call being
    // wiped. The reset is needed because a moved-from std::function has no specified state.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    done();
  }
  /// Milliseconds until the call; meaningless when none is due.
  int left_ms = 0;

 private:
  std::function<void()> done_;
};

// A speech object without microphone, and settings in a folder of the
// test's own.
class SpeechBarTest : public testing::Test {
 protected:
  SpeechBarTest() {
    // The path applies only to QSettings objects made after this call, so it comes before the
    // first one.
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
  auto owned_timer = std::make_unique<FakeTimer>();
  // Ownership passes to the bar, so the test keeps a reference to move the time.
  FakeTimer& timer = *owned_timer;
  SpeechBar bar(speech_.get(), inputs_, nullptr, std::move(owned_timer));
  auto* heard = FindChild<QLabel>(bar, "HeardLabel");
  speech_->OnRecognition("left");
  EXPECT_EQ(heard->text(), "heard: Left");
  EXPECT_EQ(timer.left_ms, SpeechBar::kHeardShownMs);
  timer.Elapse(300);
  // A new phrase starts the time afresh.
  speech_->OnRecognition("What time is it");
  EXPECT_EQ(heard->text(), "heard: What time is it");
  // One millisecond short of the full time: had the 300 ms before the second phrase counted, the
  // label would be empty by now.
  timer.Elapse(SpeechBar::kHeardShownMs - 1);
  EXPECT_EQ(heard->text(), "heard: What time is it");
  timer.Elapse(1);
  EXPECT_TRUE(heard->text().isEmpty());
  // Text that is no phrase is not shown.
  speech_->OnRecognition("yellow");
  EXPECT_TRUE(heard->text().isEmpty());
}

TEST_F(SpeechBarTest, ChosenMicrophoneIsRememberedAndChosenAgain) {
  EXPECT_TRUE(SpeechBar::SavedMicrophone().isEmpty());
  {
    // The inner scope destroys this bar before the next is built, so the choice can reach the
    // second one only through the settings.
    SpeechBar bar(speech_.get(), inputs_);
    auto* chooser = FindChild<QComboBox>(bar, "MicrophoneChooser");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), "Built-in microphone");
    chooser->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it.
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
