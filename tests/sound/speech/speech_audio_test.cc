#include "sound/speech/speech_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "spoken_samples.h"

namespace varnock {
namespace {

using testing::TempFolder;
using testing::WriteWav;

std::vector<short> Tone(double hz, int rate, int frames, int channels,
                        double right_gain) {
  std::vector<short> samples;
  for (int i = 0; i < frames; ++i) {
    const double v = 10000.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate);
    samples.push_back(static_cast<short>(v));
    if (channels == 2) samples.push_back(static_cast<short>(v * right_gain));
  }
  return samples;
}

int ZeroCrossings(const std::vector<int16_t>& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++count;
  }
  return count;
}

int16_t Peak(const std::vector<int16_t>& samples) {
  int16_t peak = 0;
  // The resampler's filter rings at the edges; look at the middle.
  for (std::size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i) {
    peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(samples[i])));
  }
  return peak;
}

struct FormatCase {
  int rate;
  int channels;
  double right_gain;
  int expected_peak;
};

TEST(SpeechAudioTest, ReadsAnyRateAndChannelsAs16kMono) {
  const FormatCase cases[] = {
      {16000, 1, 0.0, 10000},
      {22050, 1, 0.0, 10000},
      {44100, 2, 1.0, 10000},
      {8000, 2, 0.0, 5000},  // The silent right channel halves the mix.
  };
  TempFolder folder;
  for (const FormatCase& c : cases) {
    const std::string path = folder.path() + "/tone.wav";
    WriteWav(path, Tone(500.0, c.rate, c.rate, c.channels, c.right_gain),
             c.channels, c.rate);
    const std::vector<int16_t> samples = ReadSpeechFile(path);
    SCOPED_TRACE(c.rate);
    EXPECT_NEAR(static_cast<double>(samples.size()), 16000.0, 40.0);
    EXPECT_NEAR(ZeroCrossings(samples), 1000, 6);
    EXPECT_NEAR(Peak(samples), c.expected_peak, c.expected_peak * 0.03);
  }
}

TEST(SpeechAudioTest, StreamingConversionMatchesWholeConversion) {
  std::vector<float> frames(44100);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] =
        static_cast<float>(0.3 * std::sin(0.05 * static_cast<double>(i)));
  }
  const std::vector<int16_t> whole = ToSpeechSamples(frames, 1, 44100);
  SpeechResampler resampler(1, 44100);
  std::vector<int16_t> streamed;
  for (std::size_t at = 0; at < frames.size(); at += 1234) {
    const std::size_t n = std::min<std::size_t>(1234, frames.size() - at);
    auto part = resampler.Convert(std::span(frames).subspan(at, n));
    streamed.insert(streamed.end(), part.begin(), part.end());
  }
  auto tail = resampler.Flush();
  streamed.insert(streamed.end(), tail.begin(), tail.end());
  ASSERT_EQ(streamed.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    ASSERT_NEAR(streamed[i], whole[i], 2) << i;
  }
}

TEST(SpeechAudioTest, BadFilesGiveOneLineErrors) {
  TempFolder folder;
  const std::string text = folder.path() + "/text.wav";
  std::ofstream(text) << "this is not a sound file\n";
  const std::string truncated = folder.path() + "/truncated.wav";
  std::ofstream(truncated, std::ios::binary) << "RIFF\x24\x00\x00\x00WAVEfmt ";
  const std::string empty = folder.path() + "/empty.wav";
  WriteWav(empty, {}, 1, 16000);
  for (const std::string& path : {folder.path() + "/missing.wav", folder.path(),
                                  text, truncated, empty}) {
    try {
      ReadSpeechFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const AudioError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("cannot read " + path + ": ", 0), 0) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

TEST(SpeechAudioTest, UnusableStreamFormatIsRefused) {
  EXPECT_THROW(SpeechResampler(0, 16000), AudioError);
  EXPECT_THROW(SpeechResampler(1, 10), AudioError);
}

}  // namespace
}  // namespace varnock
