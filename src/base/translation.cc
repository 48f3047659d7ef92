#include "base/translation.h"

#include <atomic>
#include <cstddef>

namespace varnock {
namespace {

// Set once at start, before any thread of the process asks.
std::atomic<TranslateFunction> translate_function{nullptr};

}  // namespace

void SetTranslateFunction(TranslateFunction translate) {
  translate_function.store(translate);
}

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
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace varnock
