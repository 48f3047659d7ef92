/*
 * Translates wall names between raw 8-bit bytes and the escaped ASCII kept in the NAME attribute.
 * Encoding maps one byte at a time. Decoding scans left to right and at each "&" tries the named
 * entities, then a numeric reference, and otherwise copies the "&" alone, so unknown text passes
 * through unchanged.
 */
#include "walls/wall_name.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/ascii.h"

namespace varnock {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::uint64_t kLargestReference = 0x7FFFFFFF;

constexpr std::array<std::pair<std::string_view, char>, 5> kNamedEntities = {{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&apos;", '\''},
    {"&quot;", '"'},
}};

// The byte of a numeric reference "&#..;" or "&#x..;" at the start of text
// and the reference's length; nullopt when it is not one that decodes.
std::optional<std::pair<char, std::size_t>> NumericReference(
    std::string_view text) {
  // The shortest reference, such as "&#9;", has four characters, which also makes reading text[2]
  // valid.
  if (text.size() < 4 || text[0] != '&' || text[1] != '#') return std::nullopt;
  std::size_t i = 2;
  int base = 10;
  if (text[i] == 'x' || text[i] == 'X') {
    base = 16;
    ++i;
  }
  const std::size_t first_digit = i;
  std::uint64_t value = 0;
  for (; i < text.size() && text[i] != ';'; ++i) {
    const int digit = AsciiDigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    // The value is at most kLargestReference before each step, so multiplying by 16 cannot
    // overflow 64 bits.
    value = value * static_cast<std::uint64_t>(base) +
            static_cast<std::uint64_t>(digit);
    // Beyond a 32-bit integer the reference is no number at all.
    if (value > kLargestReference) return std::nullopt;
  }
  // Either no ";" was found or no digit stood before it, as in "&#x;".
  if (i == text.size() || i == first_digit) return std::nullopt;
  // Only the low byte counts: "&#x1E9;" gives 0xE9.
  const auto byte = static_cast<unsigned char>(value & 0xFF);
  if (byte == 0) return std::nullopt;
  return std::make_pair(static_cast<char>(byte), i + 1);
}

}  // namespace

std::string EncodeWallName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "&quot;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        // The test uses the unsigned byte because char may be signed, which would make 0xE9
        // negative. That byte becomes "&#xE9;".
        if (byte >= 128 || byte == 0) {
          out += "&#x";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0xF];
          out += ';';
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string DecodeWallName(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  std::size_t i = 0;
  while (i < stored.size()) {
    const std::string_view rest = stored.substr(i);
    if (rest[0] != '&') {
      out += rest[0];
      ++i;
      continue;
    }
    bool replaced = false;
    for (const auto& [entity, c] : kNamedEntities) {
      if (rest.size() >= entity.size() &&
          EqualsIgnoringCase(rest.substr(0, entity.size()), entity)) {
        out += c;
        // Moving past the whole entity keeps its result from being decoded again: "&amp;lt;" gives
        // "&lt;", not "<".
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    if (const auto reference = NumericReference(rest)) {
      out += reference->first;
      i += reference->second;
      continue;
    }
    out += '&';
    ++i;
  }
  return out;
}

}  // namespace varnock
