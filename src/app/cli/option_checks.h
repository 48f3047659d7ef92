#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace varnock::cli {

/// Accepts a whole number from lo to hi. Anything else fails with the
/// reason "needs a whole number from LO to HI, not "TEXT"", which the front
/// end prints after the option's name.
CLI::Validator WholeNumber(int64_t lo, int64_t hi);

/// Accepts one of words; anything else fails with the reason "needs one of
/// A, B, not "TEXT"".
CLI::Validator OneOf(std::vector<std::string> words);

/// The words an option checked with OneOf accepts, in their order; empty
/// for any other option.
std::vector<std::string> OneOfWords(const CLI::Option& option);

}  // namespace varnock::cli
