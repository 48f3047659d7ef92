#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace varnock {

/// The wave image of the built-in clip called name (for example
/// "EN_M_07WAV"), a complete RIFF/WAVE file; nullopt when there is none. The
/// bytes live as long as the program.
std::optional<std::span<const uint8_t>> FindClip(std::string_view name);

/// The names of all built-in clips, in the order of the clip table.
std::vector<std::string_view> ClipNames();

}  // namespace varnock
