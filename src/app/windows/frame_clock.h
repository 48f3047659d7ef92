#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace varnock {

/// The sleep before each frame for an average frame rate (frames a second):
/// half the frame time plus 5 ms, rounded half to even; -1 (no sleep) when no
/// frame was counted.
int SleepLengthForFrameRate(double frames_per_second);

/// The frame clock: emits Tick over and over from the event loop, sleeping
/// sleep_length milliseconds before each one when that is 0 or more. Two
/// seconds after Start it measures the frame rate once and sets the sleep
/// from it.
class FrameClock : public QObject {
  Q_OBJECT

 public:
  explicit FrameClock(QObject* parent = nullptr);

  void Start();
  void Stop();

  /// Milliseconds slept before each frame; -1 for none.
  int sleep_length() const { return sleep_length_; }
  void set_sleep_length(int milliseconds);
  /// While busy, frames follow each other without the sleep (the frame
  /// itself then fills the time; see RunPacer).
  void set_busy(bool busy);
  bool busy() const { return busy_; }

  /// Counts one frame drawn by the view.
  void CountFrame() { ++frames_; }
  /// Frames a second since the counter was last reset.
  double AverageFrameRate() const;
  void ResetFrameCounter();

  /// Sets the sleep from the frame rate measured since Start and restarts
  /// the count; runs once by itself, 2000 ms after Start.
  void MeasureFrameRate();

 signals:
  /// Time for the next frame.
  void Tick();

 private:
  void ApplyInterval();

  QTimer frame_timer_;
  QTimer measure_timer_;
  int sleep_length_ = -1;
  bool busy_ = false;
  uint64_t frames_ = 0;
  QElapsedTimer since_reset_;
};

}  // namespace varnock
