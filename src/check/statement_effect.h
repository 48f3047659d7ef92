#pragma once

#include <string>

#include "interpreter/statement_reading.h"

namespace varnock {

/// What a line with the statement read as reading does, in a pupil's words,
/// as in "this line turns the car left": the statement table's words for
/// it, "ends the program" for GOTO 0, or "does nothing" when the executor
/// carries nothing out.
std::string StatementEffect(const StatementReading& reading);

/// StatementEffect in English, a literal of the statement table or of the
/// checker, which stays valid for the life of the program.
const char* StatementEffectInEnglish(const StatementReading& reading);

}  // namespace varnock
