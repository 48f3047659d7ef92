#include "download/port_list.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace varnock {

std::vector<std::string> ListSerialPorts() {
  std::vector<std::string> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    const QString name = info.portName();
    if (name.startsWith("ttyS") || name.startsWith("ttyUSB") ||
        name.startsWith("ttyACM")) {
      ports.push_back(info.systemLocation().toStdString());
    }
  }
  std::sort(ports.begin(), ports.end());
  return ports;
}

}  // namespace varnock
