#pragma once

#include <QTimer>
#include <functional>

namespace varnock {

/// The timer that clears the speech code a while after a recognition; an
/// interface so that tests can fire it by hand.
class RecoTimer {
 public:
  virtual ~RecoTimer() = default;

  /// Starts counting the interval from now.
  virtual void Start() = 0;
  /// Stops counting; no timeout follows.
  virtual void Stop() = 0;
  /// Whether the interval is being counted.
  virtual bool IsActive() const = 0;

  /// Called on the owner's thread each time the interval has passed.
  void set_on_timeout(std::function<void()> on_timeout) {
    on_timeout_ = std::move(on_timeout);
  }

 protected:
  void Fire() {
    if (on_timeout_) on_timeout_();
  }

 private:
  std::function<void()> on_timeout_;
};

/// RecoTimer on a QTimer of the calling thread.
class QtRecoTimer : public RecoTimer {
 public:
  /// interval_ms: time from Start to the timeout, in milliseconds.
  explicit QtRecoTimer(int interval_ms);

  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace varnock
