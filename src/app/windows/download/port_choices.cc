/*
 * Gathers, orders and words the serial ports on offer and turns a chosen or typed text back into a
 * device, so PortChoiceText and DeviceOfPortText must agree on the " (" between device and
 * description.
 */
#include "windows/download/port_choices.h"

#include <algorithm>

#include "download/port_list.h"

namespace varnock {

std::vector<PortChoice> SerialPortChoices() {
  std::vector<PortChoice> choices;
  for (const SerialPortEntry& port : ListSerialPortEntries()) {
    choices.push_back({QString::fromStdString(port.device),
                       QString::fromStdString(port.description)});
  }
  OrderPortChoices(choices);
  return choices;
}

void OrderPortChoices(std::vector<PortChoice>& choices) {
  // Stable, so A, B (x), C, D (y) becomes B, D, A, C.
  std::stable_partition(
      choices.begin(), choices.end(),
      [](const PortChoice& choice) { return !choice.description.isEmpty(); });
}

QString PortToShow(const std::vector<PortChoice>& choices,
                   const QString& shown_before, const QString& last_opened) {
  if (!shown_before.isEmpty()) return shown_before;
  for (const PortChoice& choice : choices) {
    // A last opened port that is not listed gives way to the first choice.
    if (choice.device == last_opened) return last_opened;
  }
  return choices.empty() ? last_opened : choices.front().device;
}

QString PortChoiceText(const PortChoice& choice) {
  return choice.description.isEmpty()
             ? choice.device
             : QString("%1 (%2)").arg(choice.device, choice.description);
}

QString DeviceOfPortText(const QString& text) {
  // "/dev/ttyUSB0 (FT232R USB UART)" is cut at index 12; text without " (" is only trimmed.
  const qsizetype bracket = text.indexOf(" (");
  return (bracket < 0 ? text : text.left(bracket)).trimmed();
}

}  // namespace varnock
