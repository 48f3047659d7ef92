#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "windows/application_setup.h"
#include "windows/main_window.h"

namespace {

int RunWindow(int argc, char** argv, const std::vector<std::string>& args) {
  QApplication app(argc, argv);
  varnock::SetUpApplication();
  varnock::MainWindow window;
  window.show();
  if (!args.empty() &&
      !window.OpenProgramFile(QString::fromStdString(args[0]))) {
    std::cerr << "varnock-sim: cannot open " << args[0] << "\n";
  }
  if (qEnvironmentVariableIsSet("VARNOCK_EXIT_AFTER_FIRST_FRAME")) {
    // For measuring start-up: the time from launch to the first frame.
    QObject::connect(&window, &varnock::MainWindow::FrameDrawn, &app,
                     &QApplication::quit, Qt::QueuedConnection);
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = varnock::cli::RunCommand(args);
  if (code >= 0) return code;
  const bool program_file = args.size() == 1 && args[0].size() > 4 &&
                            args[0].compare(args[0].size() - 4, 4, ".txt") == 0;
  if (!args.empty() && !program_file && args[0].rfind("-", 0) != 0) {
    std::cerr << "varnock-sim: unknown command " << args[0]
              << " (commands: " << varnock::cli::CommandList()
              << "; or a program FILE.txt to open)\n";
    return 2;
  }
  return RunWindow(argc, argv, args);
}
