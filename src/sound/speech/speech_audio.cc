#include "sound/speech/speech_audio.h"

#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace varnock {
namespace {

// Files longer than this are refused rather than decoded for minutes.
constexpr sf_count_t kMaxSeconds = 600;

int16_t ToInt16(float value) {
  const float scaled = std::round(value * 32767.0f);
  return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

void MixToMono(std::span<const float> interleaved, int channels,
               std::vector<float>& mono) {
  const std::size_t frames = interleaved.size() / channels;
  mono.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += interleaved[i * channels + c];
    mono[i] = sum / static_cast<float>(channels);
  }
}

}  // namespace

std::vector<int16_t> ReadSpeechFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    throw AudioError("cannot read " + path + ": no such file");
  }
  if (std::filesystem::is_directory(path, error)) {
    throw AudioError("cannot read " + path + ": it is a folder");
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    throw AudioError("cannot read " + path + ": " + sf_strerror(nullptr));
  }
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(file, sf_close);
  if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 384000) {
    throw AudioError("cannot read " + path + ": unusable sample format");
  }
  if (info.frames <= 0) throw AudioError("cannot read " + path + ": no sound");
  if (info.frames > kMaxSeconds * info.samplerate) {
    throw AudioError("cannot read " + path + ": longer than " +
                     std::to_string(kMaxSeconds) + " seconds");
  }
  std::vector<float> frames(static_cast<std::size_t>(info.frames) *
                            info.channels);
  const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
  if (got <= 0) throw AudioError("cannot read " + path + ": no sound");
  frames.resize(static_cast<std::size_t>(got) * info.channels);
  return ToSpeechSamples(frames, info.channels, info.samplerate);
}

double SpeechPower(std::span<const int16_t> samples) {
  constexpr std::size_t kFrame = kSpeechSampleRate / 100;
  std::vector<double> powers;
  for (std::size_t at = 0; at + kFrame <= samples.size(); at += kFrame) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + kFrame; ++i) {
      sum += static_cast<double>(samples[i]) * samples[i];
    }
    powers.push_back(sum / kFrame);
  }
  if (powers.empty()) return 0.0;
  const double peak = *std::max_element(powers.begin(), powers.end());
  double sum = 0.0;
  int count = 0;
  for (double p : powers) {
    if (p < peak * 1e-4) continue;
    sum += p;
    ++count;
  }
  return sum / count;
}

void AddWhiteNoise(std::vector<int16_t>& samples, double power, double snr_db,
                   uint32_t seed) {
  const double sigma = std::sqrt(power / std::pow(10.0, snr_db / 10.0));
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, sigma);
  for (int16_t& s : samples) {
    const double v = std::round(s + noise(random));
    s = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
  }
}

std::vector<int16_t> ToSpeechSamples(std::span<const float> interleaved,
                                     int channels, double rate_hz) {
  SpeechResampler resampler(channels, rate_hz);
  std::vector<int16_t> samples = resampler.Convert(interleaved);
  std::vector<int16_t> tail = resampler.Flush();
  samples.insert(samples.end(), tail.begin(), tail.end());
  return samples;
}

struct SpeechResampler::State {
  soxr_t soxr = nullptr;
  ~State() {
    if (soxr != nullptr) soxr_delete(soxr);
  }
};

SpeechResampler::SpeechResampler(int channels, double rate_hz)
    : state_(std::make_unique<State>()),
      channels_(channels),
      ratio_(kSpeechSampleRate / (rate_hz > 0 ? rate_hz : 1.0)) {
  if (channels < 1 || rate_hz < 1000 || rate_hz > 384000) {
    throw AudioError("unusable sound format: " + std::to_string(channels) +
                     " channels at " + std::to_string(rate_hz) + " Hz");
  }
  if (rate_hz == kSpeechSampleRate) return;
  soxr_error_t error = nullptr;
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
  state_->soxr = soxr_create(rate_hz, kSpeechSampleRate, 1, &error, &io,
                             &quality, nullptr);
  if (error != nullptr) {
    throw AudioError(std::string("cannot resample sound: ") + error);
  }
}

SpeechResampler::~SpeechResampler() = default;

std::vector<int16_t> SpeechResampler::Convert(
    std::span<const float> interleaved) {
  MixToMono(interleaved, channels_, mono_);
  return Run(mono_.data(), mono_.size());
}

std::vector<int16_t> SpeechResampler::Flush() { return Run(nullptr, 0); }

std::vector<int16_t> SpeechResampler::Run(const float* frames,
                                          std::size_t count) {
  std::vector<int16_t> out;
  if (state_->soxr == nullptr) {
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(ToInt16(frames[i]));
    return out;
  }
  std::vector<float> resampled(
      static_cast<std::size_t>(static_cast<double>(count) * ratio_) + 1024);
  std::size_t offset = 0;
  for (;;) {
    std::size_t used = 0;
    std::size_t made = 0;
    // A null input tells soxr the stream has ended; it then drains its
    // delay line over as many calls as the output room needs.
    const float* in = frames != nullptr ? frames + offset : nullptr;
    soxr_error_t error =
        soxr_process(state_->soxr, in, count - offset, &used, resampled.data(),
                     resampled.size(), &made);
    if (error != nullptr) {
      throw AudioError(std::string("cannot resample sound: ") + error);
    }
    for (std::size_t i = 0; i < made; ++i) out.push_back(ToInt16(resampled[i]));
    offset += used;
    if (frames != nullptr ? offset >= count || (used == 0 && made == 0)
                          : made == 0) {
      break;
    }
  }
  return out;
}

}  // namespace varnock
