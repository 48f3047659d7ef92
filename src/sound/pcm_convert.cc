#include "sound/pcm_convert.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "sound/wave_file.h"

namespace varnock {
namespace {

constexpr uint32_t kMinRate = 1000;    // Hz
constexpr uint32_t kMaxRate = 384000;  // Hz
constexpr double kMaxSeconds = 600;

struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const {
    SDL_FreeAudioStream(stream);
  }
};
using StreamPtr = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

// Runs bytes of one SDL format through a converter to 16-bit samples. SDL's
// resampler keeps back the last few milliseconds even when flushed, so the
// input gets a tail of silence and the output is cut to its exact length.
std::optional<std::vector<int16_t>> Convert(const void* data, int bytes,
                                            SDL_AudioFormat format,
                                            int in_channels, int in_rate,
                                            int out_channels, int out_rate) {
  if (in_channels <= 0 || in_rate <= 0 || out_channels <= 0 || out_rate <= 0 ||
      bytes < 0) {
    return std::nullopt;
  }
  StreamPtr stream(SDL_NewAudioStream(
      format, static_cast<Uint8>(in_channels), in_rate, AUDIO_S16SYS,
      static_cast<Uint8>(out_channels), out_rate));
  if (!stream) return std::nullopt;
  const int in_frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * in_channels;
  const std::vector<uint8_t> silence(
      static_cast<std::size_t>(in_frame_bytes) *
          static_cast<std::size_t>(in_rate / 10 + 64),
      format == AUDIO_U8 ? 0x80 : 0x00);
  if ((bytes > 0 && SDL_AudioStreamPut(stream.get(), data, bytes) != 0) ||
      SDL_AudioStreamPut(stream.get(), silence.data(),
                         static_cast<int>(silence.size())) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return std::nullopt;
  }
  std::vector<int16_t> out(
      static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / 2);
  const int got = SDL_AudioStreamGet(stream.get(), out.data(),
                                     static_cast<int>(out.size() * 2));
  if (got < 0) return std::nullopt;
  const auto in_frames = static_cast<int64_t>(bytes / in_frame_bytes);
  const auto out_frames =
      static_cast<std::size_t>((in_frames * out_rate + in_rate / 2) / in_rate);
  out.resize(std::min(static_cast<std::size_t>(got) / 2,
                      out_frames * static_cast<std::size_t>(out_channels)));
  return out;
}

// Uncompressed sound only (PCM, float, or either in the extensible form):
// compressed formats let a few bytes claim any length. Rates and lengths
// are kept to what a clip can sensibly be, which bounds what decoding makes.
bool IsDecodable(const WaveInfo& info) {
  constexpr uint16_t kPcm = 1;
  constexpr uint16_t kFloat = 3;
  constexpr uint16_t kExtensible = 0xFFFE;
  const bool plain = info.format_tag == kPcm || info.format_tag == kFloat ||
                     info.format_tag == kExtensible;
  const int bits = info.bits_per_sample;
  if (!plain || (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
      info.channels > 8 || info.sample_rate < kMinRate ||
      info.sample_rate > kMaxRate) {
    return false;
  }
  // The length from the sample size, whatever the header's block size says.
  const double frames = static_cast<double>(info.data_size) /
                        (info.channels * static_cast<std::size_t>(bits / 8));
  return frames / info.sample_rate <= kMaxSeconds;
}

void PutSize(std::vector<uint8_t>& image, std::size_t at, std::size_t size) {
  for (int i = 0; i < 4; ++i) {
    image[at + static_cast<std::size_t>(i)] =
        static_cast<uint8_t>(size >> (8 * i));
  }
}

}  // namespace

std::vector<int16_t> ConvertPcm16(std::span<const int16_t> samples,
                                  int in_channels, int in_rate,
                                  int out_channels, int out_rate) {
  if (in_channels == out_channels && in_rate == out_rate) {
    return {samples.begin(), samples.end()};
  }
  return Convert(samples.data(), static_cast<int>(samples.size() * 2),
                 AUDIO_S16SYS, in_channels, in_rate, out_channels, out_rate)
      .value_or(std::vector<int16_t>{});
}

std::optional<std::vector<int16_t>> DecodeWave(std::span<const uint8_t> image,
                                               int channels, int rate) {
  // SDL believes the sizes written in the file and allocates them before it
  // reads, so a damaged header must not reach it as it stands.
  const std::optional<WaveInfo> info = ReadWaveInfo(image);
  if (!info || !IsDecodable(*info) ||
      image.size() > static_cast<std::size_t>(INT32_MAX)) {
    return std::nullopt;
  }
  std::vector<uint8_t> repaired;
  if (!info->complete) {
    // Keep what is there, with sizes that say so.
    repaired.assign(image.begin(),
                    image.begin() + static_cast<std::ptrdiff_t>(
                                        info->data_offset + info->data_size));
    PutSize(repaired, 4, repaired.size() - 8);
    PutSize(repaired, info->data_offset - 4, info->data_size);
    image = repaired;
  }
  SDL_RWops* source =
      SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (source == nullptr) return std::nullopt;
  SDL_AudioSpec layout{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The last argument makes SDL close the source whatever happens.
  if (SDL_LoadWAV_RW(source, 1, &layout, &buffer, &length) == nullptr) {
    return std::nullopt;
  }
  std::optional<std::vector<int16_t>> out =
      Convert(buffer, static_cast<int>(length), layout.format, layout.channels,
              layout.freq, channels, rate);
  SDL_FreeWAV(buffer);
  return out;
}

}  // namespace varnock
