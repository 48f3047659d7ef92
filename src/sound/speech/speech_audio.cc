/*
 * Turns sound from a file, from memory or from live float frames into 16-bit mono samples at
 * kSpeechSampleRate. ReadSpeechFile and DecodeSpeech differ in how they open the sound; both then
 * hand it to DecodeOpened, which passes it block by block through a SpeechResampler. Convert may
 * be called repeatedly for one stream, but Flush must come last, because soxr holds samples back
 * between calls. Unreadable or unusable sound is reported by throwing AudioError. SpeechPower and
 * AddWhiteNoise work on finished samples, with power in squared sample units.
 */
#include "sound/speech/speech_audio.h"

#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace varnock {
namespace {

// Samples decoded at a time, whatever the channel count.
constexpr sf_count_t kBlockSamples = 1 << 16;

int16_t ToInt16(float value) {
  // NaN would pass through the clamp, and casting it to an integer is undefined, so non-finite
  // values become silence.
  if (!std::isfinite(value)) return 0;
  // 1.0 maps to 32767 and -1.0 to -32767; louder input is clamped instead of wrapping round.
  const float scaled = std::round(value * 32767.0f);
  return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

void MixToMono(std::span<const float> interleaved, int channels,
               std::vector<float>& mono) {
  // Integer division drops an incomplete last frame; channels must be at least 1.
  const std::size_t frames = interleaved.size() / channels;
  mono.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // In double, so that no sum of finite samples overflows.
    double sum = 0.0;
    for (int c = 0; c < channels; ++c) {
      const float v = interleaved[i * channels + c];
      // A non-finite sample counts as silence, but the sum is still divided by all channels: 0.5
      // beside NaN gives 0.25.
      if (std::isfinite(v)) sum += v;
    }
    mono[i] = static_cast<float>(sum / channels);
  }
}

// A sound file held in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
  // Borrowed, so the caller's bytes must outlive the open sound file.
  std::span<const uint8_t> bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }
  static sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(Of(user).bytes.size());
  }
  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = Of(user);
    const sf_count_t base = whence == SEEK_CUR   ? file.position
                            : whence == SEEK_END ? Length(user)
                                                 : 0;
    // Keeping the position between 0 and the length is what lets Read subtract it without a
    // negative remainder.
    file.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return file.position;
  }
  static sf_count_t Read(void* to, sf_count_t count, void* user) {
    MemoryFile& file = Of(user);
    // Near the end fewer bytes are returned than asked for: at position 90 of 100, a request for
    // 32 yields 10, and the next yields 0.
    const sf_count_t n =
        std::clamp<sf_count_t>(count, 0, Length(user) - file.position);
    std::copy_n(file.bytes.data() + file.position, n,
                static_cast<uint8_t*>(to));
    file.position += n;
    return n;
  }
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* user) { return Of(user).position; }
};

// Decodes an opened sound file block by block, counting its length as it
// goes: the header's frame count is never trusted.
std::vector<int16_t> DecodeOpened(SNDFILE* opened, const SF_INFO& info,
                                  const std::string& name, int max_seconds) {
  // Owns the handle from here on, so each throw below also closes the file.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(opened, sf_close);
  // Must come before the block size is computed, which divides by the channel count.
  if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 384000) {
    throw AudioError("cannot read " + name + ": unusable sample format");
  }
  SpeechResampler resampler(info.channels, info.samplerate);
  // Counted in frames: 65536 samples are 32768 stereo frames. The lower bound of 1 keeps the block
  // from being empty with a huge channel count.
  const sf_count_t block =
      std::max<sf_count_t>(1, kBlockSamples / info.channels);
  std::vector<float> frames(static_cast<std::size_t>(block * info.channels));
  // Multiplied in 64 bits, since at 384000 Hz an int would overflow after about 5592 seconds.
  const int64_t max_frames =
      static_cast<int64_t>(max_seconds) * info.samplerate;
  int64_t decoded = 0;
  std::vector<int16_t> samples;
  for (;;) {
    const sf_count_t got = sf_readf_float(file.get(), frames.data(), block);
    if (got <= 0) break;
    decoded += got;
    // Tested after each block, so an overlong file is given up early instead of being decoded
    // whole. A file of exactly max_seconds still passes.
    if (decoded > max_frames) {
      throw AudioError("cannot read " + name + ": longer than " +
                       std::to_string(max_seconds) + " seconds");
    }
    const std::vector<int16_t> part = resampler.Convert(std::span(
        frames.data(), static_cast<std::size_t>(got * info.channels)));
    samples.insert(samples.end(), part.begin(), part.end());
  }
  // A read of no frames ends the loop both at the end of the file and on failure; only this check
  // tells them apart. A failure discards what was decoded so far.
  if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
    throw AudioError("cannot read " + name + ": " + sf_strerror(file.get()));
  }
  if (decoded == 0) throw AudioError("cannot read " + name + ": no sound");
  // Fetches what the resampler still holds; without it the end of the recording would be cut off.
  const std::vector<int16_t> tail = resampler.Flush();
  samples.insert(samples.end(), tail.begin(), tail.end());
  return samples;
}

}  // namespace

std::vector<int16_t> ReadSpeechFile(const std::string& path, int max_seconds) {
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
    // There is no handle to ask after a failed open; libsndfile gives the reason for a null one.
    throw AudioError("cannot read " + path + ": " + sf_strerror(nullptr));
  }
  return DecodeOpened(file, info, path, max_seconds);
}

std::vector<int16_t> DecodeSpeech(std::span<const uint8_t> bytes,
                                  const std::string& name, int max_seconds) {
  SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read,
                   &MemoryFile::Write, &MemoryFile::Tell};
  // Stays alive until DecodeOpened has returned, and by then the file that reads through it is
  // closed.
  MemoryFile memory{bytes};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (file == nullptr) {
    throw AudioError("cannot read " + name + ": " + sf_strerror(nullptr));
  }
  return DecodeOpened(file, info, name, max_seconds);
}

double SpeechPower(std::span<const int16_t> samples) {
  // A hundredth of a second, 160 samples at 16 kHz. A remainder shorter than that is left out, and
  // input without one full frame gives 0.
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
    // Frames more than 40 dB below the loudest are taken as pauses and don't lower the average.
    // The loudest frame itself always passes, so count is at least 1, even when the whole input is
    // silent.
    if (p < peak * 1e-4) continue;
    sum += p;
    ++count;
  }
  return sum / count;
}

void AddWhiteNoise(std::vector<int16_t>& samples, double power, double snr_db,
                   uint32_t seed) {
  // Sigma is the square root of the noise power: with power 1000000 and 20 dB, the noise power is
  // 10000 and sigma is 100.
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

// Owns the soxr handle. A null handle means the input already has the speech rate, and Run then
// only converts the sample type.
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
  // Runs after the initialisers, which is why ratio_ guards itself against dividing by a rate of
  // zero.
  if (channels < 1 || rate_hz < 1000 || rate_hz > 384000) {
    throw AudioError("unusable sound format: " + std::to_string(channels) +
                     " channels at " + std::to_string(rate_hz) + " Hz");
  }
  if (rate_hz == kSpeechSampleRate) return;
  soxr_error_t error = nullptr;
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
  // One channel is enough, because Convert mixes down to mono before resampling.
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

// The null pointer, not the zero count, marks the end of the stream for Run. At the speech rate
// nothing is held back and the result is empty.
std::vector<int16_t> SpeechResampler::Flush() { return Run(nullptr, 0); }

std::vector<int16_t> SpeechResampler::Run(const float* frames,
                                          std::size_t count) {
  std::vector<int16_t> out;
  if (state_->soxr == nullptr) {
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(ToInt16(frames[i]));
    return out;
  }
  // Room for the expected output plus a margin for samples held from earlier calls: 4800 frames at
  // 48 kHz give 1600 + 1024. Flushing has 1024 per round.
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
    // With input, the loop ends once all of it is used, or when a round neither takes nor makes
    // anything, which would otherwise repeat for ever. When flushing, it ends at the first round
    // without output.
    if (frames != nullptr ? offset >= count || (used == 0 && made == 0)
                          : made == 0) {
      break;
    }
  }
  return out;
}

}  // namespace varnock
