#pragma once

#include <QTimer>
#include <functional>

namespace varnock {

/// A timer that calls back once, a set time after it was last started.
/// Widgets take one so that their tests can move its time themselves.
class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  /// Calls done once, ms milliseconds from now, unless started again (which
  /// forgets the earlier call) before that.
  virtual void Start(int ms, std::function<void()> done) = 0;
};

/// The timer of the event loop.
class QtOneShotTimer : public OneShotTimer {
 public:
  QtOneShotTimer();
  void Start(int ms, std::function<void()> done) override;

 private:
  QTimer timer_;
  std::function<void()> done_;
};

}  // namespace varnock
