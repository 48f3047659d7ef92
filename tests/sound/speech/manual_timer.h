#pragma once

#include "sound/speech/reco_timer.h"

namespace varnock::testing {

/// A RecoTimer that only the test fires; counts how often it was started.
class ManualTimer : public RecoTimer {
 public:
  void Start() override {
    active_ = true;
    ++starts_;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }

  /// Lets the interval pass: fires if the timer is running.
  void Elapse() {
    if (active_) Fire();
  }
  int starts() const { return starts_; }

 private:
  bool active_ = false;
  int starts_ = 0;
};

}  // namespace varnock::testing
