/*
 * Builds the bash script that completes varnock-sim command lines, from the tree of commands and
 * options. BashCompletionOf lists the root and every command below it, then walks that list once
 * for each case statement it writes, so that the arms match the tree. When Tab is pressed, the
 * script first works out which command has been typed, then tries an option's value, the option
 * names and the arguments, in that order. Its shell variable command must spell a command just as
 * CommandTree::Path does, because the generated arms compare against that text.
 */
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/command_docs.h"
#include "cli/front_end.h"
#include "cli/option_checks.h"

namespace varnock::cli {
namespace {

// Names of values that stand for a file of one kind without saying its
// extension, and the extension.
constexpr std::pair<std::string_view, std::string_view> kFileKinds[] = {
    {"TASKFILE", ".toml"},
    {"PROGRAM", ".txt"},
};

// What completes a value named name ("FILE.wls", "DIR", "N"): a line of the
// script that fills COMPREPLY, or empty when nothing can be offered.
std::string ValueCompletion(const std::string& name) {
  // The last dot starts the extension, so FILE.wls gives the pattern '*.wls'. This is tested
  // first, so a name with a dot never reaches the tables of bare names below.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    return "_varnock_sim_files '*" + name.substr(dot) + "'";
  }
  for (const auto& [kind, extension] : kFileKinds) {
    if (name == kind) {
      return "_varnock_sim_files '*" + std::string(extension) + "'";
    }
  }
  if (name == "FILE" || name == "DEVICE") return "_varnock_sim_files '*'";
  if (name == "DIR" || name == "FOLDER") return "_varnock_sim_folders";
  return {};
}

// What completes the value of option: its words when it takes one of a few,
// or what its value's name says.
std::string OptionValueCompletion(const CLI::Option& option) {
  std::string words;
  for (const std::string& word : OneOfWords(option)) {
    words += (words.empty() ? "" : " ") + word;
  }
  // A fixed set of words wins over the value's name: csv and html give compgen -W "csv html". The
  // words are joined by blanks because compgen splits its list there, so no word may contain one.
  if (!words.empty()) {
    return "COMPREPLY=($(compgen -W \"" + words + "\" -- \"$cur\"))";
  }
  return ValueCompletion(option.get_type_name());
}

// Every command in the tree below command, depth first.
void CollectCommands(const CLI::App& command,
                     std::vector<const CLI::App*>& commands) {
  // The command passed in is not added itself, so the caller puts the root in the list first.
  for (const CLI::App* inner : CommandTree::Commands(command)) {
    commands.push_back(inner);
    CollectCommands(*inner, commands);
  }
}

// Escapes nothing: the text must hold no double quote, dollar sign, backquote or backslash, which
// bash still interprets inside double quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string CommandNames(const CLI::App& command) {
  std::string names;
  for (const CLI::App* inner : CommandTree::Commands(command)) {
    names += (names.empty() ? "" : " ") + inner->get_name();
  }
  return names;
}

// An option's names as the command line writes them: "-o", "--jobs".
std::string OptionNames(const CLI::Option& option) {
  std::string names;
  for (const std::string& name : option.get_snames()) {
    names += (names.empty() ? "-" : " -") + name;
  }
  for (const std::string& name : option.get_lnames()) {
    names += (names.empty() ? "--" : " --") + name;
  }
  return names;
}

// The arms of a case on the argument's position that complete command's
// arguments: the commands inside it and its first argument at 0, each
// further argument at its place, and one that takes many at every place
// from its own on.
std::string ArgumentCompletions(const CLI::App& command) {
  // The last element is the arm still being filled. With TASKFILE and then a PROGRAM that takes
  // many, arm 0 offers *.toml files and the arm written as * offers *.txt files at position 1 and
  // beyond.
  std::vector<std::string> at_position(1);
  // This assignment to COMPREPLY must come before the first argument's completion in the same arm:
  // the file and folder helpers append with +=, so both sets of offers survive.
  if (!CommandTree::Commands(command).empty()) {
    at_position[0] = "COMPREPLY=($(compgen -W " +
                     Quoted(CommandNames(command)) + " -- \"$cur\"))";
  }
  bool open_ended = false;
  for (const CLI::Option* option : CommandTree::Arguments(command)) {
    // Nothing can follow an argument that takes many, since its arm already covers every later
    // position.
    if (open_ended) break;
    const std::string completion = ValueCompletion(option->get_name());
    // The reference holds only until emplace_back below, which may move the strings.
    std::string& arm = at_position.back();
    if (!completion.empty()) arm += (arm.empty() ? "" : "; ") + completion;
    open_ended = option->get_items_expected_max() > 1;
    if (!open_ended) at_position.emplace_back();
  }
  std::string lines;
  for (std::size_t i = 0; i < at_position.size(); ++i) {
    // Positions with nothing to offer get no arm, including the spare one left after the last
    // single argument. COMPREPLY then stays empty and bash falls back to file names.
    if (at_position[i].empty()) continue;
    // Bash takes the first arm that matches, so * has to be the last one written.
    const bool last = open_ended && i + 1 == at_position.size();
    lines += "        " + (last ? std::string("*") : std::to_string(i)) + ") " +
             at_position[i] + " ;;\n";
  }
  return lines;
}

}  // namespace

std::string BashCompletionOf(const CommandTree& tree) {
  const CLI::App& root = tree.root();
  std::vector<const CLI::App*> commands = {&root};
  CollectCommands(root, commands);

  std::ostringstream script;
  // The helpers set IFS to a newline so that a file name with blanks stays one offer. The pattern
  // '*' already lets folders through compgen -f, so they are added separately only for narrower
  // patterns, where they let the user descend to a matching file.
  script << "# bash completion for varnock-sim, made from its command "
            "table.\n\n"
            "# Offers the files matching the pattern $1, and folders.\n"
            "_varnock_sim_files() {\n"
            "  local IFS=$'\\n'\n"
            "  compopt -o filenames 2>/dev/null\n"
            "  COMPREPLY+=($(compgen -f -X \"!$1\" -- \"$cur\"))\n"
            "  [[ $1 == '*' ]] || COMPREPLY+=($(compgen -d -- \"$cur\"))\n"
            "}\n\n"
            "_varnock_sim_folders() {\n"
            "  local IFS=$'\\n'\n"
            "  compopt -o filenames 2>/dev/null\n"
            "  COMPREPLY+=($(compgen -d -- \"$cur\"))\n"
            "}\n\n"
            "# The commands inside the command $1 (\"\" for varnock-sim).\n"
            "_varnock_sim_commands() {\n"
            "  case \"$1\" in\n";
  for (const CLI::App* command : commands) {
    if (CommandTree::Commands(*command).empty()) continue;
    script << "    " << Quoted(CommandTree::Path(*command)) << ") echo "
           << Quoted(CommandNames(*command)) << " ;;\n";
  }
  script << "  esac\n}\n\n"
            "# The options of the command $1 that take a value.\n"
            "_varnock_sim_value_options() {\n"
            "  case \"$1\" in\n";
  for (const CLI::App* command : commands) {
    // Each name is preceded by a blank, and substr(1) below drops the first one.
    std::string names;
    for (const CLI::Option* option : CommandTree::Options(*command)) {
      if (CommandTree::TakesValue(*option)) names += " " + OptionNames(*option);
    }
    if (names.empty()) continue;
    script << "    " << Quoted(CommandTree::Path(*command)) << ") echo "
           << Quoted(names.substr(1)) << " ;;\n";
  }
  script << "  esac\n}\n\n"
            "_varnock_sim() {\n"
            "  local cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
            "  local prev=\"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
            "  local command=\"\" first=1 word i\n"
            "  COMPREPLY=()\n"
            "  # The command named so far: words naming a command inside the\n"
            "  # last one, from the first word on.\n"
            "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
            "    word=\"${COMP_WORDS[i]}\"\n"
            "    case \"$command/$word\" in\n";
  for (const CLI::App* command : commands) {
    // The root is where the walk starts, with command empty, and is never a word to match.
    if (command == &root) continue;
    const std::string path = CommandTree::Path(*command);
    const std::size_t blank = path.rfind(' ');
    // Splits the path at its last blank: "task check" gives the pattern "task/check", and a
    // top-level "grade" gives "/grade". A word that matches no arm leaves command as it was.
    const std::string outer =
        blank == std::string::npos ? "" : path.substr(0, blank);
    script << "      " << Quoted(outer + "/" + command->get_name())
           << ") command=\"${command:+$command }$word\"; first=$((i + 1)) ;;\n";
  }
  script << "    esac\n  done\n\n"
            "  # The value of an option.\n"
            "  case \"$command/$prev\" in\n";
  for (const CLI::App* command : commands) {
    for (const CLI::Option* option : CommandTree::Options(*command)) {
      if (!CommandTree::TakesValue(*option)) continue;
      std::string patterns;
      for (const std::string& name : option->get_snames()) {
        patterns += (patterns.empty() ? "" : " | ") +
                    Quoted(CommandTree::Path(*command) + "/-" + name);
      }
      for (const std::string& name : option->get_lnames()) {
        patterns += (patterns.empty() ? "" : " | ") +
                    Quoted(CommandTree::Path(*command) + "/--" + name);
      }
      script << "    " << patterns << ")\n";
      const std::string completion = OptionValueCompletion(*option);
      // The arm returns even with no completion to write, so that an option's value is never
      // completed as if it were an argument.
      if (!completion.empty()) script << "      " << completion << "\n";
      script << "      return ;;\n";
    }
  }
  script << "  esac\n\n"
            "  if [[ $cur == -* ]]; then\n"
            "    case \"$command\" in\n";
  for (const CLI::App* command : commands) {
    std::string names;
    for (const CLI::Option* option : CommandTree::Options(*command)) {
      names += (names.empty() ? "" : " ") + OptionNames(*option);
    }
    script << "      " << Quoted(CommandTree::Path(*command))
           << ") COMPREPLY=($(compgen -W " << Quoted(names)
           << " -- \"$cur\")) ;;\n";
  }
  // Counting starts at first, just after the command's own words. In "grade --jobs 4 course.toml"
  // followed by a new word, --jobs sets skip, 4 clears it and course.toml makes position 1. The
  // blanks around takes_value and $word make only whole names match, and a lone "-" counts as an
  // argument because -?* needs a character after the dash.
  script << "    esac\n"
            "    return\n"
            "  fi\n\n"
            "  # How many arguments, neither options nor their values, stand\n"
            "  # between the command and the word being completed.\n"
            "  local takes_value=\" $(_varnock_sim_value_options "
            "\"$command\") \" position=0 skip=\"\"\n"
            "  for ((i = first; i < COMP_CWORD; i++)); do\n"
            "    word=\"${COMP_WORDS[i]}\"\n"
            "    if [[ -n $skip ]]; then\n"
            "      skip=\"\"\n"
            "    elif [[ $word == -?* ]]; then\n"
            "      [[ $takes_value == *\" $word \"* ]] && skip=1\n"
            "    else\n"
            "      position=$((position + 1))\n"
            "    fi\n"
            "  done\n\n"
            "  case \"$command\" in\n"
            "    help)\n"
            "      # The words after help name a command, word by word.\n"
            "      local inner=\"\"\n"
            "      for ((i = 2; i < COMP_CWORD; i++)); do\n"
            "        inner=\"${inner:+$inner }${COMP_WORDS[i]}\"\n"
            "      done\n"
            "      COMPREPLY=($(compgen -W \"$(_varnock_sim_commands "
            "\"$inner\")\" -- \"$cur\"))\n"
            "      return ;;\n";
  for (const CLI::App* command : commands) {
    // The script text above already has an arm for help, which would match first.
    if (command->get_name() == "help") continue;
    const std::string lines = ArgumentCompletions(*command);
    if (lines.empty()) continue;
    script << "    " << Quoted(CommandTree::Path(*command)) << ")\n"
           << "      case $position in\n"
           << lines << "      esac\n"
           << "      ;;\n";
  }
  script << "  esac\n"
            "}\n\n"
            "# Where it offers nothing, bash offers file names.\n"
            "complete -o default -F _varnock_sim varnock-sim\n";
  return script.str();
}

// The temporary tree lives until the call has returned, as the pointers to its commands require,
// and the returned string owns its text.
std::string BashCompletion() { return BashCompletionOf(CommandTree()); }

}  // namespace varnock::cli
