/*
 * Emits Tick from a repeating timer whose interval is the chosen sleep, or zero while busy or when
 * no sleep is set. Start runs without a sleep while a second timer waits two seconds, then
 * MeasureFrameRate derives the sleep from the frames that CountFrame counted. Rest and Wake
 * suspend and resume both, independently of whether the clock is started.
 */
#include "windows/run/frame_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <cmath>

namespace varnock {

int SleepLengthForFrameRate(double frames_per_second) {
  // Written as a negation so that NaN is refused too. At 60 frames a second, half a frame is 8.33
  // ms, which rounds to 8 and gives 13.
  if (!(frames_per_second > 0)) return -1;
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(1000.0 / frames_per_second / 2.0)) + 5;
}

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
  connect(&frame_timer_, &QTimer::timeout, this, &FrameClock::Tick);
  measure_timer_.setSingleShot(true);
  measure_timer_.setInterval(2000);
  connect(&measure_timer_, &QTimer::timeout, this,
          &FrameClock::MeasureFrameRate);
}

void FrameClock::Start() {
  started_ = true;
  set_sleep_length(-1);
  ResetFrameCounter();
  // A clock started while resting only notes that it is to measure; Wake then starts both timers.
  measure_after_wake_ = resting_;
  if (resting_) return;
  measure_timer_.start();
  frame_timer_.start();
}

void FrameClock::Stop() {
  started_ = false;
  frame_timer_.stop();
  measure_timer_.stop();
}

void FrameClock::Rest() {
  if (resting_) return;
  resting_ = true;
  frame_timer_.stop();
  // A measurement cut short is begun again in full after Wake, as the time at rest would lower the
  // average.
  if (measure_timer_.isActive()) {
    measure_timer_.stop();
    measure_after_wake_ = true;
  }
}

void FrameClock::Wake() {
  if (!resting_) return;
  resting_ = false;
  // Wake ends the rest even when the clock is stopped, so that a later Start ticks at once.
  if (!started_) return;
  if (measure_after_wake_) {
    measure_after_wake_ = false;
    ResetFrameCounter();
    measure_timer_.start();
  }
  frame_timer_.start();
}

void FrameClock::set_sleep_length(int milliseconds) {
  sleep_length_ = milliseconds;
  ApplyInterval();
}

void FrameClock::set_busy(bool busy) {
  busy_ = busy;
  ApplyInterval();
}

void FrameClock::ApplyInterval() {
  // A zero interval runs the tick whenever the event loop has nothing else
  // to do, so painting and input go on between ticks.
  frame_timer_.setInterval(busy_ || sleep_length_ < 0 ? 0 : sleep_length_);
}

void FrameClock::WakeOnInput() {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FrameClock::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      Wake();
      break;
    default:
      break;
  }
  // The base filter returns false, so the input still reaches its receiver.
  return QObject::eventFilter(watched, event);
}

double FrameClock::AverageFrameRate() const {
  const double seconds =
      since_reset_.isValid()
          ? static_cast<double>(since_reset_.nsecsElapsed()) / 1e9
          : 0.0;
  return seconds > 0 ? static_cast<double>(frames_) / seconds : 0.0;
}

void FrameClock::ResetFrameCounter() {
  frames_ = 0;
  since_reset_.start();
}

void FrameClock::MeasureFrameRate() {
  measure_timer_.stop();
  const int sleep = SleepLengthForFrameRate(AverageFrameRate());
  // With no frame counted the result is -1 and the present sleep stays as it is.
  if (sleep >= 0) set_sleep_length(sleep);
  ResetFrameCounter();
}

}  // namespace varnock
