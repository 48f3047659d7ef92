/*
 * Turns a technical failure reason into advice in plain words. A table pairs fragments of reasons
 * with explanations, and the lookup takes the first row whose fragment occurs in the reason. The
 * original reason is kept in brackets after the advice, and a reason that no row matches gets a
 * general sentence instead.
 */
#include "windows/download/download_messages.h"

#include <QCoreApplication>

namespace varnock {
namespace {

// What the serial layer and the protocol report, by a part of their text,
// and what it means for the one at the robot. The first match counts.
struct Explanation {
  const char* reason_part;
  // The untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation tools, and
  // the lookup at run time must name the same context, "varnock::DownloadWindow".
  const char* plain_words;
};

// Order matters: specific fragments stand before general ones. A reason such as "cannot open the
// port: Permission denied" holds two of them and gets the advice about the group, because that row
// comes before "cannot open".
constexpr Explanation kExplanations[] = {
    {"GetChar Timeout",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "The robot did not answer in time. Is it switched on, in download "
         "mode, and on this port?")},
    {"the port is not open",
     QT_TRANSLATE_NOOP("varnock::DownloadWindow",
                       "The port is not open. Choose the robot's port and "
                       "press Open first.")},
    {"no port chosen",
     QT_TRANSLATE_NOOP("varnock::DownloadWindow",
                       "No port is chosen. Choose the robot's port first.")},
    {"Permission denied",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "This user may not use the port. Ask for membership of the group "
         "\"dialout\", then log in again.")},
    {"the port is in use",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "Another program is using the port. Close it and try again.")},
    {"Device or resource busy",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "Another program is using the port. Close it and try again.")},
    {"not a serial port",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "That is not a serial port. Choose the port the robot's cable is "
         "plugged into.")},
    {"No such file or directory",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "There is no such port. Is the robot's cable plugged in?")},
    {"cannot open",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "The port could not be opened. Is the robot's cable plugged in?")},
    {"cannot write to",
     QT_TRANSLATE_NOOP("varnock::DownloadWindow",
                       "The port stopped taking data. Is the robot's cable "
                       "still plugged in?")},
    {"refused",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "The robot kept refusing the data. Check the cable and try again.")},
    {"failed its checksums",
     QT_TRANSLATE_NOOP("varnock::DownloadWindow",
                       "The robot's answers arrived garbled. Check the cable "
                       "and try again.")},
    {"does not begin AA AA",
     QT_TRANSLATE_NOOP("varnock::DownloadWindow",
                       "The robot is not ready to take a program. Put it in "
                       "download mode and "
                       "try again.")},
    {"the robot takes at most",
     QT_TRANSLATE_NOOP(
         "varnock::DownloadWindow",
         "The program is too large for the robot. Make it shorter.")},
};

}  // namespace

QString ExplainDownloadFailure(const QString& reason) {
  for (const Explanation& e : kExplanations) {
    // The fragment may stand anywhere in the reason and in either case, so a reworded report that
    // loses it falls through to the general sentence.
    if (reason.contains(e.reason_part, Qt::CaseInsensitive)) {
      // Both values go in with one arg call, so a "%1" or "%2" inside the advice or the reason
      // stays as it is.
      return QString("%1 (%2)").arg(
          QCoreApplication::translate("varnock::DownloadWindow", e.plain_words),
          reason);
    }
  }
  // Translated before the reason is filled in, since the catalogue is searched for the text with
  // its "%1".
  return QCoreApplication::translate("varnock::DownloadWindow",
                                     "The download did not work. (%1)")
      .arg(reason);
}

}  // namespace varnock
