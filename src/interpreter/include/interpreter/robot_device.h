#pragma once

#include <cstdint>
#include <string_view>

#include "interpreter/sensor_state.h"

namespace varnock {

/// Everything a running program can do to the car and ask of it. The
/// interpreter reaches the car only through this interface.
class RobotDevice {
 public:
  virtual ~RobotDevice() = default;

  // Drive: each sets both wheel motors.
  virtual void MotorsBrake() = 0;
  virtual void MotorsForward() = 0;
  virtual void MotorsBackward() = 0;
  virtual void MotorsTurnLeft() = 0;
  virtual void MotorsTurnRight() = 0;
  /// Motor speeds -255..255 for each wheel; the device clamps them.
  virtual void MotorsSet(int16_t left, int16_t right) = 0;

  /// Places the car at floor pixel (x, y) from the centre, y up the screen;
  /// each already limited to -256..256.
  virtual void SetCarXY(int16_t x, int16_t y) = 0;

  /// Sets the three LEDs from an active-low bit pattern 0..7.
  virtual void SetLeds(int16_t bits) = 0;

  // Floor pen.
  virtual void PenDown() = 0;
  /// Lifts the pen and shows what it drew.
  virtual void PenUp() = 0;
  /// Lifts the pen without showing what it drew and sets its width to 1; the
  /// start of a run.
  virtual void PenResetForRun() = 0;
  /// Palette index 0..47.
  virtual void SetPenColor(int16_t index) = 0;
  /// Fills the floor with palette index 0..47.
  virtual void FillFloor(int16_t index) = 0;
  /// Width in pixels, 0 or more.
  virtual void SetPenWidth(int16_t width) = 0;

  // Sound.
  /// Voice clip number, 0 or more.
  virtual void PlayVoiceClip(int16_t number) = 0;
  /// Plays pairs of note and length digits transposed by key 0..7.
  virtual void PlayDigits(std::string_view digits, int pairs, int16_t key) = 0;
  virtual bool IsMelodyPlaying() = 0;
  /// Starts the talking clock unless it is already speaking.
  virtual void StartClock() = 0;
  virtual bool IsClockRunning() = 0;

  /// The readings taken at the end of the last tick.
  virtual const SensorState& Sensors() const = 0;
};

}  // namespace varnock
