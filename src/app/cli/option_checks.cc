#include "cli/option_checks.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>
#include <vector>

#include "base/translation.h"

namespace varnock::cli {

CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc() && ptr == end && value >= lo && value <= hi) {
          return {};
        }
        return FillTemplate(
            Translate("CommandLine",
                      "needs a whole number from {0} to {1}, not \"{2}\""),
            {std::to_string(lo), std::to_string(hi), text});
      },
      "");
}

CLI::Validator OneOf(std::vector<std::string> words) {
  return CLI::Validator(
      [words](std::string& text) -> std::string {
        std::string list;
        for (const std::string& word : words) {
          if (word == text) return {};
          list += (list.empty() ? "" : ", ") + word;
        }
        return FillTemplate(
            Translate("CommandLine", "needs one of {0}, not \"{1}\""),
            {list, text});
      },
      "");
}

}  // namespace varnock::cli
