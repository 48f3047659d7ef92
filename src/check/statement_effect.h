#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// What a line with statement (as written, without its quotes) does, in a
/// pupil's words, as in "this line turns the car left", taken from a run:
/// the executor carries the statement out once on a recording car at the
/// start of a run (every variable 0, the car at rest, no GOSUB waiting).
/// "ends the program" when the run ends after it, "does nothing" when the
/// run shows nothing done: no move, sound, light, pen, message, wait, jump
/// or variable changed; else the words the statement table has for the
/// statement carried out. A statement that reads a sensor, the clock or
/// RANDOM is said to do what its statement does when it acts, since it may
/// act where the run's car at rest did not.
std::string StatementEffect(std::string_view statement);

}  // namespace varnock
