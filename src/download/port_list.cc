/*
 * Narrows the ports Qt reports to three name families and sorts them by path; the plain path list
 * is cut from that same result, so both agree in content and order.
 */
#include "download/port_list.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace varnock {

std::vector<SerialPortEntry> ListSerialPortEntries() {
  std::vector<SerialPortEntry> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    const QString name = info.portName();
    if (name.startsWith("ttyS") || name.startsWith("ttyUSB") ||
        name.startsWith("ttyACM")) {
      const QString description = info.description().isEmpty()
                                      ? info.manufacturer()
                                      : info.description();
      ports.push_back(
          {info.systemLocation().toStdString(), description.toStdString()});
    }
  }
  // Paths compare as text, not by number, so /dev/ttyUSB10 comes before /dev/ttyUSB2.
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortEntry& a, const SerialPortEntry& b) {
              return a.device < b.device;
            });
  return ports;
}

std::vector<std::string> ListSerialPorts() {
  std::vector<std::string> devices;
  // The temporary list lives until the loop ends, so its strings can be moved out.
  for (SerialPortEntry& port : ListSerialPortEntries()) {
    devices.push_back(std::move(port.device));
  }
  return devices;
}

}  // namespace varnock
