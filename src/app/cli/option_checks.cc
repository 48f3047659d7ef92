/*
 * Makes validators for option values: a check returns an empty string to accept the text, or else
 * the message that explains the refusal.
 */
#include "cli/option_checks.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>
#include <vector>

namespace varnock::cli {

CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // ptr must reach the end, so 7x is refused although from_chars reads the 7. Empty text and
        // numbers beyond int64_t set ec and get the same message.
        if (ec == std::errc() && ptr == end && value >= lo && value <= hi) {
          return {};
        }
        return "needs a whole number from " + std::to_string(lo) + " to " +
               std::to_string(hi) + ", not \"" + text + "\"";
      },
      "");
}

CLI::Validator OneOf(std::vector<std::string> words) {
  // The words are copied into the check, which runs after this call has ended. The comparison is
  // exact, capitals included.
  return CLI::Validator(
      [words](std::string& text) -> std::string {
        std::string list;
        for (const std::string& word : words) {
          if (word == text) return {};
          list += (list.empty() ? "" : ", ") + word;
        }
        return "needs one of " + list + ", not \"" + text + "\"";
      },
      "");
}

}  // namespace varnock::cli
