/*
 * Reads the header of a WAVE image and builds such images in memory. ReadWaveInfo walks the chunks
 * up to the data and reports where the samples lie without copying them; MakeWaveImage writes
 * 16-bit PCM. Numbers are taken apart and put together byte by byte, lowest first, so the byte
 * order of the machine does not matter.
 */
#include "sound/wave_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace varnock {
namespace {

// Does not check the range: the caller makes sure that four bytes are there.
uint32_t ReadU32(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint32_t>(bytes[at]) |
         static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t ReadU16(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IdAt(std::span<const uint8_t> bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutId(std::vector<uint8_t>& out, const char* id) {
  out.insert(out.end(), id, id + 4);
}

}  // namespace

// A partial frame at the end is not counted: 10 bytes in blocks of 4 are 2 frames.
uint64_t WaveInfo::Frames() const {
  return block_align == 0 ? 0 : data_size / block_align;
}

double WaveInfo::Seconds() const {
  return sample_rate == 0 ? 0.0 : static_cast<double>(Frames()) / sample_rate;
}

std::optional<WaveInfo> ReadWaveInfo(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !IdAt(bytes, 0, "RIFF") || !IdAt(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  WaveInfo info;
  // The RIFF size leaves out its own id and size field, 8 bytes. A wrong one does not reject the
  // image; it only keeps complete false.
  bool riff_size_ok = ReadU32(bytes, 4) == bytes.size() - 8;
  bool have_fmt = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t declared = ReadU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Cut to the bytes that are there, so data_size cannot run past the image. A data chunk
    // declaring 1000 bytes with 600 left is accepted with 600 and complete false.
    const std::size_t present =
        std::min<std::size_t>(declared, bytes.size() - body);
    if (IdAt(bytes, at, "fmt ")) {
      if (present < 16) return std::nullopt;
      info.format_tag = ReadU16(bytes, body);
      info.channels = ReadU16(bytes, body + 2);
      info.sample_rate = ReadU32(bytes, body + 4);
      info.block_align = ReadU16(bytes, body + 12);
      info.bits_per_sample = ReadU16(bytes, body + 14);
      if (info.channels == 0 || info.sample_rate == 0) return std::nullopt;
      have_fmt = true;
    } else if (IdAt(bytes, at, "fact")) {
      info.has_fact = true;
    } else if (IdAt(bytes, at, "data")) {
      // The samples mean nothing without a format, so fmt has to come before data.
      if (!have_fmt) return std::nullopt;
      info.data_offset = body;
      info.data_size = present;
      info.complete = riff_size_ok && present == declared;
      return info;
    }
    // A chunk cut short reaches the end of the image, so no data chunk can follow.
    if (present < declared) break;
    // Chunks are padded to an even length.
    at = body + declared + (declared & 1u);
  }
  return std::nullopt;
}

std::vector<uint8_t> MakeWaveImage(std::span<const int16_t> samples,
                                   int channels, int rate, bool with_fact) {
  const auto channel_count = static_cast<uint16_t>(std::max(channels, 1));
  const auto block_align = static_cast<uint16_t>(2 * channel_count);
  // The 64 spare bytes leave room for the headers, so that the RIFF size below still fits in 32
  // bits.
  const auto data_size = static_cast<uint32_t>(std::min<std::size_t>(
      samples.size() * 2, std::numeric_limits<uint32_t>::max() - 64));
  const uint32_t fact_size = with_fact ? 12 : 0;
  std::vector<uint8_t> out;
  out.reserve(44 + fact_size + data_size);
  PutId(out, "RIFF");
  // 36 is 4 for "WAVE", 24 for the fmt chunk and 8 for the data chunk's header.
  PutU32(out, 36 + fact_size + data_size);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channel_count);
  PutU32(out, static_cast<uint32_t>(rate));
  PutU32(out, static_cast<uint32_t>(rate) * block_align);
  PutU16(out, block_align);
  PutU16(out, 16);
  if (with_fact) {
    PutId(out, "fact");
    PutU32(out, 4);
    // Counts frames, not single samples: 200 stereo values are 400 bytes, and 400 / 4 = 100.
    PutU32(out, data_size / block_align);
  }
  PutId(out, "data");
  PutU32(out, data_size);
  for (std::size_t i = 0; i < data_size / 2; ++i) {
    PutU16(out, static_cast<uint16_t>(samples[i]));
  }
  return out;
}

}  // namespace varnock
