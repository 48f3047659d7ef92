#pragma once

#include <string>
#include <vector>

namespace varnock {

/// Device paths of the serial ports this machine has (ttyS*, ttyUSB*,
/// ttyACM*), sorted by name.
std::vector<std::string> ListSerialPorts();

}  // namespace varnock
