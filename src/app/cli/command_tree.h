#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line_outcome.h"
#include "cli/command_table.h"

namespace varnock::cli {

/// varnock-sim's command line as CLI11 parses it: at the top the window's
/// program file, --help and --version; beneath, one command per row of a
/// command table, and "help".
class CommandTree {
 public:
  explicit CommandTree(std::span<const CommandRow> rows = CommandTable());
  CommandTree(const CommandTree&) = delete;
  CommandTree& operator=(const CommandTree&) = delete;

  CLI::App& root() { return root_; }
  const CLI::App& root() const { return root_; }

  /// The program file given without a command, to open in the window.
  std::optional<std::string> WindowProgram() const;
  /// The task file and task id given to open in the window; empty when
  /// none.
  const std::string& window_task() const { return window_task_; }
  const std::string& window_task_id() const { return window_task_id_; }
  /// The task file of --edit-task; empty without it.
  const std::string& window_edit_task() const { return window_edit_task_; }

  /// The action of a command from the table or of help; nullptr for the top
  /// and for groups.
  const CommandAction* Action(const CLI::App& command) const;

  /// Whether this program runs command: false for a stand-in of a command
  /// that the whole program runs, and for help on one.
  bool RunsHere(const CLI::App& command) const;

  /// The usage line: "varnock-sim run PROGRAM.txt [--max-ticks N] ...".
  std::string Usage(const CLI::App& command) const;

  /// What --help prints: the usage, the summary, the arguments, options and
  /// commands with their descriptions.
  std::string Help(const CLI::App& command) const;

  /// The command that the words after "varnock-sim" name, or nullptr.
  const CLI::App* Find(std::span<const std::string> words) const;

  /// The words that call command after "varnock-sim" ("task check"); empty
  /// for the top.
  static std::string Path(const CLI::App& command);

  /// The commands directly inside command, in the order help lists them.
  static std::vector<const CLI::App*> Commands(const CLI::App& command);

  /// The positional arguments, then the options, of command, in the order
  /// they were added.
  static std::vector<const CLI::Option*> Arguments(const CLI::App& command);
  static std::vector<const CLI::Option*> Options(const CLI::App& command);

  /// Whether option takes a value (a flag does not).
  static bool TakesValue(const CLI::Option& option);

  /// How help names an option or argument: "PROGRAM.txt", "-o FILE",
  /// "-h, --help".
  static std::string Label(const CLI::Option& option);

 private:
  /// Adds the command of row inside its group; throws std::logic_error when
  /// the group has no row before it.
  void Add(const CommandRow& row);

  CLI::App root_;
  std::string window_program_;
  std::string window_task_;
  std::string window_task_id_;
  std::string window_edit_task_;
  std::vector<std::string> help_words_;
  const CLI::App* help_ = nullptr;
  std::map<const CLI::App*, CommandAction> actions_;
  std::map<const CLI::App*, std::string> usages_;
};

/// RunCommandLine with the commands of tree, which it parses args into.
CommandLineOutcome RunCommandLineOf(CommandTree& tree,
                                    const std::vector<std::string>& args);

/// The words of text wrapped into lines of at most width columns: the
/// first line starts with first, the others with indent blanks; ends with a
/// newline.
std::string WrapText(const std::string& text, const std::string& first,
                     std::size_t indent, std::size_t width = 79);

}  // namespace varnock::cli
