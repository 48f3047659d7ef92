#pragma once

#include <QString>
#include <vector>

namespace varnock {

/// A serial port to offer for the download.
struct PortChoice {
  QString device;       ///< its path, "/dev/ttyUSB0"
  QString description;  ///< what the system says it is; empty if unknown
};

/// The serial ports of this machine: first those the system describes (an
/// adapter that is plugged in), then the rest, each group by name.
std::vector<PortChoice> SerialPortChoices();

/// Puts the described ports before the others, keeping the order within
/// each group.
void OrderPortChoices(std::vector<PortChoice>& choices);

/// The port the list shows when it is filled: the one shown before (typed
/// or chosen), else the last one opened while it is there, else the first
/// choice; the last one opened when there is no choice at all.
QString PortToShow(const std::vector<PortChoice>& choices,
                   const QString& shown_before, const QString& last_opened);

/// How a port shows in the port list: "/dev/ttyUSB0 (FT232R USB UART)", or
/// the device alone.
QString PortChoiceText(const PortChoice& choice);

/// The device a text of the port list names: the text up to its
/// description, without blanks around it.
QString DeviceOfPortText(const QString& text);

}  // namespace varnock
