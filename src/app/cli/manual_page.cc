/*
 * Writes the manual page in roff markup from the command tree, so that usage lines, options and
 * descriptions follow the commands' own definitions. ManualPageOf writes the sections in order;
 * WriteCommand adds a subsection for a command and then for the commands inside it, and
 * WriteEntries lists arguments and options. Text from the tree passes through Roff or
 * UnbreakableGroups before it reaches the page, while fixed text is partly escaped by hand.
 */
#include <sstream>

#include "cli/command_docs.h"
#include "cli/front_end.h"

namespace varnock::cli {
namespace {

// text as roff prose: backslashes and hyphens escaped, no line taken for a
// request.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      // A plain backslash would start a roff escape; \e prints one.
      out += "\\e";
    } else if (c == '-') {
      // An escaped hyphen prints as a minus sign, so that options copied from the page still work.
      out += "\\-";
    } else {
      out += c;
    }
  }
  // A dot or an apostrophe at the start of a line marks a roff request. The zero-width \& in front
  // makes it plain text: ".wls" becomes "\&.wls".
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// A usage line whose bracketed parts break only between them.
std::string UnbreakableGroups(const std::string& usage) {
  std::string out;
  int depth = 0;
  // The text is escaped first; done afterwards, Roff would double the backslash of the unbreakable
  // blanks added here.
  for (const char c : Roff(usage)) {
    if (c == '[' || c == '(') ++depth;
    if (c == ']' || c == ')') --depth;
    out += c == ' ' && depth > 0 ? std::string("\\ ") : std::string(1, c);
  }
  return out;
}

// The arguments and options of command; --help only at the top, where it
// stands for every command's.
void WriteEntries(std::ostringstream& page, const CLI::App& command) {
  // Arguments come first, then options, each in the order the tree gives them.
  for (const auto& entries :
       {CommandTree::Arguments(command), CommandTree::Options(command)}) {
    for (const CLI::Option* option : entries) {
      // Only the root command has no parent, so its help option is the one that stays.
      if (option == command.get_help_ptr() && command.get_parent() != nullptr) {
        continue;
      }
      page << ".TP\n.B " << Roff(CommandTree::Label(*option)) << "\n"
           << Roff(option->get_description()) << "\n";
    }
  }
}

void WriteCommand(std::ostringstream& page, const CommandTree& tree,
                  const CLI::App& command) {
  // The path is quoted because a nested command's path has blanks, and the heading must remain one
  // macro argument.
  page << ".SS \"" << Roff(CommandTree::Path(command)) << "\"\n"
       << UnbreakableGroups(tree.Usage(command)) << "\n.PP\n"
       << Roff(command.get_description()) << "\n";
  WriteEntries(page, command);
  // Depth first, so inner commands follow directly after the one that holds them.
  for (const CLI::App* inner : CommandTree::Commands(command)) {
    WriteCommand(page, tree, *inner);
  }
}

}  // namespace

std::string ManualPageOf(const CommandTree& tree) {
  const CLI::App& root = tree.root();
  std::ostringstream page;
  // The empty second string leaves the page's date blank. Below it, .nh turns hyphenation off and
  // .ad l sets the text flush left, which keeps option names whole and their spacing even.
  page << ".TH VARNOCK\\-SIM 1 \"\" \"varnock\\-sim " << VARNOCK_VERSION
       << "\" \"User Commands\"\n"
       << ".nh\n.ad l\n"
       << ".SH NAME\n"
       << "varnock\\-sim \\- simulator of a small educational robot car "
          "programmed in VIDIZAV\n"
       << ".SH SYNOPSIS\n";
  page << UnbreakableGroups(tree.Usage(root)) << "\n";
  page << ".SH DESCRIPTION\n"
       << Roff(root.get_description()) << "\n.PP\n"
       << Roff(
              "Where a command reads a program, - in place of the file "
              "reads it from standard input, so that programs can come "
              "through a pipe, as in: generate | varnock-sim check -")
       << "\n.SH OPTIONS\n";
  WriteEntries(page, root);
  page << ".SH COMMANDS\n";
  for (const CLI::App* command : CommandTree::Commands(root)) {
    WriteCommand(page, tree, *command);
  }
  // From here on the page is fixed text that does not come from the tree. A change to an exit
  // code, an example's options or a file's path has to be made here as well. The examples stand
  // between .nf and .fi, which keep their line breaks.
  page << ".SH EXIT STATUS\n"
       << ".TP\n.B 0\nthe command did what was asked, or help or the "
          "version was printed\n"
       << ".TP\n.B 1\n"
       << Roff(
              "the command ran and failed: check found an error; grade found "
              "a program that did not solve a task it was graded against, or "
              "a pupil of a class who did not hand a task in; task check "
              "found a solution that fails or a wrong program that passes; "
              "listen heard no command; download failed; the window found no "
              "display; or the output could not be written")
       << "\n.TP\n.B 2\n"
       << "a bad command line, or input that cannot be read\n"
       << ".PP\n"
       << Roff(
              "A command whose reader goes away before the end of its "
              "output (| head -1) ends without a word by the signal "
              "SIGPIPE, which the shell shows as 141.")
       << "\n"
       << ".SH EXAMPLES\n.nf\n"
       << Roff("varnock-sim run square.txt --walls square.wls --state") << "\n"
       << Roff("varnock-sim check *.txt") << "\n"
       << Roff(
              "varnock-sim grade course.toml class/ --format gradebook -o "
              "grades.csv")
       << "\n"
       << Roff("generate | varnock-sim check -") << "\n"
       << Roff("varnock-sim help run") << "\n"
       << ".fi\n"
       << ".SH FILES\n"
       << ".TP\n.I ~/.config/varnock\\-sim/varnock\\-sim.conf\n"
       << "the window's size, the recent programs and the other settings the "
          "window keeps\n"
       << ".TP\n.I varnock\\-progress.toml\n"
       << Roff(
              "in the folder of a pupil's programs: the tasks their runs in "
              "the window solved, which the Task menu marks and grade reads; "
              "the README describes it")
       << "\n"
       << ".TP\n.I /usr/share/varnock\\-sim/examples\n"
       << "example programs with their wall files\n"
       << ".SH SEE ALSO\n"
       << "The guide, with the VIDIZAV language in one page:\n"
       << ".I /usr/share/doc/varnock\\-sim/README.md\n";
  return page.str();
}

std::string ManualPage() { return ManualPageOf(CommandTree()); }

}  // namespace varnock::cli
