/*
 * Holds the table from which the command tree is built: CommandTree::Add turns a row into a parser
 * command, in the order given here. No command runs at this point. A row's function is called
 * while the tree is built, and the action it returns when the command is carried out.
 */
#include "cli/command_table.h"

#include "base/translation.h"

namespace varnock::cli {

// The span points into a static array, so it stays valid after the call and callers may keep it.
std::span<const CommandRow> CommandTable() {
  // Blanks in a path separate its words: "task check" becomes check inside task, and Add throws
  // std::logic_error unless the row of the group stands before it. Add looks the summaries up
  // under the context "CommandLine", so their marks must name the same one. A row without a
  // function makes a group that demands one inner command.
  static constexpr CommandRow kCommands[] = {
      {"run",
       VARNOCK_TEXT("CommandLine",
                    "Runs a program on the simulated car without a window and "
                    "prints what "
                    "it writes to the message pane."),
       DefineRunCommand},
      {"walls",
       VARNOCK_TEXT(
           "CommandLine",
           "Lists the walls of a wall file: name, X, Y, width and angle, "
           "separated by tabs."),
       DefineWallsCommand},
      {"image",
       VARNOCK_TEXT(
           "CommandLine",
           "Makes the byte image of a program that the robot receives."),
       DefineImageCommand, "PROGRAM.txt (-o FILE | --hex)"},
      {"download",
       VARNOCK_TEXT("CommandLine",
                    "Sends a program to the robot over a serial port."),
       DefineDownloadCommand},
      {"melody",
       VARNOCK_TEXT("CommandLine",
                    "Prints the note string and the MIDI stream of a PLAY "
                    "statement; --wav "
                    "renders the melody."),
       DefineMelodyCommand,
       "[--key K] [--wav FILE] DIGITS, or varnock-sim melody --string NOTES "
       "[--wav FILE]"},
      {"clock",
       VARNOCK_TEXT("CommandLine",
                    "Prints the voice clips of the talking clock."),
       DefineClockCommand},
      {"listen",
       VARNOCK_TEXT(
           "CommandLine",
           "Recognises spoken commands in a recording and prints each phrase "
           "heard with its RECO code; exits 1 when it hears none."),
       DefineListenCommand},
      {"check",
       VARNOCK_TEXT(
           "CommandLine",
           "Points out the lines of programs that will not run as written, one "
           "line per finding: FILE:LINE:COLUMN: error or warning: message. "
           "Exits "
           "1 when a program has an error, 2 when a file cannot be read."),
       DefineCheckCommand},
      {"grade",
       VARNOCK_TEXT(
           "CommandLine",
           "Grades programs against the tasks of a task file: each program "
           "runs "
           "under every task it is graded against, in every variant, and every "
           "goal is judged; a pupil's folder hands in a program per task, "
           "named "
           "after it. Exits 1 when a program did not solve a task or a pupil "
           "did "
           "not hand one in, 2 when a file cannot be read."),
       DefineGradeCommand,
       "TASKFILE [--task ID] [--jobs N] [--format FORMAT] [-o FILE] "
       "[--evidence FOLDER] PROGRAM.txt... | FOLDER"},
      {"print",
       VARNOCK_TEXT("CommandLine",
                    "Prints a program on paper, into a PDF file: its lines "
                    "with their numbers, each with what check finds in it."),
       DefinePrintCommand},
      {"sheet",
       VARNOCK_TEXT("CommandLine",
                    "Prints task sheets into a PDF file, a task a page: its "
                    "title, text and goals, and a picture of the floor with "
                    "its zones and starts."),
       DefineSheetCommand},
      {"task", VARNOCK_TEXT("CommandLine", "Works on task files."), nullptr},
      {"task check",
       VARNOCK_TEXT(
           "CommandLine",
           "Checks a task file: reads it, and runs each task's solution, which "
           "must solve every variant, and its wrong programs, which must not. "
           "Exits 1 when one does not, 2 when a file cannot be read."),
       DefineTaskCheckCommand},
  };
  // Where a row has a usage text, CommandTree::Usage shows it as it stands, untranslated, in place
  // of the one made from the options. The program's name and the command's words are put before it
  // once, which is why melody's second form spells them out itself.
  return kCommands;
}

}  // namespace varnock::cli
