#pragma once

#include <cstdint>

namespace varnock {

/// Cuts a value to its low 16 bits as a two's-complement signed integer.
constexpr int16_t Wrap16(int64_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

}  // namespace varnock
