/*
 * Makes the checks that options put on their values, and reads the allowed words back out of such
 * a check. Following CLI11, a check returns an empty string to accept a value and the reason to
 * refuse it. OneOf stores its words in the check's name and OneOfWords splits that name again, so
 * the two must agree on its form.
 */
#include "cli/option_checks.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/translation.h"

namespace varnock::cli {

CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Reaching the end rules out trailing text such as "12x". Empty text, a leading plus sign
        // or a number too large for 64 bits already fails in from_chars.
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

namespace {

// A OneOf check is named by its words after this, one blank between each,
// so that the shell completion can offer them.
constexpr std::string_view kOneOfName = "one of:";

}  // namespace

CLI::Validator OneOf(std::vector<std::string> words) {
  std::string name(kOneOfName);
  // The words a and b give the name "one of: a b". A word with a blank in it would come back as
  // two.
  for (const std::string& word : words) name += " " + word;
  return CLI::Validator(
      [words](std::string& text) -> std::string {
        // Collects the words for the error text during the search; a match returns before it is
        // used.
        std::string list;
        for (const std::string& word : words) {
          if (word == text) return {};
          list += (list.empty() ? "" : ", ") + word;
        }
        return FillTemplate(
            Translate("CommandLine", "needs one of {0}, not \"{1}\""),
            {list, text});
      },
      "", name);
}

std::vector<std::string> OneOfWords(const CLI::Option& option) {
  // CLI11 hands out an option's checks only to those who may change them.
  auto& checked = const_cast<CLI::Option&>(option);
  for (int i = 0;; ++i) {
    const CLI::Validator* check = nullptr;
    try {
      // CLI11 throws for an index past the last check, which is how the loop ends for options
      // without a OneOf check.
      check = checked.get_validator(i);
    } catch (const CLI::OptionNotFound&) {
      return {};
    }
    const std::string& name = check->get_name();
    if (!name.starts_with(kOneOfName)) continue;
    std::vector<std::string> words;
    std::istringstream in(name.substr(kOneOfName.size()));
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }
}

}  // namespace varnock::cli
