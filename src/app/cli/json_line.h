#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace varnock::cli {

/// value as JSON text on one line, as nlohmann-json writes it except for
/// fractions, which have six decimals ("10.000000") as in every `run
/// --state` line so far; a fraction that is not finite is null. Text that is
/// not UTF-8 has its bad bytes replaced.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace varnock::cli
