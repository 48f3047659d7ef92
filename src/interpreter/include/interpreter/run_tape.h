#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

namespace varnock {

/// RECO's code from one step of a run on; steps count from 1, the first
/// step after the tape began.
struct RecoFrom {
  int64_t step = 0;
  int16_t code = 0;
};

/// Everything a run read from outside its program and the simulated car, in
/// the order it read it: RANDOM's seeds, the clock, whether a melody or the
/// talking clock it waited for still sounded, and RECO's code. The same
/// program run again from the same start with this tape goes tick for tick
/// as the run it was recorded from, whatever the speed, the sound card or the
/// microphone did then.
struct RunTape {
  std::vector<uint32_t> random_seeds;
  std::vector<std::tm> local_times;
  /// Each answer to whether the sound a statement waits for still sounds.
  std::vector<bool> still_sounding;
  /// RECO's code at step 1, and again at each step it changed.
  std::vector<RecoFrom> reco;
  /// Steps recorded.
  int64_t steps = 0;
};

}  // namespace varnock
