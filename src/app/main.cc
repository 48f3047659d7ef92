#include <QApplication>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/front_end.h"
#include "language/language.h"
#include "windows/common/settings.h"
#include "windows/common/application_setup.h"
#include "windows/main/main_window.h"

namespace {

int RunWindow(int argc, char** argv,
              const varnock::cli::WindowRequest& request) {
  const std::optional<std::string>& program = request.program;
  QApplication app(argc, argv);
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
    std::cerr << "varnock-sim: cannot open the task: " << reason.toStdString()
              << "\n";
  }
  if (program && !window.OpenProgramFile(QString::fromStdString(*program))) {
    std::cerr << "varnock-sim: cannot open " << *program << "\n";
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

int main(int argc, char** argv) {
  // The command line speaks the desktop's language; in English it loads no
  // translation at all.
  const std::string language = varnock::DesktopLanguage();
  if (language != "en") varnock::UseLanguage(language);
  const std::variant<int, varnock::cli::WindowRequest> outcome =
      varnock::cli::RunCommandLine(
          std::vector<std::string>(argv + 1, argv + argc));
  if (const int* code = std::get_if<int>(&outcome)) return *code;
  return RunWindow(argc, argv, std::get<varnock::cli::WindowRequest>(outcome));
}
