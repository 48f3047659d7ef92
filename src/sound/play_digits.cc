#include "sound/play_digits.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace varnock {
namespace {

// Index 1..22 of the notes PLAY can reach: the C major scale from C4.
constexpr std::array<std::string_view, 23> kScale = {
    "",   "C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5", "F5",
    "G5", "A5", "B5", "C6", "D6", "E6", "F6", "G6", "A6", "B6", "C7"};

// A byte that is no hex digit counts as 0.
int HexDigit(char c) { return std::max(AsciiDigitValue(c, 16), 0); }

}  // namespace

std::string PlayDigitsNoteString(std::string_view digits, int pairs, int key) {
  key = std::clamp(key, 0, 7);
  pairs = std::clamp(pairs, 0, static_cast<int>(digits.size() / 2));
  std::string notes;
  int previous_length = 0;
  for (int i = 0; i < pairs; ++i) {
    const int h = HexDigit(digits[static_cast<std::size_t>(2 * i)]);
    const int l = HexDigit(digits[static_cast<std::size_t>(2 * i + 1)]);
    // A rest is a change to program 0, which sounds nothing.
    const std::string note =
        h == 0 ? std::string("I0") : std::string(kScale[key + h]);
    if (i > 0) notes += "," + std::to_string(12 * previous_length) + ";";
    notes += note + ";" + std::to_string(12 * l);
    previous_length = l;
  }
  return notes;
}

}  // namespace varnock
