/*
 * Checks that sound files and raw samples of differing rates and channel counts come out as 16 kHz
 * mono 16-bit speech samples, and that unusable input ends in an AudioError. Inputs are synthetic:
 * a sine tone written through WriteWav, or WAV bytes assembled in memory so that the header can
 * disagree with the data. The same conversion is entered in several ways, by file, by memory
 * block, as a whole and piece by piece, and the results are compared. Since resampling does not
 * give exact lengths or levels, tests that change the rate allow small tolerances.
 */
#include "sound/speech/speech_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>

#include "spoken_samples.h"

namespace varnock {
namespace {

using testing::TempFolder;
using testing::WriteWav;

// Samples are interleaved, left before right, with an amplitude of 10000 on the left. For mono,
// right_gain has no effect. The casts cut fractions off towards zero.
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

// Zero counts as positive, so a run such as -5, 0, 5 is one crossing and not two. An empty or
// one-sample vector gives 0.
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

// expected_peak is the level after mixing to mono: 10000 on the left and silence on the right
// average to 5000.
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
    // Passing the rate as the frame count makes each tone one second long, so the same length is
    // expected at any input rate. The cases share one path, and each replaces the file of the one
    // before.
    WriteWav(path, Tone(500.0, c.rate, c.rate, c.channels, c.right_gain),
             c.channels, c.rate);
    const std::vector<int16_t> samples = ReadSpeechFile(path);
    SCOPED_TRACE(c.rate);
    EXPECT_NEAR(static_cast<double>(samples.size()), 16000.0, 40.0);
    // A sine crosses zero twice a cycle, so 500 Hz over one second gives about 1000. A wrong rate
    // or unmixed stereo would shift this count even if the length were right.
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
  // 44100 frames make 35 blocks of 1234 and a last one of 910, so block edges fall at uneven
  // places in the wave. The input is mono, so no cut can split a frame.
  for (std::size_t at = 0; at < frames.size(); at += 1234) {
    const std::size_t n = std::min<std::size_t>(1234, frames.size() - at);
    auto part = resampler.Convert(std::span(frames).subspan(at, n));
    streamed.insert(streamed.end(), part.begin(), part.end());
  }
  // The tail has to be added before the lengths are compared, because the whole conversion
  // includes the end of the sound.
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
  // Five kinds of failure: no such file, a folder in place of a file, text, a broken header, and a
  // valid header with no samples.
  for (const std::string& path : {folder.path() + "/missing.wav", folder.path(),
                                  text, truncated, empty}) {
    try {
      ReadSpeechFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const AudioError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the very start, so this is a "starts
      // with" check.
      EXPECT_EQ(message.rfind("cannot read " + path + ": ", 0), 0) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

// The bytes of a WAV file whose header may claim more than it holds:
// format 1 (PCM) or 3 (float), claimed_bytes the size of its data chunk.
std::vector<uint8_t> WavBytes(int format, int channels, int rate, int bits,
                              const std::vector<uint8_t>& data,
                              uint32_t claimed_bytes) {
  std::vector<uint8_t> out;
  // Writes the low byte first, as WAV needs: put(16, 4) gives 10 00 00 00 in hex.
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
  };
  auto text = [&out](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(four[i]));
  };
  text("RIFF");
  // The sum is unsigned and wraps for huge claims: 0xFFFFFFF0 plus 36 is stored as 20.
  put(36 + claimed_bytes, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(static_cast<uint32_t>(format), 2);
  put(static_cast<uint32_t>(channels), 2);
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate * channels * bits / 8), 4);
  put(static_cast<uint32_t>(channels * bits / 8), 2);
  put(static_cast<uint32_t>(bits), 2);
  text("data");
  put(claimed_bytes, 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Copies the floats in the machine's own byte order, which matches the WAV format on little-endian
// machines.
std::vector<uint8_t> FloatBytes(const std::vector<float>& samples) {
  std::vector<uint8_t> bytes(samples.size() * sizeof(float));
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

struct RecordingCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // The samples at 16 kHz, or the end of the error message when empty.
  std::size_t expected_samples;
  const char* expected_error;
};

TEST(SpeechAudioTest, LengthIsCountedWhileDecoding) {
  // 38,400 frames of 8 channels of 16 bits: a tenth of a second.
  const std::vector<uint8_t> tenth_of_a_second(38400 * 8 * 2, 0);
  // The limit itself is still accepted: 600 seconds decode to 9,600,000 samples, while 601 are
  // refused. In 8-bit WAV the middle value 128 is silence.
  const RecordingCase cases[] = {
      // The header claims 4 GiB, ten minutes and more; memory follows the
      // bytes that are really there.
      {"8 channels at 384 kHz claiming 4 GiB",
       WavBytes(1, 8, 384000, 16, tenth_of_a_second, 0xFFFFFFF0u), 1600, ""},
      {"mono 8-bit at 1 kHz, 600 s",
       WavBytes(1, 1, 1000, 8, std::vector<uint8_t>(600000, 128), 600000),
       600 * 16000, ""},
      {"mono 8-bit at 1 kHz, 601 s",
       WavBytes(1, 1, 1000, 8, std::vector<uint8_t>(601000, 128), 601000), 0,
       "longer than 600 seconds"},
      {"a header and no sound", WavBytes(1, 1, 16000, 16, {}, 0), 0,
       "no sound"},
  };
  // A case that should succeed but throws fails too, since its expected message is then the bare
  // prefix.
  for (const RecordingCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const std::vector<int16_t> samples = DecodeSpeech(c.bytes, "in.wav");
      EXPECT_STREQ(c.expected_error, "");
      EXPECT_NEAR(static_cast<double>(samples.size()),
                  static_cast<double>(c.expected_samples), 40.0);
    } catch (const AudioError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("cannot read in.wav: ") + c.expected_error);
    }
  }
}

TEST(SpeechAudioTest, NotANumberAndInfinityBecomeSilence) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::vector<float> at_16k = {0.5f, kNan, -kInf, kInf, -0.5f};
  const std::vector<int16_t> samples = DecodeSpeech(
      WavBytes(3, 1, 16000, 32, FloatBytes(at_16k), 20), "float.wav");
  // Half of full scale is 0.5 * 32768 = 16384. The values are compared exactly because the input
  // is already 16 kHz mono.
  EXPECT_EQ(samples, (std::vector<int16_t>{16384, 0, 0, 0, -16384}));
  // Through the resampler and the stereo mix, only silence comes out.
  const std::vector<float> bad(2 * 44100, kNan);
  std::vector<float> mixed = bad;
  // Left samples stay NaN and right ones become minus infinity, so each frame mixes two different
  // bad values.
  for (std::size_t i = 1; i < mixed.size(); i += 2) mixed[i] = -kInf;
  for (const std::vector<float>& frames : {bad, mixed}) {
    const std::vector<int16_t> converted =
        DecodeSpeech(WavBytes(3, 2, 44100, 32, FloatBytes(frames),
                              static_cast<uint32_t>(frames.size() * 4)),
                     "float.wav");
    EXPECT_NEAR(static_cast<double>(converted.size()), 16000.0, 40.0);
    EXPECT_EQ(std::count(converted.begin(), converted.end(), 0),
              static_cast<std::ptrdiff_t>(converted.size()));
  }
}

TEST(SpeechAudioTest, FileAndMemoryDecodeAlike) {
  TempFolder folder;
  const std::string path = folder.path() + "/tone.wav";
  WriteWav(path, Tone(300.0, 22050, 22050, 2, 0.5), 2, 22050);
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  EXPECT_EQ(ReadSpeechFile(path), DecodeSpeech(bytes, path));
  try {
    // With a limit of 0 seconds the one-second tone is too long, and the message must name the
    // limit passed in.
    ReadSpeechFile(path, 0);
    ADD_FAILURE() << "no error for a recording over the limit";
  } catch (const AudioError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot read " + path + ": longer than 0 seconds");
  }
}

// No channels and a rate of 10 Hz must each be refused by the constructor, before any audio is
// converted.
TEST(SpeechAudioTest, UnusableStreamFormatIsRefused) {
  EXPECT_THROW(SpeechResampler(0, 16000), AudioError);
  EXPECT_THROW(SpeechResampler(1, 10), AudioError);
}

}  // namespace
}  // namespace varnock
