#include "windows/speech/window_speech.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "interpreter/sound_port.h"
#include "no_messages.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

// A heard command reaches RECO, and its clearing a second later too, only
// while the window lets the microphone in (not during a task's run that
// scripts what RECO hears).
TEST(WindowSpeechTest, AHeardCommandReachesRecoOnlyWhileTheWindowLetsIt) {
  for (const bool may_hear : {true, false}) {
    SCOPED_TRACE(may_hear);
    NoMessages messages;
    SilentSoundPort sound;
    Simulator simulator(messages, sound);
    QWidget window;
    SpeechOptions options;
    options.use_microphone = false;
    WindowSpeech speech(
        simulator.interpreter(), [&] { return may_hear; }, &window,
        std::move(options));
    speech.commands().OnRecognition("left");
    ASSERT_NE(speech.commands().RecoCode(), 0);
    EXPECT_EQ(simulator.interpreter().reco_code(),
              may_hear ? speech.commands().RecoCode() : 0);
    simulator.interpreter().set_reco_code(7);
    speech.commands().TimerRecoTimer();
    EXPECT_EQ(simulator.interpreter().reco_code(), may_hear ? 0 : 7);
  }
}

}  // namespace
}  // namespace varnock
