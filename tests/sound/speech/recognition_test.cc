// Spoken phrases from espeak-ng, decoded by the recogniser, by the speech
// object's thread and by "varnock-sim listen".
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <map>

#include "manual_timer.h"
#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"
#include "sound/speech/speech_commands.h"
#include "spoken_samples.h"

namespace varnock {
namespace {

using testing::ManualTimer;
using testing::RunCommand;
using testing::Speak;
using testing::TempFolder;
using testing::WriteWav;

struct Voice {
  const char* name;
  int words_per_minute;
};

constexpr Voice kVoices[] = {
    {"en-us+m3", 130}, {"en-us+m3", 175}, {"en-us+f3", 130}, {"en-us+f3", 175}};

// Sentences outside the grammar, each with the voices it is tried in.
struct Stranger {
  const char* text;
  const char* voice;
};
constexpr Stranger kStrangers[] = {
    {"The weather is nice today", "en-us+m3"},
    {"The weather is nice today", "en-us+f3"},
    {"Turn around please", "en-us+m3"},
    {"Turn around please", "en-us+f3"},
};

struct Recording {
  std::string path;
  int expected_code;  // 0: no command.
  std::string label;
};

// Speaks every recording once for the whole suite.
class RecognitionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder();
    recordings_ = new std::vector<Recording>();
    const std::vector<std::string>& phrases = DefaultPhraseList();
    int n = 0;
    for (const Voice& voice : kVoices) {
      for (std::size_t i = 0; i < phrases.size(); ++i) {
        const std::string path =
            folder_->path() + "/phrase" + std::to_string(n++) + ".wav";
        ASSERT_TRUE(Speak(phrases[i], voice.name, voice.words_per_minute, path))
            << "espeak-ng could not speak " << phrases[i];
        recordings_->push_back({path, static_cast<int>(i) + 1,
                                phrases[i] + " by " + voice.name + " at " +
                                    std::to_string(voice.words_per_minute)});
      }
    }
    for (const Stranger& stranger : kStrangers) {
      const std::string path =
          folder_->path() + "/stranger" + std::to_string(n++) + ".wav";
      ASSERT_TRUE(Speak(stranger.text, stranger.voice, 160, path));
      recordings_->push_back(
          {path, 0, std::string(stranger.text) + " by " + stranger.voice});
    }
    std::vector<short> noise(2 * 22050);
    uint32_t seed = 7;
    for (short& s : noise) {
      seed = seed * 1664525u + 1013904223u;
      s = static_cast<short>(static_cast<int>(seed >> 16) % 12001 - 6000);
    }
    WriteWav(folder_->path() + "/noise.wav", noise, 1, 22050);
    recordings_->push_back({folder_->path() + "/noise.wav", 0, "white noise"});
    WriteWav(folder_->path() + "/silence.wav", std::vector<short>(2 * 22050), 1,
             22050);
    recordings_->push_back({folder_->path() + "/silence.wav", 0, "silence"});
  }

  static void TearDownTestSuite() {
    delete recordings_;
    delete folder_;
  }

  static TempFolder* folder_;
  static std::vector<Recording>* recordings_;
};

TempFolder* RecognitionTest::folder_ = nullptr;
std::vector<Recording>* RecognitionTest::recordings_ = nullptr;

TEST_F(RecognitionTest, RecogniserHearsEachPhraseAndNothingElse) {
  std::string error;
  auto recognizer = CommandRecognizer::Create(DefaultPhraseList(),
                                              ModelPaths::Default(), &error);
  ASSERT_NE(recognizer, nullptr) << error;
  for (const Recording& recording : *recordings_) {
    std::vector<int> codes;
    for (const UtteranceResult& result :
         recognizer->RecognizeRecording(ReadSpeechFile(recording.path))) {
      if (result.accepted) codes.push_back(result.index + 1);
    }
    const std::vector<int> expected =
        recording.expected_code == 0
            ? std::vector<int>{}
            : std::vector<int>{recording.expected_code};
    EXPECT_EQ(codes, expected) << recording.label;
  }
}

TEST_F(RecognitionTest, ListenCommandPrintsPhraseAndCode) {
  for (const Recording& recording : *recordings_) {
    const auto result = RunCommand(std::string(VARNOCK_SIM) + " listen '" +
                                   recording.path + "'");
    if (recording.expected_code == 0) {
      EXPECT_EQ(result.out, "no command\n") << recording.label;
      EXPECT_EQ(result.exit_code, 1) << recording.label;
    } else {
      EXPECT_EQ(result.out, DefaultPhraseList()[recording.expected_code - 1] +
                                "\t" + std::to_string(recording.expected_code) +
                                "\n")
          << recording.label;
      EXPECT_EQ(result.exit_code, 0) << recording.label;
    }
  }
}

TEST_F(RecognitionTest, ListenCommandRejectsBadInput) {
  const std::string missing = folder_->path() + "/missing.wav";
  const auto no_file =
      RunCommand(std::string(VARNOCK_SIM) + " listen '" + missing + "' 2>&1");
  EXPECT_EQ(no_file.exit_code, 2);
  EXPECT_EQ(no_file.out,
            "varnock-sim listen: cannot read " + missing + ": no such file\n");
  const auto no_model =
      RunCommand(std::string(VARNOCK_SIM) + " listen '" +
                 recordings_->front().path + "' --model /nonexistent 2>&1");
  EXPECT_EQ(no_model.exit_code, 2);
  EXPECT_EQ(no_model.out,
            "varnock-sim listen: no speech model at /nonexistent/en-us\n");
}

TEST_F(RecognitionTest, SpeechObjectSetsRecoCodeFromItsThread) {
  auto timer = std::make_unique<ManualTimer>();
  ManualTimer* held = timer.get();
  SpeechOptions options;
  options.use_microphone = false;
  options.timer = std::move(timer);
  SpeechCommands speech(std::move(options));
  QSignalSpy changes(&speech, &SpeechCommands::RecoCodeChanged);
  const std::vector<int16_t> pause(kSpeechSampleRate, 0);
  for (const Recording& recording : *recordings_) {
    std::vector<int16_t> samples = pause;
    const std::vector<int16_t> speech_samples = ReadSpeechFile(recording.path);
    samples.insert(samples.end(), speech_samples.begin(), speech_samples.end());
    samples.insert(samples.end(), pause.begin(), pause.end());
    speech.ListenTo(std::move(samples));
    if (recording.expected_code == 0) continue;
    ASSERT_TRUE(changes.wait(20000)) << recording.label;
    EXPECT_EQ(speech.RecoCode(), recording.expected_code) << recording.label;
    held->Elapse();
    EXPECT_EQ(speech.RecoCode(), 0);
    changes.clear();
  }
  // Whatever the strangers and the noise bring in must not set a code.
  speech.ListenTo(pause);
  EXPECT_FALSE(changes.wait(3000));
  EXPECT_EQ(speech.RecoCode(), 0);
  EXPECT_TRUE(speech.warning().isEmpty()) << speech.warning().toStdString();
}

}  // namespace
}  // namespace varnock
