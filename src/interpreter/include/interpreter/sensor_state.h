#pragma once

#include <cstdint>

namespace varnock {

/// The car's sensor readings taken at the end of the last tick. Colours are
/// 24-bit RGB held as 0x00BBGGRR.
struct SensorState {
  bool WallLeft = false;
  bool WallFront = false;
  bool WallRight = false;
  uint32_t GroundColor[3] = {0, 0, 0};  ///< left, middle, right
  bool GroundBright[3] = {false, false, false};
  int16_t ColorCode[3] = {0, 0, 0};  ///< 0 to 73, left, middle, right
  int16_t Heading = 0;               ///< degrees, 0 to 360
};

/// The six-bit active-low port view of the wall and ground flags: a bit is 1
/// when its flag is false.
constexpr int16_t JkPortValue(const SensorState& s) {
  int value = 0;
  if (!s.WallLeft) value |= 1;
  if (!s.WallFront) value |= 2;
  if (!s.WallRight) value |= 4;
  if (!s.GroundBright[0]) value |= 8;
  if (!s.GroundBright[1]) value |= 16;
  if (!s.GroundBright[2]) value |= 32;
  return static_cast<int16_t>(value);
}

}  // namespace varnock
