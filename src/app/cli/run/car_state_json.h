#pragma once

#include <cstdint>
#include <string>

namespace varnock {
class Simulator;
}

namespace varnock::cli {

/// The line `run --state` ends with: the ticks run, whether the program
/// runs, its variables, the car's place and heading, the sensors, LEDs and
/// pen, as one JSON line.
std::string CarStateJson(int64_t ticks, const Simulator& sim);

}  // namespace varnock::cli
