// How long varnock-sim's commands take from start to exit, beside a trivial
// program on the same machine: check of a short program, --help and
// --version, which the front end runs itself, and run of a short program,
// which loads the whole program; and check and --help in German, which the
// front end hands to the whole program with its translations. Each is
// started 200 times, the commands
// taking turns so that a change in the machine's load falls on all of them.
//
//   command_start_bench [STARTS]
//
// Prints the median and the tenth percentile of the wall time, and the
// median processor time (user and system) of each.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::string name;
  std::vector<std::string> args;
  /// What the command's environment says, over the benchmark's own.
  std::string language = "en";
  std::vector<double> wall_ms;
  std::vector<double> cpu_ms;
};

// The benchmark's environment with LANGUAGE set to language.
std::vector<std::string> EnvironmentIn(const std::string& language) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (!text.starts_with("LANGUAGE=")) env.push_back(text);
  }
  env.push_back("LANGUAGE=" + language);
  return env;
}

// Starts args with no input and its output thrown away, waits for it, and
// adds its wall and processor time; false when it could not be started.
bool TimeOnce(Command& command) {
  std::vector<char*> argv;
  for (std::string& arg : command.args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = EnvironmentIn(command.language);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed =
      posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) return false;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  command.wall_ms.push_back(
      std::chrono::duration<double, std::milli>(end - start).count());
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 +
           static_cast<double>(t.tv_usec) / 1e3;
  };
  command.cpu_ms.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
  return true;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(
      share * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  const int starts = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::string sim = VARNOCK_SIM_BINARY;
  const std::string hello = VARNOCK_SOURCE_DIR "/examples/hello.txt";
  std::vector<Command> commands = {
      {"trivial C++ program", {VARNOCK_TRIVIAL_BINARY}, "en", {}, {}},
      {"/bin/true", {"/bin/true"}, "en", {}, {}},
      {"check hello.txt", {sim, "check", hello}, "en", {}, {}},
      {"--help", {sim, "--help"}, "en", {}, {}},
      {"--version", {sim, "--version"}, "en", {}, {}},
      {"run hello.txt", {sim, "run", hello}, "en", {}, {}},
      {"check hello.txt, de", {sim, "check", hello}, "de", {}, {}},
      {"--help, de", {sim, "--help"}, "de", {}, {}},
  };
  for (int i = 0; i < starts; ++i) {
    for (Command& command : commands) {
      if (!TimeOnce(command)) {
        std::fprintf(stderr, "cannot start %s\n", command.args[0].c_str());
        return 1;
      }
    }
  }
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("%d starts each, load average %.2f\n", starts, load[0]);
  for (const Command& command : commands) {
    std::printf("%-22s median %6.2f ms  p10 %6.2f ms  processor %6.2f ms\n",
                command.name.c_str(), Percentile(command.wall_ms, 0.5),
                Percentile(command.wall_ms, 0.1),
                Percentile(command.cpu_ms, 0.5));
  }
  return 0;
}
