/*
 * Builds the parser for the whole command line from the command table and answers questions about
 * it: which action belongs to a command, how it is found by its words, and what its usage and help
 * say. The constructor sets up the root, adds the rows and then the help command. After parsing,
 * the caller looks up the action of the chosen command. Help and usage are drawn from the same
 * parser objects, so they follow the options that the commands define.
 */
#include "cli/command_tree.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "base/translation.h"
#include "cli/command_line.h"

namespace varnock::cli {
namespace {

constexpr char kProgramName[] = "varnock-sim";

// Only marked for translation here; the constructor looks it up when it makes the root.
constexpr char kDescription[] = VARNOCK_TEXT(
    "CommandLine",
    "Varnock Simulation Robot simulates a small two-wheeled robot car that "
    "runs programs in VIDIZAV, a line-numbered BASIC. Without a command it "
    "opens the simulator's window, with the program FILE.txt when given. The "
    "commands work without a window or a display.");

// Where the descriptions start in help's lists of options and commands.
constexpr std::size_t kLabelColumn = 2;
constexpr std::size_t kDescriptionColumn = 24;

// Splits at any white space, so runs of blanks and line breaks in a text vanish when WrapText puts
// it together again.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One entry of a list in help: the label, then its description in a column
// of its own (on the next line when the label reaches into it).
std::string ListEntry(const std::string& label,
                      const std::string& description) {
  const std::string entry = std::string(kLabelColumn, ' ') + label;
  if (description.empty()) return entry + "\n";
  // At least two blanks must part label and description. A label of 20 characters makes 2 + 20 + 2
  // = 24 and still fits on the line; one of 21 sends the description to the next.
  if (entry.size() + 2 > kDescriptionColumn) {
    return entry + "\n" +
           WrapText(description, std::string(kDescriptionColumn, ' '),
                    kDescriptionColumn);
  }
  return WrapText(description,
                  entry + std::string(kDescriptionColumn - entry.size(), ' '),
                  kDescriptionColumn);
}

// The usage after the command's words, made from its options: the
// arguments and options in the order they were added, optional ones in
// brackets, then the commands inside it.
std::string MadeUsage(const CLI::App& command) {
  std::vector<std::string> parts;
  for (const CLI::Option* option : command.get_options()) {
    // Help and version are left out of the usage line, though Help lists them among the options.
    if (option == command.get_help_ptr() ||
        option == command.get_version_ptr()) {
      continue;
    }
    std::string part;
    if (option->get_positional()) {
      part = option->get_name();
      // An argument that takes several values gets the dots: the required FILE.txt of check
      // becomes "FILE.txt ...", while the optional --at of clock becomes "[--at HH:MM]".
      if (option->get_items_expected_max() > 1) part += " ...";
    } else {
      const std::vector<std::string>& longs = option->get_lnames();
      part = longs.empty() ? "-" + option->get_snames().front()
                           : "--" + longs.front();
      if (CommandTree::TakesValue(*option)) {
        part += " " + option->get_type_name();
      }
    }
    parts.push_back(option->get_required() ? part : "[" + part + "]");
  }
  if (!CommandTree::Commands(command).empty()) parts.push_back("COMMAND ...");
  std::string usage;
  for (const std::string& part : parts) {
    if (!usage.empty()) usage += ' ';
    usage += part;
  }
  return usage;
}

}  // namespace

std::string WrapText(const std::string& text, const std::string& first,
                     std::size_t indent, std::size_t width) {
  std::string out = first;
  std::size_t column = first.size();
  // When first ends in a blank, as a padded label does, the first word follows it directly instead
  // of after a second blank.
  bool line_empty = first.empty() || first.back() == ' ';
  for (const std::string& word : SplitWords(text)) {
    // The 1 is the blank before the word: at column 70 with a width of 80, a word of 9 characters
    // still fits and one of 10 wraps. A word longer than a whole line is never broken and runs
    // past the width.
    if (!line_empty && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      line_empty = true;
    }
    if (!line_empty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_empty = false;
  }
  return out + "\n";
}

CommandTree::CommandTree(std::span<const CommandRow> rows)
    : root_(Translate("CommandLine", kDescription), kProgramName) {
  // The root's help flag and option defaults must be set before any command is added, because
  // CLI11 copies them into a subcommand when it is created.
  root_.set_help_flag("-h,--help",
                      Translate("CommandLine", "prints this help and exits"));
  root_.set_version_flag(
      "--version", std::string(kProgramName) + " " + VARNOCK_VERSION,
      Translate("CommandLine", "prints the version and exits"));
  // A value given twice counts once, the last, as in most Unix tools.
  root_.option_defaults()->multi_option_policy(
      CLI::MultiOptionPolicy::TakeLast);
  // At most one command, so that a later word is an argument even when it
  // names another command ("check run" checks a file named run).
  root_.require_subcommand(0, 1);
  // The parser writes into members through references, and the help action below holds this, so
  // the tree must stay at its address once built.
  root_.add_option("FILE.txt", window_program_,
                   Translate("CommandLine", "a program to open in the window"));
  root_
      .add_option(
          "--task", window_task_,
          Translate("CommandLine",
                    "a task file to open in the window, with its first task"))
      ->type_name("FILE");
  root_
      .add_option(
          "--edit-task", window_edit_task_,
          Translate("CommandLine", "a task file to show in the task editor"))
      ->type_name("FILE");
  // Either file's task: the front end refuses an id without a file.
  root_
      .add_option(
          "--task-id", window_task_id_,
          Translate("CommandLine",
                    "the task of --task's or --edit-task's file, by its id"))
      ->type_name("ID");
  // Replaces the made usage, which would not show that the window's options and a command are two
  // separate forms.
  usages_[&root_] =
      Translate("CommandLine",
                "[--task FILE] [--edit-task FILE] [--task-id ID] [FILE.txt], "
                "or varnock-sim COMMAND ...");

  // The rows come before help, so help stands last in the list of commands.
  for (const CommandRow& row : rows) Add(row);

  CLI::App* help = root_.add_subcommand(
      "help",
      Translate("CommandLine",
                "Prints the help of a command, or of varnock-sim itself."));
  help->add_option(
      "COMMAND", help_words_,
      Translate("CommandLine", "the command's words, such as run"));
  help_ = help;
  actions_[help] = [this] {
    // Looked up when the action runs, since the words are filled in by parsing. Plain "help"
    // leaves them empty, and Find then gives the root.
    const CLI::App* command = Find(help_words_);
    if (command == nullptr) {
      std::string words;
      // Each word brings its own blank, so the message reads "no command task foo" without one in
      // the template.
      for (const std::string& word : help_words_) words += " " + word;
      throw CommandLineError(
          FillTemplate(Translate("CommandLine", "no command{0}"), {words}));
    }
    std::cout << Help(*command);
    return 0;
  };
}

// Walks down from the root along all words but the last, which names the new command. The path
// must hold at least one word.
void CommandTree::Add(const CommandRow& row) {
  std::vector<std::string> words = SplitWords(row.path);
  const std::string name = words.back();
  words.pop_back();
  CLI::App* parent = &root_;
  for (const std::string& word : words) {
    const std::vector<CLI::App*> group = parent->get_subcommands(
        [&word](const CLI::App* inner) { return inner->get_name() == word; });
    // A command with an action cannot serve as a group, so a parent must be present and have no
    // entry in actions_.
    if (group.empty() || actions_.contains(group.front())) {
      throw std::logic_error(std::string("command \"") + row.path +
                             "\" has no group row before it");
    }
    parent = group.front();
  }
  CLI::App* command =
      parent->add_subcommand(name, Translate("CommandLine", row.summary));
  if (row.define != nullptr) {
    actions_[command] = row.define(*command);
  } else {
    // A group does nothing by itself, so "task" without a further word is refused by the parser.
    command->require_subcommand(1, 1);
  }
  if (row.usage != nullptr) usages_[command] = row.usage;
}

std::optional<std::string> CommandTree::WindowProgram() const {
  // Counting the argument tells one that was not given from one given as an empty string. The name
  // must match the one in the constructor, as get_option throws when it finds none.
  if (root_.get_option("FILE.txt")->count() == 0) return std::nullopt;
  return window_program_;
}

const CommandAction* CommandTree::Action(const CLI::App& command) const {
  const auto it = actions_.find(&command);
  return it == actions_.end() ? nullptr : &it->second;
}

bool CommandTree::RunsHere(const CLI::App& command) const {
  const CLI::App* target = &command;
  // Help on a command needs that command's real options, so "help run" is judged by run, not by
  // help. This relies on help_words_, so call it after parsing.
  if (target == help_) target = Find(help_words_);
  // Help on no command says so here.
  if (target == nullptr) return true;
  const CommandAction* action = Action(*target);
  // Without an entry, as for a group, there is nothing to hand over and the answer is true; a
  // stored but empty action gives false.
  return action == nullptr || *action;
}

// The root has an empty path, which adds nothing after the program's name. For the group task the
// result is "varnock-sim task COMMAND ...".
std::string CommandTree::Usage(const CLI::App& command) const {
  const std::string path = Path(command);
  const auto it = usages_.find(&command);
  const std::string rest =
      it != usages_.end() ? it->second : MadeUsage(command);
  std::string usage = kProgramName;
  if (!path.empty()) usage += " " + path;
  if (!rest.empty()) usage += " " + rest;
  return usage;
}

std::string CommandTree::Help(const CLI::App& command) const {
  // A bracketed part of the usage stays on one line: its blanks are held
  // by a stand-in while the words are wrapped.
  constexpr char kHeldBlank = '\x01';
  std::string usage = Usage(command);
  int depth = 0;
  for (char& c : usage) {
    // Counts how many brackets are open. In "[--wav FILE] DIGITS" the blank before FILE is held at
    // depth 1, while the one before DIGITS is at depth 0 and may become a line break.
    depth += (c == '[' || c == '(') - (c == ']' || c == ')');
    if (c == ' ' && depth > 0) c = kHeldBlank;
  }
  std::string help = WrapText(usage, Translate("CommandLine", "usage:"), 9);
  std::replace(help.begin(), help.end(), kHeldBlank, ' ');
  help += "\n" + WrapText(command.get_description(), "", 0);
  if (const auto arguments = Arguments(command); !arguments.empty()) {
    help += "\n" + Translate("CommandLine", "Arguments:") + "\n";
    for (const CLI::Option* option : arguments) {
      help += ListEntry(Label(*option), option->get_description());
    }
  }
  help += "\n" + Translate("CommandLine", "Options:") + "\n";
  for (const CLI::Option* option : Options(command)) {
    help += ListEntry(Label(*option), option->get_description());
  }
  if (const auto commands = Commands(command); !commands.empty()) {
    help += "\n" + Translate("CommandLine", "Commands:") + "\n";
    for (const CLI::App* inner : commands) {
      help += ListEntry(inner->get_name(), inner->get_description());
    }
    // The part before COMMAND carries its own trailing blank, so the root gives "varnock-sim
    // COMMAND --help" and the group task "varnock-sim task COMMAND --help".
    help += "\n" + WrapText(FillTemplate(
                                Translate("CommandLine",
                                          "Each command tells more with \"{0} "
                                          "help COMMAND\" or \"{0} {1}COMMAND "
                                          "--help\"."),
                                {kProgramName, Path(command).empty()
                                                   ? std::string()
                                                   : Path(command) + " "}),
                            "", 0);
  }
  return help;
}

// Goes one level down per word and gives null at the first word that names no command there. No
// words at all give the root.
const CLI::App* CommandTree::Find(std::span<const std::string> words) const {
  const CLI::App* command = &root_;
  for (const std::string& word : words) {
    const CLI::App* inner = nullptr;
    for (const CLI::App* candidate : Commands(*command)) {
      if (candidate->get_name() == word) inner = candidate;
    }
    if (inner == nullptr) return nullptr;
    command = inner;
  }
  return command;
}

std::string CommandTree::Path(const CLI::App& command) {
  std::string path;
  // Climbs to the root and puts each name in front, so check inside task yields "task check". The
  // root has no parent and its name is left out.
  for (const CLI::App* app = &command; app->get_parent() != nullptr;
       app = app->get_parent()) {
    path = path.empty() ? app->get_name() : app->get_name() + " " + path;
  }
  return path;
}

std::vector<const CLI::App*> CommandTree::Commands(const CLI::App& command) {
  // The filter does two jobs: with one, CLI11 returns the defined subcommands rather than those
  // just parsed, and the test on the name drops option groups, which CLI11 keeps as nameless
  // subcommands.
  return command.get_subcommands(
      [](const CLI::App* inner) { return !inner->get_name().empty(); });
}

std::vector<const CLI::Option*> CommandTree::Arguments(
    const CLI::App& command) {
  return command.get_options(
      [](const CLI::Option* option) { return option->get_positional(); });
}

std::vector<const CLI::Option*> CommandTree::Options(const CLI::App& command) {
  return command.get_options(
      [](const CLI::Option* option) { return option->nonpositional(); });
}

bool CommandTree::TakesValue(const CLI::Option& option) {
  // A flag expects no items, so its maximum is 0 and no type name is shown after it.
  return option.get_items_expected_max() > 0;
}

// Short names come before long ones, joined by commas, then the value's type: "-h, --help" for a
// flag, "--at HH:MM" for an option with a value.
std::string CommandTree::Label(const CLI::Option& option) {
  if (option.get_positional()) return option.get_name();
  std::string label;
  for (const std::string& name : option.get_snames()) {
    label += (label.empty() ? "-" : ", -") + name;
  }
  for (const std::string& name : option.get_lnames()) {
    label += (label.empty() ? "--" : ", --") + name;
  }
  if (TakesValue(option)) label += " " + option.get_type_name();
  return label;
}

}  // namespace varnock::cli
