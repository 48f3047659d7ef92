#pragma once

#include <array>
#include <string_view>

namespace varnock {

/// The words of the language that the editor shows in bold, upper case.
inline constexpr std::array<std::string_view, 55> kKeywords = {
    "AND",     "BK",    "BKX",     "CLOCK",  "COLOR3", "COLOR4", "COLOR5",
    "COMPASS", "COS",   "END",     "FD",     "FDX",    "FOR",    "GOSUB",
    "GOTO",    "HOUR",  "IF",      "JK0",    "JK1",    "JK2",    "JK3",
    "JK4",     "JK5",   "JKX",     "KEY",    "LED",    "LT",     "LTX",
    "MINUTE",  "MOTOR", "NEXT",    "NOT",    "OR",     "PD",     "PLAY",
    "PRINT",   "PU",    "VIDIZAV", "RANDOM", "RECO",   "REM",    "RETURN",
    "RT",      "RTX",   "SECOND",  "SETBG",  "SETPC",  "SETW",   "SETXY",
    "SIN",     "STX",   "THEN",    "TO",     "VOICEX", "WAIT",
};

}  // namespace varnock
