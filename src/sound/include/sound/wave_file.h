#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varnock {

/// Where the sound is in a RIFF/WAVE image and how it is laid out.
struct WaveInfo {
  /// 1 for uncompressed PCM.
  uint16_t format_tag = 0;
  /// Interleaved channels per frame.
  uint16_t channels = 0;
  /// Frames per second, Hz.
  uint32_t sample_rate = 0;
  /// Bits per sample of one channel.
  uint16_t bits_per_sample = 0;
  /// Bytes per frame.
  uint16_t block_align = 0;
  /// Whether a "fact" chunk stands between "fmt " and "data".
  bool has_fact = false;
  /// Byte offset of the first sample in the image.
  std::size_t data_offset = 0;
  /// Bytes of sound data present in the image.
  std::size_t data_size = 0;
  /// Whether the RIFF and data sizes written in the image match its bytes.
  bool complete = false;

  /// Whole frames of sound in the data chunk.
  uint64_t Frames() const;
  /// Length of the sound in seconds.
  double Seconds() const;
};

/// Reads the layout of a RIFF/WAVE image; nullopt when the bytes are not one
/// (no RIFF/WAVE header, no "fmt " or "data" chunk, a format of zero
/// channels or rate). Sizes written too large, as a streaming writer leaves
/// them, are cut to the bytes present and the image is marked incomplete.
std::optional<WaveInfo> ReadWaveInfo(std::span<const uint8_t> bytes);

/// A complete RIFF/WAVE image of 16-bit PCM: "fmt ", then a "fact" chunk
/// holding the frame count when with_fact is set, then "data". Samples are
/// interleaved when channels > 1; rate in Hz.
std::vector<uint8_t> MakeWaveImage(std::span<const int16_t> samples,
                                   int channels, int rate,
                                   bool with_fact = false);

}  // namespace varnock
