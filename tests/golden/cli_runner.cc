// Runs varnock-sim as a user runs it, one case at a time, and checks what it
// did: its exit code, standard output and standard error, and the files it
// wrote. The cases are rows of cli_cases.toml (its head explains the
// fields) or golden programs.
//
// Usage:
//   cli_runner VARNOCK_SIM COMPLETION SOURCE_DIR TABLE NAME
//       runs the case NAME of the table; COMPLETION is the bash completion
//       script the build made for varnock-sim
//   cli_runner VARNOCK_SIM COMPLETION SOURCE_DIR TABLE --check NAME...
//       checks every case of the table: known fields, files that exist,
//       patterns that compile, and a name among the NAMEs CTest registered
//   cli_runner VARNOCK_SIM COMPLETION SOURCE_DIR --golden PROGRAM.txt
//       runs "varnock-sim run PROGRAM.txt" with the arguments in
//       PROGRAM.args beside it and compares its output with PROGRAM.expected
#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_files.h"
#include "simulated_robot.h"

namespace {

namespace fs = std::filesystem;
using varnock::robot_sim::RobotScript;
using varnock::robot_sim::SimulatedRobot;
using namespace cli_cases;

// What a case expects of one file the command writes.
struct OutputCheck {
  std::string path;  // relative to the case's folder, or absolute
  std::optional<std::string> bytes;  // exactly these bytes
  bool wave = false;     // a RIFF wave file of at least kMinWaveBytes
  int png = 0;           // a PNG picture this many pixels square
  int pdf = 0;           // a PDF document of this many pages
  bool regular = false;  // a file of its own, not a link, whatever its bytes
};

// A header alone must not pass: the one NoiseWave writes is 44 bytes, so a file with no samples
// falls well short of this.
constexpr std::uintmax_t kMinWaveBytes = 1000;

// One argument: a word, or the names of the files in the case's folder
// that match a pattern, sorted.
struct Argument {
  // For a glob this is an fnmatch pattern and is used as it stands; placeholders are filled in
  // only when it is a plain word.
  std::string text;
  bool glob = false;
};

// The values of a case's placeholders: {source}, {work}, {robot}.
using Placeholders = std::map<std::string, std::string>;

// Makes one input file at a path, its text's placeholders filled.
using FileMaker = std::function<void(const fs::path&, const Placeholders&)>;

// One run of varnock-sim and what it must do.
struct Case {
  std::string name;
  std::vector<Argument> args;
  std::map<std::string, std::string> env;
  std::string dir = "{work}";
  // Input files made in the work folder before the run: name and maker.
  std::vector<std::pair<std::string, FileMaker>> files;
  std::optional<std::string> stdin_text;
  std::optional<std::string> stdin_file;
  int code = 0;
  std::optional<std::string> stdout_text;
  std::optional<std::string> stdout_pattern;
  std::optional<std::string> stderr_pattern;  // none: stderr must be empty
  std::string stdout_to = "pipe";             // "pipe", "full", "one line"
  std::optional<long> file_size_limit;
  std::optional<long> cpu_limit;     // seconds
  std::optional<std::string> robot;  // "answers", "silent"
  std::optional<std::string> robot_image;
  std::vector<OutputCheck> outputs;
  std::optional<fs::path> stdout_schema;  // an XML schema stdout must meet
  // The args are words being completed in bash, not run.
  bool complete = false;
};

std::string Expand(std::string text, const Placeholders& values,
                   bool for_pattern = false) {
  for (const auto& [name, value] : values) {
    std::string replacement = value;
    // In a pattern the value has to match as plain text, so its special characters get a
    // backslash: "/src/v1.2" becomes "/src/v1\.2", whose dot no longer matches any character.
    if (for_pattern) {
      static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
      replacement = std::regex_replace(value, special, R"(\$&)");
    }
    // The search goes on behind the inserted text. A value that contains its own name would
    // otherwise be replaced forever, and RunCase has such a value: "{robot}" stands for itself
    // when the case has no robot.
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + replacement.size())) {
      text.replace(at, name.size(), replacement);
    }
  }
  return text;
}

// Reads one case of the table; paths in it are relative to table_dir.
class CaseReader {
 public:
  CaseReader(const toml::table& row, fs::path table_dir)
      : row_(row), table_dir_(std::move(table_dir)) {}

  Case Read() {
    Case c;
    c.name = Text("name").value_or("");
    if (c.name.empty()) Fail("a case without a name");
    for (auto&& [key, node] : row_) {
      static const std::set<std::string> kFields = {
          "name",          "args",        "env",         "dir",
          "files",         "stdin",       "stdin_file",  "code",
          "stdout",        "stdout_file", "stdout_hex",  "stdout_pattern",
          "stdout_schema", "stderr",      "stdout_to",   "file_size_limit",
          "cpu_limit",     "robot",       "robot_image", "outputs",
          "complete"};
      if (!kFields.contains(std::string(key.str()))) {
        Fail("unknown field " + std::string(key.str()));
      }
    }
    if (const toml::array* args = row_["args"].as_array()) {
      for (const toml::node& arg : *args) {
        if (const std::optional<std::string> text = arg.value<std::string>()) {
          c.args.push_back({*text});
        } else if (const toml::table* glob = arg.as_table();
                   glob != nullptr && (*glob)["glob"].value<std::string>()) {
          c.args.push_back({*(*glob)["glob"].value<std::string>(), true});
        } else {
          Fail("an argument is text or {glob = \"PATTERN\"}");
        }
      }
    } else {
      Fail("no args");
    }
    if (const toml::table* env = row_["env"].as_table()) {
      for (auto&& [key, node] : *env) {
        const std::optional<std::string> value = node.value<std::string>();
        if (!value) Fail("env holds something other than text");
        c.env[std::string(key.str())] = *value;
      }
    }
    c.dir = Text("dir").value_or(c.dir);
    ReadFiles(c);
    c.stdin_text = Text("stdin");
    c.stdin_file = Text("stdin_file");
    c.code = static_cast<int>(row_["code"].value<int64_t>().value_or(0));
    c.stdout_text = Text("stdout");
    if (const auto file = Text("stdout_file")) {
      if (c.stdout_text) Fail("both stdout and stdout_file");
      c.stdout_text = ReadFile(table_dir_ / *file);
    }
    if (const auto hex = Text("stdout_hex")) {
      if (c.stdout_text) Fail("stdout_hex with stdout or stdout_file");
      c.stdout_text = HexBytes(*hex);
    }
    c.stdout_pattern = Text("stdout_pattern");
    if (const auto schema = Text("stdout_schema")) {
      c.stdout_schema = table_dir_ / *schema;
      if (!fs::exists(*c.stdout_schema))
        Fail("no file " + c.stdout_schema->string());
    }
    c.stderr_pattern = Text("stderr");
    c.stdout_to = Text("stdout_to").value_or(c.stdout_to);
    if (c.stdout_to != "pipe" && c.stdout_to != "full" &&
        c.stdout_to != "one line") {
      Fail("stdout_to is pipe, full or one line, not " + c.stdout_to);
    }
    if (const auto limit = row_["file_size_limit"].value<int64_t>()) {
      c.file_size_limit = static_cast<long>(*limit);
    }
    if (const auto limit = row_["cpu_limit"].value<int64_t>()) {
      c.cpu_limit = static_cast<long>(*limit);
    }
    c.robot = Text("robot");
    if (c.robot && *c.robot != "answers" && *c.robot != "silent") {
      Fail("robot is answers or silent, not " + *c.robot);
    }
    if (const auto image = Text("robot_image"))
      c.robot_image = HexBytes(*image);
    ReadOutputs(c);
    c.complete = row_["complete"].value<bool>().value_or(false);
    for (const std::string& pattern :
         {c.stdout_pattern.value_or(""), c.stderr_pattern.value_or("")}) {
      try {
        std::regex compiled(pattern);
      } catch (const std::regex_error& e) {
        Fail("pattern " + pattern + " does not compile: " + e.what());
      }
    }
    return c;
  }

 private:
  // The message starts with the line where the row begins, and ReadTable puts the table's path in
  // front, giving "PATH:12: no args".
  [[noreturn]] void Fail(const std::string& message) const {
    throw TableError(std::to_string(row_.source().begin.line) + ": " + message);
  }

  // Tells an absent field, which gives nullopt and lets the caller choose a default, from one of
  // the wrong type, which is a mistake in the table.
  std::optional<std::string> Text(const char* field) const {
    const toml::node_view<const toml::node> node = row_[field];
    if (!node) return std::nullopt;
    const std::optional<std::string> text = node.value<std::string>();
    if (!text) Fail(std::string(field) + " is not text");
    return text;
  }

  void ReadFiles(Case& c) const {
    const toml::table* files = row_["files"].as_table();
    if (files == nullptr) return;
    for (auto&& [key, node] : *files) {
      const std::string name = NameBytes(std::string(key.str()));
      if (const auto text = node.value<std::string>()) {
        c.files.emplace_back(
            name, [text = *text](const fs::path& path, const Placeholders&) {
              WriteFile(path, text);
            });
        continue;
      }
      const toml::table* maker = node.as_table();
      if (maker == nullptr)
        Fail("file " + name + " is neither text nor a table");
      if (const auto from = (*maker)["from"].value<std::string>()) {
        const fs::path source = table_dir_ / *from;
        if (!fs::exists(source)) Fail("no file " + source.string());
        c.files.emplace_back(
            name, [source](const fs::path& path, const Placeholders&) {
              WriteFile(path, ReadFile(source));
            });
      } else if (const auto text = (*maker)["speak"].value<std::string>()) {
        const std::string voice =
            (*maker)["voice"].value<std::string>().value_or("en-us");
        const int speed = static_cast<int>(
            (*maker)["words_per_minute"].value<int64_t>().value_or(160));
        c.files.emplace_back(name,
                             [=](const fs::path& path, const Placeholders&) {
                               Speak(*text, voice, speed, path);
                             });
      } else if (const auto seconds = (*maker)["seconds"].value<double>()) {
        const int rate =
            static_cast<int>((*maker)["rate"].value<int64_t>().value_or(22050));
        const int noise =
            static_cast<int>((*maker)["noise"].value<int64_t>().value_or(0));
        c.files.emplace_back(
            name, [=](const fs::path& path, const Placeholders&) {
              WriteFile(path, NoiseWave(*seconds, rate, noise));
            });
      } else if (const auto target = (*maker)["link"].value<std::string>()) {
        c.files.emplace_back(name,
                             [target = *target](const fs::path& path,
                                                const Placeholders& values) {
                               fs::create_directories(path.parent_path());
                               fs::create_symlink(Expand(target, values), path);
                             });
      } else if ((*maker)["folder"].value<bool>().value_or(false)) {
        c.files.emplace_back(name,
                             [](const fs::path& path, const Placeholders&) {
                               fs::create_directories(path);
                             });
      } else if ((*maker)["fifo"].value<bool>().value_or(false)) {
        c.files.emplace_back(
            name, [](const fs::path& path, const Placeholders&) {
              fs::create_directories(path.parent_path());
              if (mkfifo(path.c_str(), 0600) != 0) {
                throw TableError("cannot make the pipe " + path.string());
              }
            });
      } else {
        Fail("file " + name +
             " needs from, speak, seconds, link, folder or fifo");
      }
    }
  }

  void ReadOutputs(Case& c) const {
    const toml::table* outputs = row_["outputs"].as_table();
    if (outputs == nullptr) return;
    for (auto&& [key, node] : *outputs) {
      OutputCheck check;
      check.path = NameBytes(std::string(key.str()));
      const toml::table* expect = node.as_table();
      if (expect == nullptr) Fail("output " + check.path + " is no table");
      if (const auto text = (*expect)["text"].value<std::string>()) {
        check.bytes = *text;
      } else if (const auto hex = (*expect)["hex"].value<std::string>()) {
        check.bytes = HexBytes(*hex);
      } else if (const auto file = (*expect)["same_as"].value<std::string>()) {
        check.bytes = ReadFile(table_dir_ / *file);
      } else if ((*expect)["wave"].value<bool>().value_or(false)) {
        check.wave = true;
      } else if (const auto side = (*expect)["png"].value<int64_t>()) {
        check.png = static_cast<int>(*side);
      } else if (const auto pages = (*expect)["pdf"].value<int64_t>()) {
        check.pdf = static_cast<int>(*pages);
      } else if ((*expect)["regular"].value<bool>().value_or(false)) {
        check.regular = true;
      } else {
        Fail("output " + check.path +
             " needs text, hex, same_as, wave, png, pdf or regular");
      }
      c.outputs.push_back(std::move(check));
    }
  }

  // Only a reference, so the parsed table must outlive the reader. ReadTable holds the table in a
  // local variable and uses each reader for a single call.
  const toml::table& row_;
  fs::path table_dir_;
};

// Reads every row even when a single case is wanted, so one mistake anywhere in the table stops
// all of its cases, not just its own.
std::vector<Case> ReadTable(const fs::path& table) {
  toml::table root;
  try {
    root = toml::parse_file(table.string());
  } catch (const toml::parse_error& e) {
    std::ostringstream message;
    message << table.string() << ":" << e.source().begin.line << ": "
            << e.description();
    throw TableError(message.str());
  }
  const toml::array* rows = root["case"].as_array();
  if (rows == nullptr) throw TableError(table.string() + " holds no [[case]]");
  std::vector<Case> cases;
  std::set<std::string> names;
  for (const toml::node& row : *rows) {
    try {
      if (!row.is_table()) throw TableError("a case that is no table");
      cases.push_back(CaseReader(*row.as_table(), table.parent_path()).Read());
    } catch (const TableError& e) {
      throw TableError(table.string() + ":" + e.what());
    }
    // Main runs the first case with a given name, so a second one of the same name would never
    // run.
    if (!names.insert(cases.back().name).second) {
      throw TableError(table.string() + ": two cases named " +
                       cases.back().name);
    }
  }
  return cases;
}

// A golden program as a case: run with PROGRAM.args, compared with
// PROGRAM.expected.
Case GoldenCase(const fs::path& program) {
  Case c;
  c.name = program.stem().string();
  // The path is passed on as given, but the command starts in the program's folder, so PROGRAM.txt
  // should be an absolute path.
  c.args = {{"run"}, {program.string()}};
  fs::path args = program;
  args.replace_extension(".args");
  if (fs::exists(args)) {
    std::istringstream words(ReadFile(args));
    // Words are split at white space and quotes mean nothing: an argument in PROGRAM.args cannot
    // contain a space. Placeholders are filled in as in the table.
    for (std::string word; words >> word;) c.args.push_back({word});
  }
  fs::path expected = program;
  expected.replace_extension(".expected");
  // Unlike PROGRAM.args, this file must exist, or ReadFile throws. The other expectations keep
  // their defaults: exit code 0 and nothing on standard error.
  c.stdout_text = ReadFile(expected);
  c.dir = program.parent_path().string();
  return c;
}

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// The runner's environment with the case's variables set.
std::vector<std::string> Environment(const Case& c) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // Leaves out the variables the case sets itself, so that each of them appears once, with the
    // case's value; with two entries of one name, which one counts would be up to the reader.
    if (!c.env.contains(text.substr(0, text.find('=')))) env.push_back(text);
  }
  for (const auto& [name, value] : c.env) env.push_back(name + "=" + value);
  return env;
}

// Pointers to texts for exec, ending with nullptr; valid while texts are.
std::vector<char*> ExecList(std::vector<std::string>& texts) {
  std::vector<char*> list;
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

// Reads the child's standard output and error to their ends; with
// one_line, stops reading standard output after its first line, as
// "| head -1" does.
void ReadStreams(int out_fd, int err_fd, bool one_line, Outcome& outcome) {
  // Both pipes are watched at once. Reading one to its end before the other could hang: the
  // command would block on the full second pipe while the runner waited for the first to end.
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&outcome.out, &outcome.err};
  int open_count = 2;
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw TableError("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      // A closed pipe may report only a hang-up and not POLLIN, so anything in revents leads to a
      // read, which then returns 0 and ends the stream.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) texts[i]->append(buffer, static_cast<std::size_t>(got));
      // The line may arrive in pieces or with more behind it, so the whole text so far is searched
      // and cut after the newline: "a\nb\n" becomes "a\n".
      const std::size_t line_end =
          i == 0 && one_line ? texts[0]->find('\n') : std::string::npos;
      if (line_end != std::string::npos) texts[0]->resize(line_end + 1);
      if (got <= 0 || line_end != std::string::npos) {
        // For one_line this is the point of the case: with the reading end gone, the command's
        // next write to standard output fails with EPIPE or kills it with SIGPIPE.
        close(fds[i].fd);
        // poll skips entries with a negative descriptor, so the other stream can go on alone.
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

// Runs binary with args in dir as the case says and collects what it wrote.
Outcome Execute(const std::string& binary, const std::vector<std::string>& args,
                const std::string& dir, const Case& c,
                const std::optional<fs::path>& stdin_path) {
  // All made before fork: the child of a process with threads may only
  // call functions that take no locks.
  std::vector<std::string> argv_text = {binary};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  const std::vector<char*> argv = ExecList(argv_text);
  std::vector<std::string> env_text = Environment(c);
  const std::vector<char*> envp = ExecList(env_text);
  const std::string stdin_name =
      stdin_path ? stdin_path->string() : std::string("/dev/null");
  const bool full_disk = c.stdout_to == "full";
  const long size_limit = c.file_size_limit.value_or(-1);
  const long cpu_limit = c.cpu_limit.value_or(-1);

  int out_pipe[2];
  int err_pipe[2];
  // The pipe ends close themselves at exec, while the copies dup2 makes stay open. Without this
  // the command would hold a reading end of its own output pipe, and closing the runner's end
  // would not break the pipe.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw TableError("cannot make pipes");
  }
  const pid_t child = fork();
  if (child < 0) throw TableError("cannot start varnock-sim");
  if (child == 0) {
    // Opened before chdir, so a relative stdin_file is looked up from the folder the runner was
    // started in, not from the case's folder.
    const int in = open(stdin_name.c_str(), O_RDONLY);
    // Every write to /dev/full fails as on a full disk. The pipe then has no writer left after
    // exec, and ReadStreams sees it end at once.
    const int out = full_disk ? open("/dev/full", O_WRONLY) : out_pipe[1];
    // 126 is kept for a failed setup and becomes a TableError below, so a case cannot expect that
    // exit code.
    if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    if (size_limit >= 0) {
      // As "ulimit -f" with SIGXFSZ ignored: writes beyond fail instead.
      signal(SIGXFSZ, SIG_IGN);
      // Both the soft and the hard limit are lowered, so the command cannot raise it again. The
      // limit holds for files and leaves the pipes alone.
      const rlimit limit = {static_cast<rlim_t>(size_limit),
                            static_cast<rlim_t>(size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (cpu_limit >= 0) {
      // As "ulimit -St": a process over it gets SIGXCPU and dies, leaving
      // no core file in the case's folder.
      const rlimit cpu = {static_cast<rlim_t>(cpu_limit), RLIM_INFINITY};
      setrlimit(RLIMIT_CPU, &cpu);
      const rlimit no_core = {0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
    }
    // Takes binary as a path without searching PATH, and after chdir, so VARNOCK_SIM should be an
    // absolute path. If it cannot be run, the case sees exit code 127.
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // The runner must give up its writing ends, or the pipes would never reach their end and
  // ReadStreams would wait forever.
  close(out_pipe[1]);
  close(err_pipe[1]);

  Outcome outcome;
  // Must come before waitpid: a command with more output than a pipe holds cannot exit until
  // somebody reads it.
  ReadStreams(out_pipe[0], err_pipe[0], c.stdout_to == "one line", outcome);
  int status = 0;
  waitpid(child, &status, 0);
  // A command stopped by SIGXCPU, 24 on x86 Linux, gives 152.
  outcome.code = WIFEXITED(status)     ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                       : -1;
  if (outcome.code == 126) throw TableError("cannot set up the run in " + dir);
  return outcome;
}

// Removes one newline at most, so "ok\n\n" still ends in one. It spares the patterns a \n at their
// end without hiding an extra blank line.
std::string WithoutLastNewline(const std::string& text) {
  return !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1)
                                              : text;
}

// Every file under folder, relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) {
      // Lexically: a link stands for itself, not for where it leads.
      files.insert(entry.path().lexically_relative(folder).string());
    }
  }
  return files;
}

// A folder of its own for one case, removed with all in it at the end.
class CaseFolder {
 public:
  CaseFolder() {
    std::string pattern =
        (fs::temp_directory_path() / "varnock-cli-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
      throw TableError("cannot make a temporary folder");
    }
    base_ = pattern;
    fs::create_directory(work());
  }
  ~CaseFolder() {
    // A destructor must not throw, so trouble with the removal is dropped; the case's result does
    // not depend on it.
    std::error_code ignored;
    fs::remove_all(base_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  CaseFolder(const CaseFolder&) = delete;
  CaseFolder& operator=(const CaseFolder&) = delete;

  fs::path work() const { return base_ / "work"; }
  // Lies beside the work folder, not in it, or FileFailures would report it as left behind.
  fs::path stdin_path() const { return base_ / "stdin"; }

 private:
  fs::path base_;
};

// The case's arguments with the placeholders filled and the patterns
// matched in dir.
std::vector<std::string> Arguments(const Case& c, const Placeholders& values,
                                   const std::string& dir) {
  std::vector<std::string> args;
  for (const Argument& arg : c.args) {
    if (!arg.glob) {
      args.push_back(Expand(arg.text, values));
      continue;
    }
    // The set sorts the names, as a folder is listed in no fixed order. They are added without
    // their folder, which works because the command starts in dir. Unlike in a shell, a pattern
    // that matches nothing adds no argument, and * also matches names that begin with a dot.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (fnmatch(arg.text.c_str(), name.c_str(), 0) == 0) names.insert(name);
    }
    args.insert(args.end(), names.begin(), names.end());
  }
  return args;
}

// How the exit code, standard output and standard error differ from the
// case's.
std::vector<std::string> StreamFailures(const Case& c, const Outcome& outcome,
                                        const Placeholders& values) {
  std::vector<std::string> failures;
  if (outcome.code != c.code) {
    failures.push_back("exit code " + std::to_string(outcome.code) + ", not " +
                       std::to_string(c.code));
  }
  if (c.stdout_text && outcome.out != *c.stdout_text) {
    failures.push_back("standard output differs\n--- expected\n" +
                       *c.stdout_text + "--- actual\n" + outcome.out);
  } else if (c.stdout_pattern &&
             !std::regex_match(
                 WithoutLastNewline(outcome.out),
                 // Matched breadth first, as libstdc++ can: its depth-first
                 // match recurses once a byte, which a PDF of some pages
                 // takes past the stack under AddressSanitizer.
                 std::regex(Expand(*c.stdout_pattern, values, true),
                            std::regex::ECMAScript |
                                std::regex_constants::__polynomial))) {
    failures.push_back("standard output does not match " + *c.stdout_pattern +
                       ":\n" + outcome.out);
  } else if (!c.stdout_text && !c.stdout_pattern && c.stdout_to == "pipe" &&
             !outcome.out.empty()) {
    failures.push_back("unexpected standard output:\n" + outcome.out);
  }
  const std::string err_pattern =
      Expand(c.stderr_pattern.value_or(""), values, true);
  if (!std::regex_match(WithoutLastNewline(outcome.err),
                        std::regex(err_pattern))) {
    failures.push_back("standard error does not match \"" +
                       c.stderr_pattern.value_or("") + "\":\n" + outcome.err);
  }
  return failures;
}

// How the files in work differ from the case's: outputs missing or wrong,
// files that are neither inputs nor outputs.
std::vector<std::string> FileFailures(const Case& c, const fs::path& work,
                                      const Placeholders& values) {
  std::vector<std::string> failures;
  std::set<std::string> expected_files;
  for (const auto& file : c.files) expected_files.insert(file.first);
  for (const OutputCheck& check : c.outputs) {
    const fs::path path = work / Expand(check.path, values);
    if (path.lexically_normal().string().starts_with(work.string())) {
      expected_files.insert(fs::relative(path, work).string());
    }
    if (!fs::exists(path)) {
      failures.push_back(check.path + " was not written");
    } else if (check.bytes && ReadFile(path) != *check.bytes) {
      failures.push_back(check.path + " does not hold the expected bytes");
    } else if (check.regular &&
               !fs::is_regular_file(fs::symlink_status(path))) {
      failures.push_back(check.path + " is not a file of its own");
    } else if (check.wave && (fs::file_size(path) < kMinWaveBytes ||
                              ReadFile(path).substr(0, 4) != "RIFF")) {
      failures.push_back(check.path + " is no wave file of " +
                         std::to_string(kMinWaveBytes) + " bytes or more");
    } else if (check.png > 0 && !IsSquarePng(ReadFile(path), check.png)) {
      failures.push_back(check.path + " is no PNG picture of " +
                         std::to_string(check.png) + " pixels square");
    } else if (check.pdf > 0 && PdfPages(ReadFile(path)) != check.pdf) {
      failures.push_back(check.path + " is no PDF document of " +
                         std::to_string(check.pdf) + " pages");
    }
  }
  for (const std::string& file : FilesUnder(work)) {
    if (!expected_files.contains(file)) {
      failures.push_back("the command left " + file + " behind");
    }
  }
  return failures;
}

// A word in single quotes for bash.
std::string BashQuoted(const std::string& word) {
  std::string quoted = "'";
  for (const char ch : word)
    quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
  return quoted + "'";
}

// The bash script that completes words, the last being the word the
// cursor is in, with the completion script as bash-completion loads it,
// and prints what it offers, one a line, sorted.
std::string CompletionScript(const fs::path& completion,
                             const std::vector<std::string>& words) {
  std::string array = "varnock-sim";
  for (const std::string& word : words) array += " " + BashQuoted(word);
  return "source " + BashQuoted(completion.string()) + "\nCOMP_WORDS=(" +
         array + ")\nCOMP_CWORD=" + std::to_string(words.size()) +
         "\n_varnock_sim\n"
         "for offer in \"${COMPREPLY[@]}\"; do echo \"$offer\"; done | "
         "LC_ALL=C sort\n";
}

// Runs the case; prints each way it went wrong; whether it passed.
bool RunCase(const std::string& binary, const fs::path& completion,
             const fs::path& source_dir, const Case& c) {
  const CaseFolder folder;
  std::unique_ptr<SimulatedRobot> robot;
  if (c.robot) {
    robot = std::make_unique<SimulatedRobot>(
        RobotScript{.silent = *c.robot == "silent"});
  }
  const Placeholders values = {
      {"{source}", source_dir.string()},
      {"{work}", folder.work().string()},
      {"{robot}", robot ? robot->device_path() : "{robot}"},
  };
  for (const auto& [name, make] : c.files) make(folder.work() / name, values);
  std::optional<fs::path> stdin_path;
  if (c.stdin_text) {
    WriteFile(folder.stdin_path(), *c.stdin_text);
    stdin_path = folder.stdin_path();
  } else if (c.stdin_file) {
    stdin_path = Expand(*c.stdin_file, values);
  }
  const std::string dir = Expand(c.dir, values);
  const std::vector<std::string> args = Arguments(c, values, dir);

  const Outcome outcome = c.complete
                              ? Execute("/bin/bash",
                                        {"--norc", "--noprofile", "-c",
                                         CompletionScript(completion, args)},
                                        dir, c, stdin_path)
                              : Execute(binary, args, dir, c, stdin_path);

  std::vector<std::string> failures = StreamFailures(c, outcome, values);
  if (c.stdout_schema) {
    const fs::path written = folder.stdin_path().parent_path() / "stdout.xml";
    WriteFile(written, outcome.out);
    const Outcome checked =
        Execute("/usr/bin/xmllint",
                {"--noout", "--schema", c.stdout_schema->string(), "-"}, dir,
                Case{}, written);
    if (checked.code != 0) {
      failures.push_back("standard output does not meet " +
                         c.stdout_schema->filename().string() + ":\n" +
                         checked.err);
    }
  }
  for (const std::string& failure : FileFailures(c, folder.work(), values)) {
    failures.push_back(failure);
  }
  if (robot && c.robot_image &&
      robot->record().image !=
          std::vector<uint8_t>(c.robot_image->begin(), c.robot_image->end())) {
    failures.push_back("the robot did not receive the expected image");
  }
  if (failures.empty()) return true;
  std::cout << "varnock-sim";
  for (const std::string& arg : args) std::cout << " " << arg;
  std::cout << "\n";
  for (const std::string& failure : failures) {
    std::cout << "FAIL " << failure << "\n";
  }
  return false;
}

int Main(int argc, char** argv) {
  if (argc < 6) {
    std::cerr << "usage: cli_runner VARNOCK_SIM COMPLETION SOURCE_DIR TABLE "
                 "NAME, TABLE --check NAME..., or --golden PROGRAM.txt\n";
    return 2;
  }
  const std::string binary = argv[1];
  const fs::path completion = argv[2];
  const fs::path source_dir = argv[3];
  if (std::string(argv[4]) == "--golden") {
    return RunCase(binary, completion, source_dir, GoldenCase(argv[5])) ? 0 : 1;
  }
  const std::vector<Case> cases = ReadTable(argv[4]);
  if (std::string(argv[5]) == "--check") {
    const std::set<std::string> registered(argv + 6, argv + argc);
    bool good = true;
    for (const Case& c : cases) {
      if (!registered.contains(c.name)) {
        std::cout << "case " << c.name
                  << " is not registered: write its name line as name = "
                     "\"NAME\" at the start of a line\n";
        good = false;
      }
    }
    return good ? 0 : 1;
  }
  for (const Case& c : cases) {
    if (c.name == argv[5]) {
      return RunCase(binary, completion, source_dir, c) ? 0 : 1;
    }
  }
  std::cerr << "no case " << argv[5] << " in " << argv[4] << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "cli_runner: " << e.what() << "\n";
    return 2;
  }
}
