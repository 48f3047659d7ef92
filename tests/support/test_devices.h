#pragma once

#include <string>
#include <vector>

#include "interpreter/robot_device.h"
#include "interpreter/sound_port.h"
#include "interpreter/tracing_device.h"

namespace varnock {

/// A device with no car behind it: it keeps settable sensor readings and
/// answers that no melody plays and no clock speaks.
class StubDevice : public IdleDevice {
 public:
  bool IsMelodyPlaying() override { return melody_ticks_left > 0; }
  bool IsClockRunning() override { return clock_ticks_left > 0; }
  const SensorState& Sensors() const override { return sensors; }

  SensorState sensors;
  /// Ticks for which IsMelodyPlaying / IsClockRunning still answer true.
  int melody_ticks_left = 0;
  int clock_ticks_left = 0;
};

/// A stub device that records the description of every operation.
class RecordingDevice : public TracingDevice {
 public:
  RecordingDevice()
      : TracingDevice(stub_, [this](const std::string& op) {
          operations.push_back(op);
        }) {}

  StubDevice& stub() { return stub_; }

  std::vector<std::string> operations;

 private:
  StubDevice stub_;
};

/// A sound port whose melodies last a different number of polls each time,
/// as melodies heard on a sound card in real time do.
class UnevenSoundPort : public SoundPort {
 public:
  void PlayVoiceClip(int16_t) override {}
  void PlayDigits(std::string_view, int, int16_t) override {
    left_ = 3 + (++melodies_ * 7) % 11;
  }
  bool IsMelodyPlaying() override { return left_-- > 0; }
  void StartClock() override {}
  bool IsClockRunning() override { return false; }

 private:
  int left_ = 0;
  int melodies_ = 0;
};

}  // namespace varnock
