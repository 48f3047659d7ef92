/*
 * Sets a Qt timer's interval and passes its timeouts to Fire.
 */
#include "sound/speech/reco_timer.h"

namespace varnock {

QtRecoTimer::QtRecoTimer(int interval_ms) {
  timer_.setInterval(interval_ms);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

}  // namespace varnock
