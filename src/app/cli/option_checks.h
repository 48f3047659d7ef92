#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>

namespace varnock::cli {

/// Accepts a whole number from lo to hi. Anything else fails with the
/// reason "needs a whole number from LO to HI, not "TEXT"", which the front
/// end prints after the option's name.
CLI::Validator WholeNumber(int64_t lo, int64_t hi);

}  // namespace varnock::cli
