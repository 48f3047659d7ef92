#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// Escapes a wall's 8-bit name for the NAME attribute: the five XML
/// specials as named entities, bytes 128..255 as "&#xHH;" (upper-case hex),
/// everything else as itself. The result is plain ASCII. A NUL byte, which
/// XML cannot hold, is written "&#x00;" and so reads back as that text.
std::string EncodeWallName(std::string_view name);

/// Undoes EncodeWallName on a NAME attribute as stored: the five named
/// entities in any letter case, and decimal or hexadecimal character
/// references, which give the byte of their low 8 bits. References that are
/// not numbers (including values beyond 32 bits), have no ";", or would give
/// byte 0 are kept as they stand, as is a lone "&".
std::string DecodeWallName(std::string_view stored);

}  // namespace varnock
