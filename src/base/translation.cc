/*
 * Keeps the translation function and language code of the process, and picks a language from the
 * environment. Translate gives a whole template, which FillTemplate then fills; DesktopLanguage
 * hands the first variable set to SpokenLanguageIn, which tries its entries in order against
 * kLanguages.
 */
#include "base/translation.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace varnock {
namespace {

constexpr std::array kLanguages = {
    Language{"en", "English"},
    Language{"de", "Deutsch"},
    Language{"es", "Español"},
};

// Set at start, before any thread of the process asks.
std::atomic<TranslateFunction> translate_function{nullptr};
// A plain string, not an atomic: setting it while another thread reads it would be a data race.
std::string language_code = "en";

}  // namespace

void SetTranslateFunction(TranslateFunction translate, std::string_view code) {
  translate_function.store(translate);
  // Without a function the texts are English, so code is ignored.
  language_code = translate == nullptr ? "en" : std::string(code);
}

std::string LanguageCode() { return language_code; }

std::string Translate(const char* context, const char* text) {
  const TranslateFunction translate = translate_function.load();
  if (translate == nullptr) return text;
  std::string translated = translate(context, text);
  return translated.empty() ? std::string(text) : translated;
}

std::string FillTemplate(std::string_view text,
                         std::initializer_list<std::string_view> details) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' &&
        text[i + 1] >= '0' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '0');
      if (index < details.size()) out += details.begin()[index];
      // Skips the digit and the brace; the loop's own step passes the opening one.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::span<const Language> Languages() { return kLanguages; }

bool SpeaksLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (code == language.code) return true;
  }
  return false;
}

std::string SpokenLanguageIn(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    std::string_view entry = list.substr(0, colon);
    // Without this case npos + 1 would wrap to 0 and the last entry would be read for ever.
    list = colon == std::string_view::npos ? std::string_view()
                                           : list.substr(colon + 1);
    // Decides at once: "fr:C:de" gives "en", not "de".
    if (entry == "C" || entry.starts_with("C.") || entry == "POSIX") {
      return "en";
    }
    // de_AT.UTF-8@euro: the language is the part before _ . @.
    entry = entry.substr(0, entry.find_first_of("_.@"));
    std::string code;
    for (const char c : entry) {
      code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (SpeaksLanguage(code)) return code;
  }
  return {};
}

std::string DesktopLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // A variable that is set decides even when it names no language spoken here: LANGUAGE=fr with
    // LANG=de gives "en".
    const std::string code = SpokenLanguageIn(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace varnock
