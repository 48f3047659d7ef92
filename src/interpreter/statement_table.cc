/*
 * Defines the table that turns statement text into actions: each row holds the characters to
 * match, the places and ranges of the arguments and a function that carries the statement out.
 * DispatchRule takes the first row that matches, and ExecuteStatement calls its function with the
 * row itself, so the positions read at run time are the ones written here. The constexpr helpers
 * at the top build the argument rules. Functions that only switch something return at once, while
 * timed and sounding statements start a wait that StepProgram must finish before the next
 * statement runs.
 */
#include <limits>
#include <string>

#include "base/translation.h"
#include "interpreter/interpreter.h"

namespace varnock {
namespace {

using enum OutOfRange;
using enum StatementShape;

constexpr int16_t kHighest = std::numeric_limits<int16_t>::max();

// Leaves the range at its default, the whole of int16_t with kNone, so Acts accepts every value
// and Apply returns it unchanged.
constexpr ArgumentRule Argument(ArgumentKind kind, std::size_t position) {
  ArgumentRule argument;
  argument.kind = kind;
  argument.position = position;
  return argument;
}

// low and high have an effect only together with outside: with the default kNone neither Acts nor
// Apply looks at them.
constexpr ArgumentRule Number(std::size_t position,
                              int16_t low = std::numeric_limits<int16_t>::min(),
                              int16_t high = kHighest,
                              OutOfRange outside = kNone) {
  ArgumentRule argument = Argument(ArgumentKind::kNumber, position);
  argument.low = low;
  argument.high = high;
  argument.outside = outside;
  return argument;
}

// A count of ticks, or a width: nothing happens below low.
constexpr ArgumentRule AtLeast(std::size_t position, int16_t low) {
  return Number(position, low, kHighest, kDoesNothing);
}

// Turns a rule for a fixed position into one found by its separator. SplitArguments then ignores
// the rule's position, which is why the rows below pass 0 for it.
constexpr ArgumentRule After(std::string_view separator,
                             std::size_t search_from, ArgumentRule argument) {
  argument.separator = separator;
  argument.search_from = search_from;
  return argument;
}

// Takes at most three rules, the size of list. Unused entries stay default rules, and count keeps
// SplitArguments from reading them.
template <typename... Rules>
constexpr StatementArguments Arguments(Rules... rules) {
  StatementArguments arguments;
  arguments.list = {rules...};
  arguments.count = sizeof...(rules);
  return arguments;
}

// FOR reads its start value after the "=" that it takes to stand at 4.
constexpr ArgumentRule ForStart() {
  ArgumentRule argument = Number(5);
  argument.written_before = "=";
  return argument;
}

// The positions count from the start of the executable form, without blanks: the letter is at 3 in
// FORI=1TO10 and at 4 in NEXTI.
constexpr ArgumentRule kLetterAt3 = Argument(ArgumentKind::kVariable, 3);
constexpr ArgumentRule kLetterAt4 = Argument(ArgumentKind::kVariable, 4);

}  // namespace

// Ordered so that a rule with a longer pattern comes before the shorter rule
// of the same first letter that would also match it.
const std::array<StatementRule, 31> Interpreter::kStatements =
    {
        {
            {"BKX",
             "B.X",
             "",
             kNothing,
             "BKX",
             VARNOCK_TEXT("Checker",
                          "drives the car backwards until it is told to stop"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // Starts no wait, so the next statement runs in the following step while the car
               // keeps driving, until another motor statement or a brake changes that.
               i.device_.MotorsBackward();
             }},
            {"BK", "B", "", kNumber, "BK 50",
             VARNOCK_TEXT("Checker", "drives the car backwards"),
             Arguments(AtLeast(2, 1)),
             [](Interpreter& i, const StatementRule& rule) {
               // BK 50 drives for 50 steps and then brakes. BK 0 or a negative count neither
               // starts the motors nor waits, because the range begins at 1.
               i.TimedDrive(rule, WaitKind::WaitBack,
                            &RobotDevice::MotorsBackward);
             }},
            {"CLOCK",
             "C.O",
             "",
             kNothing,
             "CLOCK",
             VARNOCK_TEXT("Checker", "says the time"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // The clock has to start before the wait: StepProgram ends a WaitClock as soon as
               // IsClockRunning returns false. The 0 ticks are not used for this kind.
               i.device_.StartClock();
               i.StartWait(WaitKind::WaitClock, 0);
             }},
            {"END",
             "E",
             "",
             kNothing,
             "END",
             VARNOCK_TEXT("Checker", "ends the program"),
             {},
             [](Interpreter& i, const StatementRule&) {
               i.program_counter_ = -1;
             }},
            {"FDX",
             "FDX",
             "",
             kNothing,
             "FDX",
             VARNOCK_TEXT("Checker",
                          "drives the car forwards until it is told to stop"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // The patterns narrow down in order: FDX is tried first, then FD, and the bare F of
               // FOR takes whatever else begins with that letter.
               i.device_.MotorsForward();
             }},
            {"FD", "FD", "", kNumber, "FD 50",
             VARNOCK_TEXT("Checker", "drives the car forwards"),
             Arguments(AtLeast(2, 1)),
             [](Interpreter& i, const StatementRule& rule) {
               i.TimedDrive(rule, WaitKind::WaitForward,
                            &RobotDevice::MotorsForward);
             }},
            {"FOR", "F", "TO", kFor, "FOR I = 1 TO 10",
             VARNOCK_TEXT("Checker", "starts a loop"),
             Arguments(kLetterAt3, ForStart(), After("TO", 0, Number(0))),
             [](Interpreter& i, const StatementRule& rule) {
               // In FORI=1TO10 the letter is at 3, the start value at 5 and TO at 6, so the limit
               // is read from 8. Without TO the statement does nothing.
               i.ExecuteFor(rule);
             }},
            {"GOSUB", "G.S", "", kJump, "GOSUB 100",
             VARNOCK_TEXT("Checker", "calls a subroutine"),
             Arguments(Argument(ArgumentKind::kLine, 5)),
             [](Interpreter& i, const StatementRule& rule) {
               // The S at position 2 tells GOSUB from GOTO, which has a T there. This row must
               // stay ahead of GOTO, whose pattern is the bare G.
               i.ExecuteGosub(rule);
             }},
            {"GOTO", "G", "", kJump, "GOTO 20",
             VARNOCK_TEXT("Checker", "jumps to another line"),
             Arguments(Argument(ArgumentKind::kLine, 4)),
             [](Interpreter& i, const StatementRule& rule) {
               i.Jump(i.EvaluateArgument(rule, 0));
             }},
            {"IF", "I", "THEN", kIf, "IF X > 3 THEN 60",
             VARNOCK_TEXT("Checker",
                          "jumps to another line when a condition holds"),
             Arguments(Number(2),
                       After("THEN", 0, Argument(ArgumentKind::kLine, 0))),
             [](Interpreter& i, const StatementRule& rule) {
               // In IFX>3THEN60 the condition starts at 2 and THEN stands at 5, so the text is cut
               // there and the target is read from 9. The target is evaluated only when the
               // condition is not 0.
               i.ExecuteIf(rule);
             }},
            {"KEY", "K", "", kNumber, "KEY 2",
             VARNOCK_TEXT("Checker", "changes the key of the tunes"),
             Arguments(Number(3, 0, 7, kClamped)),
             [](Interpreter& i, const StatementRule& rule) {
               // Values are limited to 0 to 7, so KEY 9 stores 7 and KEY -2 stores 0. The device
               // learns the key only with the next PLAY, and Run sets it back to 0.
               i.melody_key_ =
                   rule.arguments[0].Apply(i.EvaluateArgument(rule, 0));
             }},
            {"LED", "L.D", "", kNumber, "LED 5",
             VARNOCK_TEXT("Checker", "switches the LEDs"),
             Arguments(Number(3, 0, 7, kMasked)),
             [](Interpreter& i, const StatementRule& rule) {
               // Only the low three bits count, unlike the limiting in KEY: LED 9 passes 1 and LED
               // -1 passes 7.
               i.device_.SetLeds(
                   rule.arguments[0].Apply(i.EvaluateArgument(rule, 0)));
             }},
            {"LTX",
             "L.X",
             "",
             kNothing,
             "LTX",
             VARNOCK_TEXT("Checker",
                          "turns the car left until it is told to stop"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // L.D and L.X are tried before the bare L of LT, which would match LED and LTX as
               // well.
               i.device_.MotorsTurnLeft();
             }},
            {"LT", "L", "", kNumber, "LT 31",
             VARNOCK_TEXT("Checker", "turns the car left"),
             Arguments(AtLeast(2, 1)),
             [](Interpreter& i, const StatementRule& rule) {
               i.TimedDrive(rule, WaitKind::WaitLeft,
                            &RobotDevice::MotorsTurnLeft);
             }},
            {"MOTOR", "M", "", kTwoNumbers, "MOTOR 100, 100",
             VARNOCK_TEXT("Checker", "sets the speeds of the wheels"),
             Arguments(Number(5, -255, 255, kClamped),
                       After(",", 5, Number(0, -255, 255, kClamped))),
             [](Interpreter& i, const StatementRule& rule) {
               // The range of -255 to 255 is not applied on this path: ExecuteTwoArguments passes
               // both speeds on as evaluated. Without a comma the motors stay as they are.
               i.ExecuteTwoArguments(rule, /*motor=*/true);
             }},
            {"NEXT", "N", "", kNext, "NEXT I",
             VARNOCK_TEXT("Checker", "counts on a loop"), Arguments(kLetterAt4),
             [](Interpreter& i, const StatementRule& rule) {
               i.ExecuteNext(rule);
             }},
            {"PLAY", "PL", "", kDigits, "PLAY 1333538A",
             VARNOCK_TEXT("Checker", "plays a tune"),
             Arguments(Argument(ArgumentKind::kDigits, 4)),
             [](Interpreter& i, const StatementRule& rule) {
               // The text from position 4 is passed on as digits and not evaluated. The wait that
               // follows holds the program until the melody has ended.
               i.ExecutePlay(rule);
             }},
            {"PRINT", "PR", "", kNumber, "PRINT X",
             VARNOCK_TEXT("Checker", "writes a number in the message pane"),
             Arguments(Number(5)),
             [](Interpreter& i, const StatementRule& rule) {
               // The value is framed, so PRINT X with X at 7 adds "> 7 <".
               i.messages_.AddMessage(
                   "> " + std::to_string(i.EvaluateArgument(rule, 0)) + " <");
             }},
            {"PU",
             "PU",
             "",
             kNothing,
             "PU",
             VARNOCK_TEXT("Checker", "lifts the pen"),
             {},
             [](Interpreter& i, const StatementRule&) { i.device_.PenUp(); }},
            {"PD",
             "PD",
             "",
             kNothing,
             "PD",
             VARNOCK_TEXT("Checker", "puts the pen down"),
             {},
             [](Interpreter& i, const StatementRule&) { i.device_.PenDown(); }},
            {"RTX",
             "RTX",
             "",
             kNothing,
             "RTX",
             VARNOCK_TEXT("Checker",
                          "turns the car right until it is told to stop"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // RTX comes before RT, and both, like R.M for REM, come before the bare R of
               // RETURN, which would match them all.
               i.device_.MotorsTurnRight();
             }},
            {"RT", "RT", "", kNumber, "RT 31",
             VARNOCK_TEXT("Checker", "turns the car right"),
             Arguments(AtLeast(2, 1)),
             [](Interpreter& i, const StatementRule& rule) {
               i.TimedDrive(rule, WaitKind::WaitRight,
                            &RobotDevice::MotorsTurnRight);
             }},
            {"REM",
             "R.M",
             "",
             kNothing,
             "REM",
             VARNOCK_TEXT("Checker", "does nothing"),
             {},
             [](Interpreter&, const StatementRule&) {}},
            {"RETURN",
             "R",
             "",
             kNothing,
             "RETURN",
             VARNOCK_TEXT("Checker",
                          "goes back to the line after the last GOSUB"),
             {},
             [](Interpreter& i, const StatementRule&) { i.ExecuteReturn(); }},
            {"STX",
             "STX",
             "",
             kNothing,
             "STX",
             VARNOCK_TEXT("Checker", "stops the car"),
             {},
             [](Interpreter& i, const StatementRule&) {
               // Ends a drive begun by FDX, BKX, LTX or RTX; the program itself goes on.
               i.device_.MotorsBrake();
             }},
            {"SETW", "SE.W", "", kNumber, "SETW 3",
             VARNOCK_TEXT("Checker", "sets the width of the pen"),
             Arguments(AtLeast(4, 0)),
             [](Interpreter& i, const StatementRule& rule) {
               // The range starts at 0, not at 1 as for the timed statements: SETW 0 reaches the
               // device, while SETW -1 leaves the width unchanged.
               const int16_t n = i.EvaluateArgument(rule, 0);
               if (rule.arguments[0].Acts(n)) i.device_.SetPenWidth(n);
             }},
            {"SETPC", "SE.PC", "", kNumber, "SETPC 12",
             VARNOCK_TEXT("Checker", "sets the colour of the pen"),
             Arguments(Number(5, 0, 47, kClamped)),
             [](Interpreter& i, const StatementRule& rule) {
               // Limited to 0 to 47, so SETPC 60 selects 47 and SETPC -5 selects 0. The pattern
               // needs P and C at 3 and 4, which separates it from the other statements that begin
               // with SE.
               i.device_.SetPenColor(
                   rule.arguments[0].Apply(i.EvaluateArgument(rule, 0)));
             }},
            {"SETBG", "SE.BG", "", kNumber, "SETBG 1",
             VARNOCK_TEXT("Checker", "fills the floor with a colour"),
             Arguments(Number(5, 0, 47, kClamped)),
             [](Interpreter& i, const StatementRule& rule) {
               i.device_.FillFloor(
                   rule.arguments[0].Apply(i.EvaluateArgument(rule, 0)));
             }},
            {"SETXY", "SE.XY", "", kTwoNumbers, "SETXY 0, 0",
             VARNOCK_TEXT("Checker", "puts the car somewhere else"),
             Arguments(Number(5, -256, 256, kClamped),
                       After(",", 5, Number(0, -256, 256, kClamped))),
             [](Interpreter& i, const StatementRule& rule) {
               // Here the ranges are applied, unlike for MOTOR: SETXY 300, -20 places the car at
               // 256, -20.
               i.ExecuteTwoArguments(rule, /*motor=*/false);
             }},
            {"VOICEX", "VO...X", "", kNumber, "VOICEX 5",
             VARNOCK_TEXT("Checker", "says a word"),
             Arguments(Number(6, 0, 393, kNoClip)),
             [](Interpreter& i, const StatementRule& rule) {
               // Acts tests only the lower end, so VOICEX -1 is dropped here, while a number
               // between the groups, such as 200, is still passed to the device.
               const int16_t n = i.EvaluateArgument(rule, 0);
               if (rule.arguments[0].Acts(n)) i.device_.PlayVoiceClip(n);
             }},
            {"WAIT", "W", "", kNumber, "WAIT 100",
             VARNOCK_TEXT("Checker", "waits"), Arguments(AtLeast(4, 1)),
             [](Interpreter& i, const StatementRule& rule) {
               // WAIT 0 and negative counts start no wait, and the next statement runs in the
               // following step. The motors are left alone both when the wait starts and when it
               // ends.
               const int16_t n = i.EvaluateArgument(rule, 0);
               if (rule.arguments[0].Acts(n))
                 i.StartWait(WaitKind::WaitTicks, n);
             }},
        }};

}  // namespace varnock
