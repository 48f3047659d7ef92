/*
 * Sets the process-wide names and widget style through Qt's static setters; QApplication takes
 * ownership of the style.
 */
#include "windows/common/application_setup.h"

#include <QApplication>

#include "windows/access/focus_style.h"

namespace varnock {

void SetUpApplication() {
  QCoreApplication::setApplicationName("varnock-sim");
  QGuiApplication::setDesktopFileName("varnock-sim");
  QApplication::setStyle(new FocusStyle);
}

}  // namespace varnock
