#include <QApplication>
#include <ctime>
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
