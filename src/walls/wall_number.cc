#include "walls/wall_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "base/ascii.h"

namespace varnock {
namespace {

// Length of the run of digits at the start of text.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsAsciiDigit(text[n])) ++n;
  return n;
}

}  // namespace

std::string FormatWallNumber(double value) {
  if (!std::isfinite(value) || value == 0.0) return "0";
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::general, 15);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> TryParseWallNumber(std::string_view text) {
  text = TrimAsciiBlanks(text);
  // from_chars takes neither a leading "+" nor "," nor "inf"/"nan", so the
  // text is checked against the accepted form and rebuilt for it.
  std::string normal;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal += '-';
    ++i;
  }
  const std::size_t whole = DigitRun(text.substr(i));
  normal.append(text.substr(i, whole));
  i += whole;
  std::size_t fraction = 0;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    fraction = DigitRun(text.substr(i));
    normal += '.';
    normal.append(text.substr(i, fraction));
    i += fraction;
  }
  if (whole + fraction == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      normal += text[i];
      ++i;
    }
    const std::size_t exponent = DigitRun(text.substr(i));
    if (exponent == 0) return std::nullopt;
    normal.append(text.substr(i, exponent));
    i += exponent;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0.0;
  const auto result =
      std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // An underflow is as good as zero; an overflow is no readable number.
    const std::size_t e = normal.find('e');
    const bool negative_exponent =
        e != std::string::npos && e + 1 < normal.size() && normal[e + 1] == '-';
    if (negative_exponent) return 0.0;
    return std::nullopt;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value + 0.0;
}

double ParseWallNumber(std::string_view text) {
  return TryParseWallNumber(text).value_or(0.0);
}

}  // namespace varnock
