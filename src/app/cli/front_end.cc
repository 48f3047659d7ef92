#include "cli/front_end.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

#include "base/shown_text.h"
#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_tree.h"

namespace varnock::cli {
namespace {

// The command the parser reached: the innermost one named.
const CLI::App& NamedCommand(const CLI::App& root) {
  const CLI::App* command = &root;
  for (;;) {
    const std::vector<CLI::App*> inner = command->get_subcommands();
    if (inner.empty()) return *command;
    command = inner.front();
  }
}

// The command whose --help was given: the innermost one named with it.
const CLI::App& HelpAsker(const CLI::App& root) {
  const CLI::App* asker = &root;
  for (const CLI::App* command = &root;;) {
    const CLI::Option* help = command->get_help_ptr();
    if (help != nullptr && help->count() > 0) asker = command;
    const std::vector<CLI::App*> inner = command->get_subcommands();
    if (inner.empty()) return *asker;
    command = inner.front();
  }
}

// "varnock-sim run: " before a command's messages.
std::string MessagePrefix(const CLI::App& command) {
  const std::string path = CommandTree::Path(command);
  return "varnock-sim" + (path.empty() ? "" : " " + path) + ": ";
}

// The option a missing-value error of the parser is about: the one of
// command or of a command around it whose error CLI11 would word the same;
// null when none is.
const CLI::Option* OptionMissingItsValue(const CLI::ArgumentMismatch& error,
                                         const CLI::App& command) {
  const std::string_view text = error.what();
  for (const CLI::App* app = &command; app != nullptr;
       app = app->get_parent()) {
    for (const CLI::Option* option : app->get_options()) {
      const int needed = std::min(option->get_type_size_min(),
                                  option->get_items_expected_min());
      const CLI::ArgumentMismatch missing = CLI::ArgumentMismatch::TypedAtLeast(
          option->get_name(), needed, option->get_type_name());
      if (text == missing.what()) return option;
    }
  }
  return nullptr;
}

bool IsOptionWord(const std::string& word) {
  return word.size() > 1 && word[0] == '-';
}

// The parser's complaint in the words of our other messages: what is
// wrong with the command line, followed by the usage.
std::string ParseErrorText(const CLI::ParseError& error,
                           const CommandTree& tree, const CLI::App& command) {
  const std::string usage = FillTemplate(
      Translate("CommandLine", "; usage: {0}"), {tree.Usage(command)});
  const std::vector<std::string> extras = tree.root().remaining(true);
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr &&
      !extras.empty()) {
    const std::string& first = extras.front();
    return (IsOptionWord(first)
                ? FillTemplate(Translate("CommandLine", "unknown option {0}"),
                               {first})
                : FillTemplate(
                      Translate("CommandLine", "unexpected argument {0}"),
                      {first})) +
           usage;
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    // A misspelt option explains a missing argument better than the other
    // way round (grade --bogus).
    for (const std::string& extra : extras) {
      if (IsOptionWord(extra)) {
        return FillTemplate(Translate("CommandLine", "unknown option {0}"),
                            {extra}) +
               usage;
      }
    }
    for (const CLI::Option* option : command.get_options()) {
      if (option->get_required() && option->count() == 0) {
        return FillTemplate(Translate("CommandLine", "missing {0}"),
                            {CommandTree::Label(*option)}) +
               usage;
      }
    }
    if (command.get_require_subcommand_min() > 0) {
      return (extras.empty() ? Translate("CommandLine", "missing COMMAND")
                             : FillTemplate(Translate("CommandLine",
                                                      "unknown command {0}"),
                                            {extras.front()})) +
             usage;
    }
  }
  const std::string text = error.what();
  if (const auto* mismatch = dynamic_cast<const CLI::ArgumentMismatch*>(&error);
      mismatch != nullptr) {
    if (const CLI::Option* option = OptionMissingItsValue(*mismatch, command)) {
      return FillTemplate(Translate("CommandLine", "{0} needs a value"),
                          {option->get_name()}) +
             usage;
    }
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // "--key: needs a whole number ...": the checks' reasons go on from the
    // option's name as one sentence.
    const std::size_t colon = text.find(": ");
    if (colon != std::string::npos) {
      return text.substr(0, colon) + " " + text.substr(colon + 2) + usage;
    }
  }
  return text + usage;
}

// Whether standard output is a pipe that nobody reads any more. Asked of the
// pipe itself: errno, read once the failed write has unwound the command,
// may have been set since by what its destructors did.
bool ReaderGone() {
  pollfd out{STDOUT_FILENO, POLLOUT, 0};
  return poll(&out, 1, 0) == 1 && (out.revents & POLLERR) != 0;
}

// A reader that goes away early (| head -1) has all it wants: the command
// ends without a word, by SIGPIPE, as the shell's own tools do, so that a
// pipeline can tell it from a command that failed.
[[noreturn]] void EndByClosedPipe() {
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
  std::signal(SIGPIPE, SIG_DFL);
  std::raise(SIGPIPE);
  std::_Exit(128 + SIGPIPE);
}

// Runs a command's action and turns what it throws into one line on stderr
// and the exit code.
int RunAction(const CommandTree& tree, const CLI::App& command,
              const CommandAction& action) {
  const std::string prefix = MessagePrefix(command);
  try {
    // Output that cannot be written (a full disk) ends the command at once
    // with its reason instead of being lost without a word; a write into a
    // closed pipe comes back here too rather than killing the process
    // half-way through a write.
    std::signal(SIGPIPE, SIG_IGN);
    std::cout.exceptions(std::ios::badbit | std::ios::failbit);
    const int code = action();
    std::cout.flush();
    return code;
  } catch (const std::ios_base::failure&) {
    const int error = errno;
    std::cout.exceptions(std::ios::goodbit);
    if (error == EPIPE || ReaderGone()) EndByClosedPipe();
    std::cerr << prefix
              << FillTemplate(
                     Translate("CommandLine", "cannot write the output: {0}"),
                     {std::strerror(error)})
              << "\n";
    return 1;
  } catch (const CommandLineError& e) {
    std::cerr << prefix << ShownText(e.what())
              << FillTemplate(Translate("CommandLine", "; usage: {0}"),
                              {tree.Usage(command)})
              << "\n";
    return 2;
  } catch (const UsageError& e) {
    std::cerr << prefix << ShownText(e.what()) << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << prefix << ShownText(e.what()) << "\n";
    return 1;
  }
}

std::string CommandNames(const CLI::App& root) {
  std::string names;
  for (const CLI::App* command : CommandTree::Commands(root)) {
    if (command->get_name() == "help") continue;
    if (!names.empty()) names += ", ";
    names += command->get_name();
  }
  return names;
}

}  // namespace

CommandLineOutcome RunCommandLineOf(CommandTree& tree,
                                    const std::vector<std::string>& args) {
  CLI::App& root = tree.root();
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    root.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const CLI::App& asker = HelpAsker(root);
    return RunAction(tree, asker, [&] {
      std::cout << tree.Help(asker);
      return 0;
    });
  } catch (const CLI::CallForVersion& e) {
    for (const std::string& arg : args) {
      if (arg == "--version") continue;
      std::cerr
          << MessagePrefix(root)
          << FillTemplate(
                 Translate(
                     "CommandLine",
                     "unexpected argument {0} with --version; usage: {1}"),
                 {arg, tree.Usage(root)})
          << "\n";
      return 2;
    }
    return RunAction(tree, root, [&] {
      std::cout << e.what() << "\n";
      return 0;
    });
  } catch (const CLI::ParseError& e) {
    const CLI::App& command = NamedCommand(root);
    if (!tree.RunsHere(command)) return WholeProgramRequest{};
    std::cerr << MessagePrefix(command)
              << ShownText(ParseErrorText(e, tree, command)) << "\n";
    return 2;
  }

  const CLI::App& command = NamedCommand(root);
  if (!tree.RunsHere(command)) return WholeProgramRequest{};
  if (const CommandAction* action = tree.Action(command)) {
    if (!tree.window_task().empty() || !tree.window_edit_task().empty()) {
      std::cerr << MessagePrefix(command)
                << FillTemplate(
                       Translate("CommandLine",
                                 "{0} opens a task in the window and takes no "
                                 "command"),
                       {tree.window_task().empty() ? "--edit-task" : "--task"})
                << "\n";
      return 2;
    }
    return RunAction(tree, command, *action);
  }
  const std::optional<std::string> program = tree.WindowProgram();
  if (program && !program->ends_with(".txt")) {
    std::cerr << "varnock-sim: "
              << FillTemplate(Translate("CommandLine",
                                        "unknown command {0} (commands: {1}; "
                                        "or a program FILE.txt to open)"),
                              {ShownText(*program), CommandNames(root)})
              << "\n";
    return 2;
  }
  if (!tree.window_task_id().empty() && tree.window_task().empty() &&
      tree.window_edit_task().empty()) {
    std::cerr << "varnock-sim: "
              << Translate("CommandLine",
                           "--task-id names a task of --task's or "
                           "--edit-task's file: give one of them")
              << "\n";
    return 2;
  }
  return WindowRequest{program, tree.window_task(), tree.window_task_id(),
                       tree.window_edit_task()};
}

}  // namespace varnock::cli
