#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace varnock {

/// Answer byte of a frame whose checksums matched ("Z").
inline constexpr uint8_t kFrameAccepted = 0x5A;

/// Answer byte of a frame whose checksums did not match.
inline constexpr uint8_t kFrameRejected = 0xA5;

/// Most data bytes one frame carries; its length byte then reads 0.
inline constexpr std::size_t kMaxFrameData = 256;

/// The two checksums of a frame's data.
struct FrameChecksums {
  uint16_t sum = 0;          ///< sum of the data bytes, wrapping at 65536
  uint8_t exclusive_or = 0;  ///< exclusive-or of the data bytes

  friend bool operator==(const FrameChecksums&,
                         const FrameChecksums&) = default;
};

/// The checksums of data.
FrameChecksums ComputeFrameChecksums(std::span<const uint8_t> data);

/// The length byte for count data bytes (1 to 256; 256 is written as 0).
uint8_t FrameLengthByte(std::size_t count);

/// Data bytes announced by a length byte (0 means 256).
std::size_t FrameDataCount(uint8_t length_byte);

/// The whole frame as it goes on the wire: length byte, data, sum low, sum
/// high, exclusive-or. data holds 1 to 256 bytes.
std::vector<uint8_t> EncodeFrame(std::span<const uint8_t> data);

}  // namespace varnock
