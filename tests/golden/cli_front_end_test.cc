// The command tree beneath the command line: a command inside a group, and
// the manual page and bash completion made from the tree. What varnock-sim
// itself does on the command line is tested by cli_runner's table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_docs.h"
#include "cli/command_tree.h"

namespace varnock::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

// What the nested command of the fixture was given.
struct TaskCheckValues {
  std::string task_file;
  std::string solution;
  // Counts runs of the action, which tells a command that was only parsed from one that was
  // carried out.
  int runs = 0;
};
// The options write into this object during parsing and the action uses it later, so it has to
// outlive both the tree and the call that defines the command.
TaskCheckValues task_check;

CommandAction DefineTaskCheck(CLI::App& app) {
  // Starts from empty values, so nothing given in an earlier test can pass for an argument of this
  // one.
  task_check = {};
  app.add_option("TASKFILE.toml", task_check.task_file, "the task file")
      ->required();
  // The type name does two jobs: usage lines print it as the option's value, and the completion
  // script goes by it, offering .txt files and folders after --solution.
  app.add_option("--solution", task_check.solution, "a program that solves it")
      ->type_name("FILE.txt");
  // Only the returned action counts as running the command. Defining it merely registers the
  // arguments.
  return [] {
    ++task_check.runs;
    return 0;
  };
}

// A table with a command inside a group, as "task check" will be.
constexpr CommandRow kNestedTable[] = {
    {"run", "Runs a program.", DefineRunCommand},
    {"task", "Works on task files.", nullptr},
    {"task check", "Checks a task file.", DefineTaskCheck},
};

// Runs args on the fixture's tree with stdout and stderr captured.
struct Captured {
  explicit Captured(const std::vector<std::string>& args) {
    CommandTree tree(kNestedTable);
    std::ostringstream out, err;
    // rdbuf returns the buffer it replaces, and that pointer is the only way back to the real
    // stream.
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    const auto outcome = RunCommandLineOf(tree, args);
    // Both streams get their own buffers back before out and err are destroyed, or later output
    // would go to a dead buffer.
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    // std::get throws if the outcome is not an exit code. By now the streams are restored, so such
    // a failure can still be printed.
    code = std::get<int>(outcome);
    stdout_text = out.str();
    stderr_text = err.str();
  }
  int code = -1;
  std::string stdout_text;
  std::string stderr_text;
};

TEST(NestedCommandTest, RunsWithItsOwnArgumentsAndOptions) {
  const Captured run({"task", "check", "lesson.toml", "--solution", "a.txt"});
  EXPECT_EQ(run.code, 0) << run.stderr_text;
  EXPECT_EQ(task_check.runs, 1);
  EXPECT_EQ(task_check.task_file, "lesson.toml");
  EXPECT_EQ(task_check.solution, "a.txt");
}

TEST(NestedCommandTest, BadCommandLinesNameTheInnerCommand) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"task"},
       "varnock-sim task: missing COMMAND; usage: varnock-sim task COMMAND "
       "...\n"},
      {{"task", "grade"},
       "varnock-sim task: unknown command grade; usage: varnock-sim task "
       "COMMAND ...\n"},
      {{"task", "check"},
       "varnock-sim task check: missing TASKFILE.toml; usage: varnock-sim "
       "task check TASKFILE.toml [--solution FILE.txt]\n"},
      {{"task", "check", "a.toml", "--solution"},
       "varnock-sim task check: --solution needs a value; usage: varnock-sim "
       "task check TASKFILE.toml [--solution FILE.txt]\n"},
      {{"task", "check", "a.toml", "b.toml"},
       "varnock-sim task check: unexpected argument b.toml; usage: "
       "varnock-sim task check TASKFILE.toml [--solution FILE.txt]\n"},
      {{"help", "task", "grade"},
       "varnock-sim help: no command task grade; usage: varnock-sim help "
       "[COMMAND ...]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Captured run(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.stderr_text, c.message);
    EXPECT_EQ(run.stdout_text, "");
  }
  EXPECT_EQ(task_check.runs, 0);
}

TEST(NestedCommandTest, HelpReachesTheInnerCommandBothWays) {
  const Captured by_command({"help", "task", "check"});
  // The required task file is missing here, yet the exit code must be 0: asking for help comes
  // before the check for required arguments.
  const Captured by_option({"task", "check", "--help"});
  EXPECT_EQ(by_command.code, 0);
  EXPECT_EQ(by_option.code, 0);
  EXPECT_EQ(by_command.stdout_text, by_option.stdout_text);
  EXPECT_THAT(by_command.stdout_text,
              ::testing::StartsWith("usage: varnock-sim task check "
                                    "TASKFILE.toml [--solution FILE.txt]\n"));
  EXPECT_THAT(
      by_command.stdout_text,
      HasSubstr("\n  --solution FILE.txt   a program that solves it\n"));
  // The group lists what it holds.
  EXPECT_THAT(Captured({"task", "--help"}).stdout_text,
              HasSubstr("Commands:\n  check"));
}

// A new folder of the test's own, which tests running side by side do not
// share; removed with all in it when this object goes.
class Folder {
 public:
  Folder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and path_ is
    // set only afterwards.
    std::string pattern = ::testing::TempDir() + "cli-docs-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  // A copy would remove the folder in its destructor while the first object still used it.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a bash script; its standard output.
std::string Bash(const std::string& script) {
  // Lives until the function returns, so the script file is there for as long as bash reads it.
  const Folder folder;
  const std::filesystem::path file = folder.path() / "script.sh";
  // The temporary stream is closed at the end of this statement, which writes the text out before
  // bash starts.
  std::ofstream(file) << script;
  // The two options keep the user's own startup files from changing what the script prints.
  const std::string command = "bash --norc --noprofile '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  // Reads to the end of the output before closing, so a script with much to say is not cut off.
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.append(buffer, got);
  }
  // pclose waits for bash and returns its status; 0 means that the script's last command
  // succeeded.
  EXPECT_EQ(pclose(pipe), 0) << script;
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line, and empty text gives an empty list, which is how a script
  // that offers nothing is compared with {}.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A folder of files to complete: a wall file, a program, a note and a
// folder.
class CompletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder's name begins with c like two of the commands, so completing "c" has to mix
    // commands and folders.
    std::filesystem::create_directory(dir() / "class");
    for (const char* name : {"maze.wls", "hello.txt", "notes.md"}) {
      std::ofstream(dir() / name) << "x";
    }
  }

  // What the script offers for the command line words, the last being the
  // word the cursor is in.
  std::vector<std::string> Offers(const std::string& script,
                                  const std::vector<std::string>& words) {
    std::string array;
    // The quotes keep an empty word as a word of its own, which stands for a cursor after a space.
    // The words themselves must not contain a single quote.
    for (const std::string& word : words) array += " '" + word + "'";
    // Sets the variables bash would set, calls the completion function and prints its answers one
    // per line. COMP_CWORD counts from 0, so {"varnock-sim", "c"} gives 1. There must be at least
    // one word, as size() - 1 would wrap around for none.
    return Lines(Bash("cd '" + dir().string() + "'\n" + script +
                      "COMP_WORDS=(" + array +
                      ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) +
                      "\n_varnock_sim\n"
                      "for offer in \"${COMPREPLY[@]}\"; do echo \"$offer\"; "
                      "done\n"));
  }

  const std::filesystem::path& dir() const { return folder_.path(); }

 private:
  Folder folder_;
};

TEST_F(CompletionTest, OffersCommandsOptionsAndFilesByKind) {
  const std::string script = BashCompletionOf(CommandTree());
  const struct {
    std::vector<std::string> words;
    std::vector<std::string> offers;
  } cases[] = {
      {{"varnock-sim", "c"}, {"check", "clock", "class"}},
      {{"varnock-sim", ""},
       {"run", "check", "walls", "image", "download", "melody", "clock",
        "listen", "grade", "print", "sheet", "task", "help", "hello.txt",
        "class"}},
      {{"varnock-sim", "task", ""}, {"check"}},
      {{"varnock-sim", "run", ""}, {"hello.txt", "class"}},
      {{"varnock-sim", "run", "--tr"}, {"--trace"}},
      {{"varnock-sim", "run", "hello.txt", "--walls", ""},
       {"maze.wls", "class"}},
      {{"varnock-sim", "run", "--max-ticks", ""}, {}},
      {{"varnock-sim", "walls", ""}, {"maze.wls", "class"}},
      {{"varnock-sim", "listen", "--model", ""}, {"class"}},
      {{"varnock-sim", "image", "hello.txt", "-o", ""},
       {"maze.wls", "hello.txt", "notes.md", "class"}},
      // A word naming a command is a file name after a command.
      {{"varnock-sim", "check", "run", ""}, {"hello.txt", "class"}},
      {{"varnock-sim", "help", "m"}, {"melody"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_THAT(Offers(script, c.words), UnorderedElementsAreArray(c.offers));
  }
}

// Where the script offers nothing (a value it knows nothing of), bash
// offers file names.
TEST_F(CompletionTest, FallsBackToFileNames) {
  const std::string script = BashCompletionOf(CommandTree());
  EXPECT_EQ(Bash(script + "complete -p varnock-sim\n"),
            "complete -o default -F _varnock_sim varnock-sim\n");
}

TEST_F(CompletionTest, FollowsCommandsInsideGroups) {
  const std::string script = BashCompletionOf(CommandTree(kNestedTable));
  EXPECT_THAT(Offers(script, {"varnock-sim", "task", ""}),
              UnorderedElementsAreArray({"check"}));
  EXPECT_THAT(Offers(script, {"varnock-sim", "task", "check", "--"}),
              UnorderedElementsAreArray({"--help", "--solution"}));
  EXPECT_THAT(
      Offers(script, {"varnock-sim", "task", "check", "--solution", ""}),
      UnorderedElementsAreArray({"hello.txt", "class"}));
  EXPECT_THAT(Offers(script, {"varnock-sim", "help", "task", ""}),
              UnorderedElementsAreArray({"check"}));
}

TEST(ManualPageTest, GroffFormatsItWithoutWarnings) {
  const Folder folder;
  const std::filesystem::path page = folder.path() / "varnock-sim.1";
  // The page has to be closed on disk before groff opens it, which the end of this statement
  // ensures.
  std::ofstream(page) << ManualPageOf(CommandTree());
  // groff writes its warnings to stderr, which comes to us here.
  EXPECT_EQ(Bash("groff -man -ww -z -Tutf8 '" + page.string() + "' 2>&1"), "");
}

TEST(ManualPageTest, DescribesEveryCommandWithItsArgumentsAndOptions) {
  const CommandTree tree(kNestedTable);
  const std::string page = ManualPageOf(tree);
  // In roff source \- prints a plain minus sign, and a backslash before a space forbids a line
  // break there, so an option stays on one line with its value.
  EXPECT_THAT(page, HasSubstr(".SS \"task check\"\nvarnock\\-sim task check "
                              "TASKFILE.toml [\\-\\-solution\\ FILE.txt]\n"
                              ".PP\nChecks a task file.\n"));
  EXPECT_THAT(page, HasSubstr(".TP\n.B \\-\\-solution FILE.txt\na program "
                              "that solves it\n"));
  EXPECT_THAT(page, HasSubstr(".TP\n.B PROGRAM.txt\nthe program; \\- reads it "
                              "from standard input\n"));
  // The group gets a heading of its own, although it has no action to run.
  EXPECT_THAT(page, HasSubstr(".SS \"task\"\n"));
}

}  // namespace
}  // namespace varnock::cli
