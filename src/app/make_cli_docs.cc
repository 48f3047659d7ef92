// Writes varnock-sim's manual page and bash completion script, made from
// its command table, for the build to install.
// Usage: make_cli_docs MANUAL_PAGE COMPLETION_SCRIPT
#include <fstream>
#include <iostream>

#include "cli/front_end.h"

namespace {

bool Write(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << "make_cli_docs: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_cli_docs MANUAL_PAGE COMPLETION_SCRIPT\n";
    return 2;
  }
  const bool written = Write(argv[1], varnock::cli::ManualPage()) &&
                       Write(argv[2], varnock::cli::BashCompletion());
  return written ? 0 : 1;
}
