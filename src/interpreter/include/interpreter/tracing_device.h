#pragma once

#include <functional>
#include <string>

#include "interpreter/robot_device.h"

namespace varnock {

/// A car that does nothing: no motor, light, pen or sound, no melody
/// playing and no clock speaking, its sensors at rest. What a program asks
/// of it is seen through a TracingDevice in front of it.
class IdleDevice : public RobotDevice {
 public:
  void MotorsBrake() override {}
  void MotorsForward() override {}
  void MotorsBackward() override {}
  void MotorsTurnLeft() override {}
  void MotorsTurnRight() override {}
  void MotorsSet(int16_t, int16_t) override {}
  void SetCarXY(int16_t, int16_t) override {}
  void SetLeds(int16_t) override {}
  void PenDown() override {}
  void PenUp() override {}
  void PenResetForRun() override {}
  void SetPenColor(int16_t) override {}
  void FillFloor(int16_t) override {}
  void SetPenWidth(int16_t) override {}
  void PlayVoiceClip(int16_t) override {}
  void PlayDigits(std::string_view, int, int16_t) override {}
  bool IsMelodyPlaying() override { return false; }
  void StartClock() override {}
  bool IsClockRunning() override { return false; }
  const SensorState& Sensors() const override { return at_rest_; }

 private:
  SensorState at_rest_;
};

/// Passes every operation on to another device and describes it in one line
/// of text first ("motors forward", "place car 10 -20", ...).
class TracingDevice : public RobotDevice {
 public:
  using Sink = std::function<void(const std::string&)>;

  TracingDevice(RobotDevice& inner, Sink sink)
      : inner_(inner), sink_(std::move(sink)) {}

  /// Where the descriptions go; an empty sink describes nothing.
  void set_sink(Sink sink) { sink_ = std::move(sink); }

  void MotorsBrake() override;
  void MotorsForward() override;
  void MotorsBackward() override;
  void MotorsTurnLeft() override;
  void MotorsTurnRight() override;
  void MotorsSet(int16_t left, int16_t right) override;
  void SetCarXY(int16_t x, int16_t y) override;
  void SetLeds(int16_t bits) override;
  void PenDown() override;
  void PenUp() override;
  void PenResetForRun() override;
  void SetPenColor(int16_t index) override;
  void FillFloor(int16_t index) override;
  void SetPenWidth(int16_t width) override;
  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override { return inner_.IsMelodyPlaying(); }
  void StartClock() override;
  bool IsClockRunning() override { return inner_.IsClockRunning(); }
  const SensorState& Sensors() const override { return inner_.Sensors(); }

 private:
  void Say(const std::string& text) {
    if (sink_) sink_(text);
  }

  RobotDevice& inner_;
  Sink sink_;
};

}  // namespace varnock
