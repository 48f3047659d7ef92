/*
 * Writes a bash completion script for a command tree into one string stream, front to back. The
 * commands are first flattened into a list, root first, and that list is walked again for each
 * case statement the script needs. When it runs, the script works out the command from the words
 * typed so far, then tries the value of a preceding option, then option names, then inner commands
 * and arguments. Its patterns are built from command paths, words joined by one blank and empty
 * for the root, so the C++ and the bash side must form paths alike.
 */
#include <sstream>

#include "cli/command_docs.h"
#include "cli/front_end.h"

namespace varnock::cli {
namespace {

// What completes a value named name ("FILE.wls", "DIR", "N"): a line of the
// script that fills COMPREPLY, or empty when nothing can be offered.
std::string ValueCompletion(const std::string& name) {
  // The last dot starts the extension, so "FILE.wls" gives the pattern '*.wls'.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    return "_varnock_sim_files '*" + name.substr(dot) + "'";
  }
  // Other names, such as "N" or "HH:MM", end in the empty string, and the callers then write no
  // completion line.
  if (name == "FILE" || name == "DEVICE") return "_varnock_sim_files '*'";
  if (name == "DIR") return "_varnock_sim_folders";
  return {};
}

// Every command in the tree below command, depth first.
void CollectCommands(const CLI::App& command,
                     std::vector<const CLI::App*>& commands) {
  // A command goes in before those inside it; command itself is left to the caller.
  for (const CLI::App* inner : CommandTree::Commands(command)) {
    commands.push_back(inner);
    CollectCommands(*inner, commands);
  }
}

// Adds the quotes but escapes nothing, so text must not hold characters that bash treats specially
// between double quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string CommandNames(const CLI::App& command) {
  std::string names;
  for (const CLI::App* inner : CommandTree::Commands(command)) {
    names += (names.empty() ? "" : " ") + inner->get_name();
  }
  return names;
}

}  // namespace

std::string BashCompletionOf(const CommandTree& tree) {
  const CLI::App& root = tree.root();
  std::vector<const CLI::App*> commands = {&root};
  // The root is put in by hand above, because this adds only what lies below it.
  CollectCommands(root, commands);

  std::ostringstream script;
  // In _varnock_sim_files the pattern '*' already lets folders through, so they are listed
  // separately only for narrower patterns. IFS is a newline there so that file names with blanks
  // stay whole.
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
    // Commands that hold no others get no branch, so _varnock_sim_commands prints nothing for
    // them.
    if (CommandTree::Commands(*command).empty()) continue;
    script << "    " << Quoted(CommandTree::Path(*command)) << ") echo "
           << Quoted(CommandNames(*command)) << " ;;\n";
  }
  script << "  esac\n}\n\n"
            "_varnock_sim() {\n"
            "  local cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
            "  local prev=\"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
            "  local command=\"\" word i\n"
            "  COMPREPLY=()\n"
            "  # The command named so far: words naming a command inside the\n"
            "  # last one, from the first word on.\n"
            "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
            "    word=\"${COMP_WORDS[i]}\"\n"
            "    case \"$command/$word\" in\n";
  for (const CLI::App* command : commands) {
    if (command == &root) continue;
    const std::string path = CommandTree::Path(*command);
    // The last blank parts a command from its group: "task check" gives the pattern "task/check",
    // while "run" has no blank and gives "/run", which matches while the script's command variable
    // is still empty.
    const std::size_t blank = path.rfind(' ');
    const std::string outer =
        blank == std::string::npos ? "" : path.substr(0, blank);
    // The ${command:+...} form adds the blank only after a first word, so the variable grows from
    // "task" to "task check". A word that matches no pattern leaves it as it is.
    script << "      " << Quoted(outer + "/" + command->get_name())
           << ") command=\"${command:+$command }$word\" ;;\n";
  }
  script << "    esac\n  done\n\n"
            "  # The value of an option.\n"
            "  case \"$command/$prev\" in\n";
  for (const CLI::App* command : commands) {
    for (const CLI::Option* option : CommandTree::Options(*command)) {
      // No value follows a flag, so the word after it is completed as if the flag were not there.
      if (!CommandTree::TakesValue(*option)) continue;
      std::string patterns;
      // The short and long spellings of an option share one branch; --wav of clock is matched as
      // "clock/--wav", and --task of the root as "/--task".
      for (const std::string& name : option->get_snames()) {
        patterns += (patterns.empty() ? "" : " | ") +
                    Quoted(CommandTree::Path(*command) + "/-" + name);
      }
      for (const std::string& name : option->get_lnames()) {
        patterns += (patterns.empty() ? "" : " | ") +
                    Quoted(CommandTree::Path(*command) + "/--" + name);
      }
      script << "    " << patterns << ")\n";
      const std::string completion = ValueCompletion(option->get_type_name());
      if (!completion.empty()) script << "      " << completion << "\n";
      // Returns even when nothing can be offered, so that an option's value is not completed as a
      // command or an argument.
      script << "      return ;;\n";
    }
  }
  script << "  esac\n\n"
            "  if [[ $cur == -* ]]; then\n"
            "    case \"$command\" in\n";
  for (const CLI::App* command : commands) {
    std::string names;
    for (const CLI::Option* option : CommandTree::Options(*command)) {
      for (const std::string& name : option->get_snames()) {
        names += (names.empty() ? "-" : " -") + name;
      }
      for (const std::string& name : option->get_lnames()) {
        names += (names.empty() ? "--" : " --") + name;
      }
    }
    script << "      " << Quoted(CommandTree::Path(*command))
           << ") COMPREPLY=($(compgen -W " << Quoted(names)
           << " -- \"$cur\")) ;;\n";
  }
  script << "    esac\n"
            "    return\n"
            "  fi\n\n"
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
    // help already has its branch above, which looks up inner commands by the words typed after
    // it, from word 2 on.
    if (command->get_name() == "help") continue;
    std::string lines;
    if (!CommandTree::Commands(*command).empty()) {
      // This line assigns COMPREPLY while the file and folder helpers append to it, so it must
      // come first. The root needs both: command names and *.txt files.
      lines += "      COMPREPLY=($(compgen -W " +
               Quoted(CommandNames(*command)) + " -- \"$cur\"))\n";
    }
    for (const CLI::Option* option : CommandTree::Arguments(*command)) {
      const std::string completion = ValueCompletion(option->get_name());
      if (!completion.empty()) lines += "      " + completion + "\n";
    }
    if (lines.empty()) continue;
    script << "    " << Quoted(CommandTree::Path(*command)) << ")\n"
           << lines << "      ;;\n";
  }
  script << "  esac\n"
            "}\n\n"
            "complete -F _varnock_sim varnock-sim\n";
  return script.str();
}

std::string BashCompletion() { return BashCompletionOf(CommandTree()); }

}  // namespace varnock::cli
