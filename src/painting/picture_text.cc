#include "painting/picture_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "simulation/qt_image_work.h"

namespace varnock {
namespace {

// While the application is made, Qt's notes on where it found no desktop
// (no XDG_RUNTIME_DIR, say) are for no one: the application shows nothing.
// What stops it still goes where Qt's messages go.
QtMessageHandler handler_before = nullptr;

void KeepSetUpNotesQuiet(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (handler_before) {
    handler_before(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

char program_name[] = "varnock-sim";
char platform_option[] = "-platform";
char offscreen[] = "offscreen";

}  // namespace

PictureText::PictureText() {
  if (QCoreApplication::instance() != nullptr) return;
  // The platform named on the command line, rather than in
  // QT_QPA_PLATFORM, is this process's alone, and wins over the variable.
  argument_count_ = 3;
  arguments_[0] = program_name;
  arguments_[1] = platform_option;
  arguments_[2] = offscreen;
  handler_before = qInstallMessageHandler(KeepSetUpNotesQuiet);
  try {
    application_ =
        std::make_unique<QGuiApplication>(argument_count_, arguments_);
  } catch (...) {
    qInstallMessageHandler(handler_before);
    throw;
  }
  qInstallMessageHandler(handler_before);
  // The image thread is told of the application, which waits for it when
  // it goes.
  RunQtImageWork([] {});
}

PictureText::~PictureText() = default;

bool PicturesCarryText() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) !=
         nullptr;
}

}  // namespace varnock
