#include "interpreter/environment.h"

#include <chrono>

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

}  // namespace varnock
