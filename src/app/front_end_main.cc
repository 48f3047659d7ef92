// varnock-sim as the user starts it: the front end. It runs the commands
// that need only the checker, the walls or the robot's image (check, walls,
// image, help, --version), and loads the whole program for the rest.
#include <string>
#include <variant>
#include <vector>

#include "base/translation.h"
#include "cli/front_end.h"

int main(int argc, char** argv) {
  // In another language than English the front end loads the translations
  // first; without them the whole program, which holds them too, speaks.
  if (const std::string language = varnock::DesktopLanguage();
      language != "en" && !varnock::cli::UseLanguageModule(language)) {
    return varnock::cli::RunWholeProgram(argc, argv);
  }
  const varnock::cli::CommandLineOutcome outcome = varnock::cli::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc));
  if (const int* code = std::get_if<int>(&outcome)) return *code;
  return varnock::cli::RunWholeProgram(argc, argv);
}
