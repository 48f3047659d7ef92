#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "base/translation.h"
#include "cli/front_end.h"

namespace varnock::cli {
namespace {

// A module of the program, from where this executable lies.
std::filesystem::path ModuleBeside(const char* relative) {
  std::error_code error;
  const std::filesystem::path executable =
      std::filesystem::read_symlink("/proc/self/exe", error);
  return (executable.parent_path() / relative).lexically_normal();
}

}  // namespace

bool UseLanguageModule(const std::string& code) {
  // Loaded only in another language than English, so that the commands the
  // front end runs start without Qt in English.
  void* handle = dlopen(ModuleBeside(VARNOCK_LANGUAGE_MODULE).c_str(),
                        RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return false;
  using Load = TranslateFunction (*)(const char*);
  const auto load =
      reinterpret_cast<Load>(dlsym(handle, "varnock_translation"));
  const TranslateFunction translate = load ? load(code.c_str()) : nullptr;
  if (translate == nullptr) return false;
  SetTranslateFunction(translate, code);
  return true;
}

int RunWholeProgram(int argc, char** argv) {
  const std::filesystem::path module = ModuleBeside(VARNOCK_WHOLE_PROGRAM);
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
