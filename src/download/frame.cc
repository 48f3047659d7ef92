/*
 * Builds the bytes of a frame and computes the checksums that both sending and receiving rely on.
 */
#include "download/frame.h"

namespace varnock {

FrameChecksums ComputeFrameChecksums(std::span<const uint8_t> data) {
  FrameChecksums checksums;
  for (uint8_t b : data) {
    checksums.sum = static_cast<uint16_t>(checksums.sum + b);
    checksums.exclusive_or = static_cast<uint8_t>(checksums.exclusive_or ^ b);
  }
  return checksums;
}

uint8_t FrameLengthByte(std::size_t count) {
  // 256 wraps to 0 here, and FrameDataCount maps 0 back to 256.
  return static_cast<uint8_t>(count & 0xFF);
}

std::size_t FrameDataCount(uint8_t length_byte) {
  return length_byte == 0 ? kMaxFrameData : length_byte;
}

std::vector<uint8_t> EncodeFrame(std::span<const uint8_t> data) {
  const FrameChecksums checksums = ComputeFrameChecksums(data);
  std::vector<uint8_t> frame;
  // Four bytes surround the data: data 54 43 becomes 02 54 43 97 00 17.
  frame.reserve(data.size() + 4);
  frame.push_back(FrameLengthByte(data.size()));
  frame.insert(frame.end(), data.begin(), data.end());
  frame.push_back(static_cast<uint8_t>(checksums.sum & 0xFF));
  frame.push_back(static_cast<uint8_t>(checksums.sum >> 8));
  frame.push_back(checksums.exclusive_or);
  return frame;
}

}  // namespace varnock
