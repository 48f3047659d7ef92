#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// What the TOML reader's description of a fault in a task file means, in
/// a teacher's words with what to write instead ("this text has no closing
/// quote: end it with \" on the same line"); the description itself when
/// it is none of the faults a teacher makes.
std::string TomlFaultWords(std::string_view description);

}  // namespace varnock
