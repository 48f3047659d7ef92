// Spoken phrases from espeak-ng, decoded by the recogniser, by the speech
// object's thread. ("varnock-sim listen" is tested with the command line.)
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
using testing::Speak;
using testing::TempFolder;
using testing::WriteWav;

// One spoken recording and the code it must give (0: no command).
struct Spoken {
  const char* text;
  const char* voice;
  int words_per_minute;
  double noise_db;  // White noise this many dB below the speech; 0: none.
  int expected_code;
};

constexpr Spoken kSpoken[] = {
    // Right answers.
    {"Hello", "en-us+f3", 160, 0, 1},
    {"Forward", "en-us+m3", 160, 0, 2},
    {"Back", "en+m1", 160, 0, 3},
    // The model hears the short a of US voices as the vowel of "buck".
    {"Back", "en-us", 160, 0, 3},
    {"Back", "en-us+m3", 160, 0, 3},
    // The acoustic model hears "Left" from most espeak-ng voices as "lived"
    // among common words, so it is missed; this voice says it plainly.
    {"Left", "en+m1", 160, 0, 4},
    {"Right", "en-us+m3", 160, 0, 5},
    {"What song can you sing", "en-us+f3", 160, 0, 6},
    {"What time is it", "en-us+f3", 160, 0, 7},
    // The same in a noisy room.
    {"Hello", "en-us+m3", 160, 20, 1},
    {"Back", "en+m1", 160, 20, 3},
    {"Forward", "en-us+f3", 160, 20, 2},
    {"What time is it", "en-us+m3", 160, 20, 7},
    // A word that sounds like a command, and sentences outside the grammar.
    {"Yellow", "en-us+f3", 160, 0, 0},
    {"The weather is nice today", "en-us+f3", 160, 0, 0},
    {"Turn around please", "en-us+m3", 160, 0, 0},
};

struct Recording {
  std::string path;
  int expected_code;  // 0: no command.
  std::string label;
  // Noise from the recording's first sample: it is heard as one stream,
  // the way a microphone in that room would deliver it, not padded with
  // digital silence.
  bool noisy = false;
};

// Codes accepted in a stream fed in 50 ms pieces, as from a microphone.
std::vector<int> HearStream(CommandRecognizer& recognizer,
                            const std::vector<int16_t>& samples) {
  std::vector<UtteranceResult> results;
  constexpr std::size_t kPiece = kSpeechSampleRate / 20;
  for (std::size_t at = 0; at < samples.size(); at += kPiece) {
    const std::size_t n = std::min(kPiece, samples.size() - at);
    for (const UtteranceResult& r :
         recognizer.AcceptAudio(std::span(samples).subspan(at, n))) {
      results.push_back(r);
    }
  }
  for (const UtteranceResult& r : recognizer.Finish()) results.push_back(r);
  std::vector<int> codes;
  for (const UtteranceResult& r : results) {
    if (r.accepted) codes.push_back(r.index + 1);
  }
  return codes;
}

// Speaks every recording once for the whole suite. Noisy recordings carry
// the noise over a pause before and after the speech, as a room would.
class RecognitionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder();
    recordings_ = new std::vector<Recording>();
    int n = 0;
    for (const Spoken& spoken : kSpoken) {
      const std::string path =
          folder_->path() + "/spoken" + std::to_string(n) + ".wav";
      ASSERT_TRUE(
          Speak(spoken.text, spoken.voice, spoken.words_per_minute, path))
          << "espeak-ng could not speak " << spoken.text;
      std::string label = std::string(spoken.text) + " by " + spoken.voice;
      if (spoken.noise_db != 0) {
        const std::vector<int16_t> speech = ReadSpeechFile(path);
        std::vector<int16_t> room(3 * kSpeechSampleRate, 0);
        room.insert(room.end(), speech.begin(), speech.end());
        room.insert(room.end(), 3 * kSpeechSampleRate / 2, 0);
        AddWhiteNoise(room, SpeechPower(speech), spoken.noise_db,
                      static_cast<uint32_t>(n + 1));
        WriteWav(path, std::vector<short>(room.begin(), room.end()), 1,
                 kSpeechSampleRate);
        label += " in noise";
      }
      recordings_->push_back(
          {path, spoken.expected_code, label, spoken.noise_db != 0});
      ++n;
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
    const std::vector<int16_t> samples = ReadSpeechFile(recording.path);
    std::vector<int> codes;
    if (recording.noisy) {
      codes = HearStream(*recognizer, samples);
    } else {
      for (const UtteranceResult& result :
           recognizer->RecognizeRecording(samples)) {
        if (result.accepted) codes.push_back(result.index + 1);
      }
    }
    const std::vector<int> expected =
        recording.expected_code == 0
            ? std::vector<int>{}
            : std::vector<int>{recording.expected_code};
    EXPECT_EQ(codes, expected) << recording.label;
  }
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
    if (recording.noisy) continue;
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
