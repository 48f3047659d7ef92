#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "cli/front_end.h"

namespace varnock::cli {

int RunWholeProgram(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path executable =
      std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path module =
      (executable.parent_path() / VARNOCK_WHOLE_PROGRAM).lexically_normal();
  // Loaded only now, so that the commands the front end runs itself start
  // without the window's, the simulator's and the sound's libraries.
  void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    std::cerr << "varnock-sim: cannot load " << module.string() << ": "
              << dlerror() << "\n";
    return 1;
  }
  using Main = int (*)(int, char**);
  const auto main = reinterpret_cast<Main>(dlsym(handle, "varnock_main"));
  if (main == nullptr) {
    std::cerr << "varnock-sim: " << module.string()
              << " is not varnock-sim's: " << dlerror() << "\n";
    return 1;
  }
  return main(argc, argv);
}

}  // namespace varnock::cli
