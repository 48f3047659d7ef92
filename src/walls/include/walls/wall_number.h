#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnock {

/// The text form of a wall file number: the shortest general form with at
/// most 15 significant digits, "." as the separator, no exponent for values
/// the editor can produce (3, -2.5, 0.35, 100). Zero is "0", never "-0"; a
/// value that is not finite is written as "0".
std::string FormatWallNumber(double value);

/// Reads an optional sign, digits with at most one separator ("." or ",")
/// and an optional exponent, with blanks around allowed; nullopt for any
/// other text, or a value too large for a double. Independent of the locale.
std::optional<double> TryParseWallNumber(std::string_view text);

/// TryParseWallNumber, with 0 for text it cannot read. Never fails.
double ParseWallNumber(std::string_view text);

}  // namespace varnock
