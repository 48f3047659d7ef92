#include "windows/common/application_setup.h"

#include <QGuiApplication>

namespace varnock {

void SetUpApplication() {
  QCoreApplication::setApplicationName("varnock-sim");
  QGuiApplication::setDesktopFileName("varnock-sim");
}

}  // namespace varnock
