#include "windows/download/download_messages.h"

namespace varnock {
namespace {

// What the serial layer and the protocol report, by a part of their text,
// and what it means for the one at the robot. The first match counts.
struct Explanation {
  const char* reason_part;
  const char* plain_words;
};

constexpr Explanation kExplanations[] = {
    {"GetChar Timeout",
     "The robot did not answer in time. Is it switched on, in download "
     "mode, and on this port?"},
    {"the port is not open",
     "The port is not open. Choose the robot's port and press Open first."},
    {"no port chosen", "No port is chosen. Choose the robot's port first."},
    {"Permission denied",
     "This user may not use the port. Ask for membership of the group "
     "\"dialout\", then log in again."},
    {"the port is in use",
     "Another program is using the port. Close it and try again."},
    {"Device or resource busy",
     "Another program is using the port. Close it and try again."},
    {"not a serial port",
     "That is not a serial port. Choose the port the robot's cable is "
     "plugged into."},
    {"No such file or directory",
     "There is no such port. Is the robot's cable plugged in?"},
    {"cannot open",
     "The port could not be opened. Is the robot's cable plugged in?"},
    {"cannot write to",
     "The port stopped taking data. Is the robot's cable still plugged in?"},
    {"refused",
     "The robot kept refusing the data. Check the cable and try again."},
    {"failed its checksums",
     "The robot's answers arrived garbled. Check the cable and try again."},
    {"does not begin AA AA",
     "The robot is not ready to take a program. Put it in download mode and "
     "try again."},
    {"the robot takes at most",
     "The program is too large for the robot. Make it shorter."},
};

}  // namespace

QString ExplainDownloadFailure(const QString& reason) {
  for (const Explanation& e : kExplanations) {
    if (reason.contains(e.reason_part, Qt::CaseInsensitive)) {
      return QString("%1 (%2)").arg(e.plain_words, reason);
    }
  }
  return QString("The download did not work. (%1)").arg(reason);
}

}  // namespace varnock
