// varnock-sim as the user starts it: the front end. It runs the commands
// that need only the checker, the walls or the robot's image (check, walls,
// image, help, --version) in English, and loads the whole program for the
// rest and for every command in another language.
#include <string>
#include <variant>
#include <vector>

#include "base/translation.h"
#include "cli/front_end.h"

int main(int argc, char** argv) {
  // The translations come with the whole program: in English the front end
  // runs its commands itself, in another language it hands them on.
  if (varnock::DesktopLanguage() != "en") {
    return varnock::cli::RunWholeProgram(argc, argv);
  }
  const varnock::cli::CommandLineOutcome outcome = varnock::cli::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc));
  if (const int* code = std::get_if<int>(&outcome)) return *code;
  return varnock::cli::RunWholeProgram(argc, argv);
}
