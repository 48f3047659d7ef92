/*
 * Wraps a single-shot QTimer whose one lasting connection runs whichever callback the latest Start
 * has stored.
 */
#include "windows/common/one_shot_timer.h"

#include <utility>

namespace varnock {

QtOneShotTimer::QtOneShotTimer() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (done_) done_();
  });
}

void QtOneShotTimer::Start(int ms, std::function<void()> done) {
  done_ = std::move(done);
  timer_.start(ms);
}

}  // namespace varnock
