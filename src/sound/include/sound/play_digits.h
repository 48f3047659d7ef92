#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// The note string of PLAY: each pair of digits is a note digit h (0 a
/// rest, 1..F the notes C4..C6 raised by key steps of the scale, up to C7)
/// and a length digit l (12 x l ticks; 0 sounds together with the next
/// note). Hex digits in either case; any other character counts as 0. key is
/// the KEY value, limited to 0..7; pairs beyond digits are ignored.
std::string PlayDigitsNoteString(std::string_view digits, int pairs, int key);

}  // namespace varnock
