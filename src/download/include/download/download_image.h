#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnock {

/// Link counter value before the first line record of an image.
inline constexpr uint16_t kImageLinkStart = 0x19C1;

/// Byte that marks the string token of a line record.
inline constexpr uint8_t kImageStringMark = 0x93;

/// Encodes the accepted program lines, in order, into the robot's line-record
/// image followed by the three-byte end mark. Lines that ParseProgramLine
/// rejects are left out without notice.
std::vector<uint8_t> EncodeDownloadImage(const std::vector<std::string>& lines);

}  // namespace varnock
