#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace varnock {

/// What the language reads from the computer: local time and the seed of
/// RANDOM. Replaceable so that tests and headless runs can fix them.
struct Environment {
  /// Current local date and time.
  std::function<std::tm()> local_time;
  /// A fresh seed for one RANDOM draw.
  std::function<uint32_t()> random_seed;
};

/// The computer's clock and its high-resolution counter.
Environment SystemEnvironment();

/// The computer's clock, with RANDOM's seeds drawn in turn from a Mersenne
/// Twister (std::mt19937) started at seed: the same seed gives the same
/// numbers on every run, in `run --seed` and in a task alike.
Environment SeededEnvironment(uint32_t seed);

}  // namespace varnock
