/*
 * Builds the clock and seed sources that the evaluator calls when it reads the time functions and
 * RANDOM.
 */
#include "interpreter/environment.h"

#include <chrono>
#include <random>

namespace varnock {

Environment SystemEnvironment() {
  Environment env;
  env.local_time = [] {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
  };
  env.random_seed = [] {
    const auto ticks =
        std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks);
  };
  return env;
}

Environment SeededEnvironment(uint32_t seed) {
  Environment env = SystemEnvironment();
  // The engine lives inside the closure, hence mutable; a copy of the Environment carries its own
  // engine and repeats the same seeds from there.
  env.random_seed = [engine = std::mt19937(seed)]() mutable {
    return static_cast<uint32_t>(engine());
  };
  return env;
}

}  // namespace varnock
