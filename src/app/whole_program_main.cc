// The whole program: the window and every command, loaded by the front end
// (front_end_main.cc) for what it does not run itself.
#include <QApplication>
#include <QMessageLogger>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/translation.h"
#include "cli/front_end.h"
#include "language/language.h"
#include "windows/common/application_setup.h"
#include "windows/common/settings.h"
#include "windows/access/text_size.h"
#include "windows/main/main_window.h"
#include "windows/task_editor/task_editor_command.h"

namespace {

using varnock::FillTemplate;
using varnock::Translate;

// What the environment says about the display the window would open on.
std::string NoDisplayReason() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) {
    return FillTemplate(
        Translate("CommandLine", "Qt's platform {0} does not start"),
        {platform.toStdString()});
  }
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString x11 = qEnvironmentVariable("DISPLAY");
  if (wayland.isEmpty() && x11.isEmpty()) {
    return Translate("CommandLine", "DISPLAY is not set");
  }
  return FillTemplate(Translate("CommandLine", "cannot reach the display {0}"),
                      {(wayland.isEmpty() ? x11 : wayland).toStdString()});
}

// While Qt looks for a display: what it says is held back, and its fatal
// message that there is none becomes one line of ours and exit code 1.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};
std::vector<HeldMessage> held_messages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context,
                 const QString& text) {
  if (type == QtFatalMsg) {
    std::cerr << "varnock-sim: "
              << FillTemplate(
                     Translate("CommandLine",
                               "cannot open the window: {0}; the commands work "
                               "without one (varnock-sim --help)"),
                     {NoDisplayReason()})
              << "\n";
    std::_Exit(1);
  }
  held_messages.push_back({type, context.file, context.line, context.function,
                           context.category, text});
}

// Hands the messages held back on as Qt would have shown them.
void PassOnHeldMessages() {
  for (const HeldMessage& m : held_messages) {
    const QMessageLogger logger(m.file, m.line, m.function, m.category);
    switch (m.type) {
      case QtDebugMsg:
        logger.debug("%s", qUtf8Printable(m.text));
        break;
      case QtInfoMsg:
        logger.info("%s", qUtf8Printable(m.text));
        break;
      case QtWarningMsg:
        logger.warning("%s", qUtf8Printable(m.text));
        break;
      default:
        logger.critical("%s", qUtf8Printable(m.text));
        break;
    }
  }
  held_messages.clear();
}

int RunWindow(int argc, char** argv,
              const varnock::cli::WindowRequest& request) {
  const std::optional<std::string>& program = request.program;
  // Qt reads the interface's scale once, as the application starts.
  varnock::ApplyLargeInterface(varnock::Settings());
  const QtMessageHandler previous = qInstallMessageHandler(&HoldMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  PassOnHeldMessages();
  varnock::SetUpApplication();
  // The language chosen in the window, else the desktop's, now for the
  // windows' own texts too.
  const QString chosen = varnock::Settings().language();
  varnock::UseLanguage(chosen.isEmpty() ? varnock::DesktopLanguage()
                                        : chosen.toStdString());
  varnock::MainWindow window;
  window.show();
  QString reason;
  if (!request.task_file.empty() &&
      !window.OpenTask(QString::fromStdString(request.task_file),
                       QString::fromStdString(request.task_id), &reason)) {
    std::cerr << "varnock-sim: "
              << FillTemplate(
                     Translate("CommandLine", "cannot open the task: {0}"),
                     {reason.toStdString()})
              << "\n";
  }
  if (program && !window.OpenProgramFile(QString::fromStdString(*program))) {
    std::cerr << "varnock-sim: "
              << FillTemplate(Translate("CommandLine", "cannot open {0}"),
                              {*program})
              << "\n";
  }
  if (!request.edit_task.empty() &&
      !window.task_editor().Edit(QString::fromStdString(request.edit_task),
                                 QString::fromStdString(request.task_id),
                                 &reason)) {
    std::cerr << "varnock-sim: cannot edit the task: " << reason.toStdString()
              << "\n";
  }
  if (qEnvironmentVariableIsSet("VARNOCK_EXIT_AFTER_FIRST_FRAME")) {
    // For measuring start-up and closing: says when the first frame is on
    // screen and how much processor time the process took to draw it, then
    // closes the window as its close box would.
    QObject::connect(
        &window, &varnock::MainWindow::FrameDrawn, &window,
        [&window] {
          std::cout << "first frame after "
                    << std::clock() * 1000 / CLOCKS_PER_SEC
                    << " ms of processor time" << std::endl;
          window.close();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
  return QApplication::exec();
}

}  // namespace

// What the front end calls once it has loaded this module: the whole
// program, which defines every command, so nothing is handed on from here.
extern "C" __attribute__((visibility("default"))) int varnock_main(
    int argc, char** argv) {
  // The commands speak the desktop's language; in English no translation is
  // loaded at all.
  if (const std::string language = varnock::DesktopLanguage();
      language != "en") {
    varnock::UseLanguage(language);
  }
  const varnock::cli::CommandLineOutcome outcome = varnock::cli::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc));
  if (const int* code = std::get_if<int>(&outcome)) return *code;
  return RunWindow(argc, argv, std::get<varnock::cli::WindowRequest>(outcome));
}
