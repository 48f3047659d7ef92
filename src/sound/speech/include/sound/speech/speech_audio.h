#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnock {

/// Sample rate the recogniser works at, in Hz.
inline constexpr int kSpeechSampleRate = 16000;

/// A sound file or stream that cannot be read or converted; the message is
/// one line naming the cause.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Longest recording read, in seconds of sound.
inline constexpr int kMaxRecordingSeconds = 600;

/// Reads a sound file (WAV in 8, 16, 24 or 32-bit PCM or float, FLAC, and
/// the other formats of libsndfile; any rate, any channel count) and returns
/// it as 16 kHz mono 16-bit samples. The file is decoded piece by piece and
/// its length counted while decoding, whatever its header claims, so memory
/// stays bounded. Samples that are not numbers or infinite become silence.
/// Throws AudioError for a missing, unreadable or empty file and for one
/// longer than max_seconds.
std::vector<int16_t> ReadSpeechFile(const std::string& path,
                                    int max_seconds = kMaxRecordingSeconds);

/// The same for the bytes of a sound file held in memory; name stands for
/// it in messages.
std::vector<int16_t> DecodeSpeech(std::span<const uint8_t> bytes,
                                  const std::string& name,
                                  int max_seconds = kMaxRecordingSeconds);

/// Mixes interleaved float frames (-1..1) down to mono and resamples them
/// from rate_hz to 16 kHz 16-bit samples; a sample that is not a number or
/// infinite counts as silence.
std::vector<int16_t> ToSpeechSamples(std::span<const float> interleaved,
                                     int channels, double rate_hz);

/// Mean power of the 10 ms frames of samples that hold sound: those within
/// 40 dB of the loudest frame. The level "speech" means when noise is said
/// to lie some dB below it.
double SpeechPower(std::span<const int16_t> samples);

/// Adds white noise (Gaussian, from a fixed seed) whose power lies snr_db
/// below power to every sample; used to try the recogniser in a noisy room.
void AddWhiteNoise(std::vector<int16_t>& samples, double power, double snr_db,
                   uint32_t seed);

/// Converts a live stream of interleaved float frames at any rate into
/// 16 kHz mono 16-bit samples, keeping the resampler's state between calls.
class SpeechResampler {
 public:
  /// Throws AudioError when the rates or channel count are unusable.
  SpeechResampler(int channels, double rate_hz);
  ~SpeechResampler();
  SpeechResampler(const SpeechResampler&) = delete;
  SpeechResampler& operator=(const SpeechResampler&) = delete;

  /// Converts the next frames; the result may lag the input by a few ms.
  std::vector<int16_t> Convert(std::span<const float> interleaved);
  /// Returns what the resampler still holds at the end of the stream.
  std::vector<int16_t> Flush();

 private:
  std::vector<int16_t> Run(const float* frames, std::size_t count);

  struct State;
  std::unique_ptr<State> state_;
  int channels_;
  double ratio_;
  std::vector<float> mono_;
};

}  // namespace varnock
