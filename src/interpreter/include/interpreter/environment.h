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

}  // namespace varnock
