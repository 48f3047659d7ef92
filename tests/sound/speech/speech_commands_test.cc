/*
 * Drives the speech command object mostly by handing it recognised text directly, then checks the
 * code it holds, the signals it sends and the timer that clears the code. The fixture replaces the
 * timer with a manual one and turns the microphone off, so those tests depend on neither real time
 * nor sound hardware. The later tests use real audio inputs and the default set-up, and are
 * written to pass with or without a microphone. Signals are recorded by QSignalSpy, which must be
 * attached before the event it is to count.
 */
#include "sound/speech/speech_commands.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "manual_timer.h"

namespace varnock {
namespace {

using testing::ManualTimer;

// SpeechCommands without microphone or model, its timer in the test's hand.
class SpeechCommandsTest : public ::testing::Test {
 protected:
  SpeechCommandsTest() {
    auto timer = std::make_unique<ManualTimer>();
    // The plain pointer is taken before the timer is moved into the options, since the local
    // unique_ptr is empty afterwards.
    timer_ = timer.get();
    SpeechOptions options;
    // The folder is meant not to exist, so no recogniser loads and codes come only from the text
    // that tests pass in.
    options.model = ModelPaths::InFolder("/nonexistent/speech-model");
    options.use_microphone = false;
    options.timer = std::move(timer);
    speech_ = std::make_unique<SpeechCommands>(std::move(options));
  }

  // Not owned here: ownership went along with the options.
  ManualTimer* timer_;
  std::unique_ptr<SpeechCommands> speech_;
};

TEST_F(SpeechCommandsTest, StartsWithSevenPhrasesAndCodeZero) {
  const std::vector<std::string> expected = {
      "Hello",          "Forward", "Back",
      "Left",           "Right",   "What song can you sing",
      "What time is it"};
  EXPECT_EQ(speech_->PhraseList(), expected);
  EXPECT_EQ(speech_->RecoCode(), 0);
  EXPECT_FALSE(timer_->IsActive());
}

struct LookupCase {
  const char* text;
  int16_t code;
};

TEST_F(SpeechCommandsTest, LooksUpTextIgnoringCase) {
  const LookupCase cases[] = {
      {"Hello", 1},
      {"forward", 2},
      {"BACK", 3},
      {"lEfT", 4},
      {"Right", 5},
      {"what SONG can you sing", 6},
      {"WHAT TIME IS IT", 7},
  };
  for (const LookupCase& c : cases) {
    // Runs the timeout handler by hand between phrases, since nothing makes the manual timer
    // elapse in this loop.
    speech_->TimerRecoTimer();
    speech_->OnRecognition(QString::fromUtf8(c.text));
    EXPECT_EQ(speech_->RecoCode(), c.code) << c.text;
  }
}

TEST_F(SpeechCommandsTest, HeardPhraseIsReportedWithItsTextAndCode) {
  QSignalSpy heard(speech_.get(), &SpeechCommands::PhraseHeard);
  speech_->OnRecognition("lEfT");
  speech_->OnRecognition("Yellow");
  speech_->OnRecognition("what time is it");
  // "Yellow" is no phrase and adds no signal, so two remain. The reported text is the spelling in
  // the phrase list, not the one heard: "lEfT" arrives as "Left".
  ASSERT_EQ(heard.count(), 2);
  EXPECT_EQ(heard[0][0].toString(), "Left");
  EXPECT_EQ(heard[0][1].value<int16_t>(), 4);
  EXPECT_EQ(heard[1][0].toString(), "What time is it");
  EXPECT_EQ(heard[1][1].value<int16_t>(), 7);
}

TEST_F(SpeechCommandsTest, UnknownTextChangesNothing) {
  QSignalSpy changes(speech_.get(), &SpeechCommands::RecoCodeChanged);
  // Near misses: a phrase with more words, a part of one, and one with a leading space. The whole
  // text has to match, and spaces are not trimmed.
  for (const char* text : {"", "Hello there", "Hell", "what time", " Hello"}) {
    speech_->OnRecognition(QString::fromUtf8(text));
    EXPECT_EQ(speech_->RecoCode(), 0) << text;
  }
  EXPECT_FALSE(timer_->IsActive());
  speech_->OnRecognition("Left");
  // "Go left" contains a phrase but is none itself, so the code 4 from "Left" stays and no second
  // change is signalled.
  speech_->OnRecognition("Go left");
  EXPECT_EQ(speech_->RecoCode(), 4);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(SpeechCommandsTest, TimerClearsTheCodeOnce) {
  QSignalSpy changes(speech_.get(), &SpeechCommands::RecoCodeChanged);
  speech_->OnRecognition("What time is it");
  EXPECT_EQ(speech_->RecoCode(), 7);
  EXPECT_TRUE(timer_->IsActive());
  timer_->Elapse();
  EXPECT_EQ(speech_->RecoCode(), 0);
  EXPECT_FALSE(timer_->IsActive());
  // One signal for setting the code and one for clearing it, in that order.
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes[0][0].value<int16_t>(), 7);
  EXPECT_EQ(changes[1][0].value<int16_t>(), 0);
}

TEST_F(SpeechCommandsTest, SecondPhraseReplacesCodeWithoutRestartingTimer) {
  speech_->OnRecognition("Hello");
  speech_->OnRecognition("Left");
  EXPECT_EQ(speech_->RecoCode(), 4);
  // The second phrase must not start the timer again; otherwise steady talking could put off the
  // clearing without end.
  EXPECT_EQ(timer_->starts(), 1);
  // The one timeout, a second after "Hello", clears the later code too.
  timer_->Elapse();
  EXPECT_EQ(speech_->RecoCode(), 0);
  speech_->OnRecognition("Back");
  EXPECT_EQ(speech_->RecoCode(), 3);
  EXPECT_EQ(timer_->starts(), 2);
}

TEST_F(SpeechCommandsTest, MissingModelGivesOneLineWarning) {
  QSignalSpy warnings(speech_.get(), &SpeechCommands::WarningChanged);
  // The warning may already be set. Waiting then would run into the timeout, as the spy counts
  // only signals sent after it was attached.
  if (speech_->warning().isEmpty()) {
    ASSERT_TRUE(warnings.wait(10000));
  }
  const QString warning = speech_->warning();
  EXPECT_TRUE(warning.startsWith("speech commands off: "))
      << warning.toStdString();
  EXPECT_FALSE(warning.contains('\n'));
  // Audio without a recogniser is dropped, and the code stays 0.
  speech_->ListenTo(std::vector<int16_t>(16000, 1000));
  // Lets events already queued for this thread run, so that a late change of the code would show
  // in the next check.
  QCoreApplication::processEvents();
  EXPECT_EQ(speech_->RecoCode(), 0);
}

TEST(QtRecoTimerTest, StartsAndStopsWithoutFiring) {
  QtRecoTimer timer(SpeechCommands::kTimerRecoMs);
  int fired = 0;
  timer.set_on_timeout([&] { ++fired; });
  EXPECT_FALSE(timer.IsActive());
  timer.Start();
  EXPECT_TRUE(timer.IsActive());
  timer.Stop();
  EXPECT_FALSE(timer.IsActive());
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace varnock

namespace varnock {
namespace {

TEST(SpeechCommandsInputsTest, InputsHaveDistinctIdsAndTheDefaultFirst) {
  const std::vector<AudioInput> inputs = SpeechCommands::AudioInputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_FALSE(inputs[i].id.isEmpty());
    // The default input may stand only in first place. An empty list passes, as on a machine
    // without a microphone.
    EXPECT_TRUE(i == 0 || !inputs[i].is_default) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(inputs[i].id, inputs[j].id);
  }
}

// Choosing a microphone on a machine that has none (as CI): the missing
// microphone is reported once, however often one is chosen.
TEST(SpeechCommandsInputsTest, NoMicrophoneIsReportedOnce) {
  if (!SpeechCommands::AudioInputs().empty()) {
    GTEST_SKIP() << "this machine has a microphone";
  }
  SpeechOptions options;
  options.microphone_id = "no-such-input";
  SpeechCommands speech(std::move(options));
  QSignalSpy missing(&speech, &SpeechCommands::MicrophoneMissing);
  // The first report has to arrive before other inputs are chosen, so that a later one would be a
  // repeat.
  ASSERT_TRUE(missing.wait(20000));
  speech.UseMicrophone("another-missing-input");
  speech.UseMicrophone({});
  // Here the timeout is the success: two seconds pass without another report.
  EXPECT_FALSE(missing.wait(2000));
  EXPECT_EQ(missing.count(), 1);
  EXPECT_EQ(speech.warning(), "speech commands off: no microphone");
  EXPECT_EQ(speech.RecoCode(), 0);
}

// With the simulator's own set-up: a machine without a microphone (as CI)
// gets the one-line warning; one with a microphone gets none. Either way
// the code stays 0 and the object goes away cleanly.
TEST(SpeechCommandsMicrophoneTest, DefaultSetUpNeverBlocksOrCrashes) {
  auto speech = std::make_unique<SpeechCommands>();
  QSignalSpy ready(speech.get(), &SpeechCommands::RecognizerReady);
  QSignalSpy warnings(speech.get(), &SpeechCommands::WarningChanged);
  // wait() sees only new signals, so one already recorded is checked first.
  ASSERT_TRUE(ready.count() > 0 || ready.wait(20000));
  // The microphone is opened right after the model is ready.
  if (warnings.count() == 0) warnings.wait(2000);
  const QString warning = speech->warning();
  if (!warning.isEmpty()) {
    EXPECT_TRUE(warning.startsWith("speech commands off: "))
        << warning.toStdString();
    EXPECT_FALSE(warning.contains('\n'));
  }
  EXPECT_EQ(speech->RecoCode(), 0);
  // Destroyed explicitly, so that the shutdown happens within the test.
  speech.reset();
}

}  // namespace
}  // namespace varnock
