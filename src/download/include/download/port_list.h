#pragma once

#include <string>
#include <vector>

namespace varnock {

/// A serial port of this machine.
struct SerialPortEntry {
  std::string device;       ///< its path, "/dev/ttyUSB0"
  std::string description;  ///< what the system says it is; empty if nothing
};

/// The serial ports this machine has (ttyS*, ttyUSB*, ttyACM*), sorted by
/// device path.
std::vector<SerialPortEntry> ListSerialPortEntries();

/// Device paths of the serial ports of ListSerialPortEntries.
std::vector<std::string> ListSerialPorts();

}  // namespace varnock
