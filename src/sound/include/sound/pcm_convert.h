#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varnock {

/// Converts interleaved 16-bit samples from in_channels at in_rate (Hz) to
/// out_channels at out_rate, resampling with SDL's converter.
std::vector<int16_t> ConvertPcm16(std::span<const int16_t> samples,
                                  int in_channels, int in_rate,
                                  int out_channels, int out_rate);

/// Decodes an uncompressed wave image (8 to 32-bit PCM or float, 1 to 8
/// channels, 1 to 384 kHz, at most 10 minutes, with or without extra
/// chunks) into interleaved 16-bit samples of the given channels and rate
/// (Hz). A file cut short plays what it holds. Nullopt when it cannot be
/// read.
std::optional<std::vector<int16_t>> DecodeWave(std::span<const uint8_t> image,
                                               int channels, int rate);

}  // namespace varnock
