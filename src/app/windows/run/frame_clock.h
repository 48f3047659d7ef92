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
/// seconds of frames after Start it measures the frame rate once and sets
/// the sleep from it. While nothing can change it rests: no Tick until it is
/// woken.
class FrameClock : public QObject {
  Q_OBJECT

 public:
  explicit FrameClock(QObject* parent = nullptr);

  void Start();
  void Stop();

  /// Nothing can change until the user acts: no Tick from now on, and the
  /// measuring of the frame rate waits, until Wake.
  void Rest();
  /// Ticks again after Rest (once started).
  void Wake();
  bool resting() const { return resting_; }
  /// From now on any key, click or turn of the wheel in the application
  /// wakes the clock: what the user does may change the world.
  void WakeOnInput();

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyInterval();

  QTimer frame_timer_;
  QTimer measure_timer_;
  int sleep_length_ = -1;
  bool busy_ = false;
  bool started_ = false;
  bool resting_ = false;
  // Rest came before the frame rate was measured: it is measured over two
  // seconds of frames after the next Wake.
  bool measure_after_wake_ = false;
  uint64_t frames_ = 0;
  QElapsedTimer since_reset_;
};

}  // namespace varnock
