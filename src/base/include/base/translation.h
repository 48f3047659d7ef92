#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Marks text, a string literal, as a text of context for the translators;
/// it stays the English text, and Translate(context, text) says it in the
/// language chosen. lupdate reads it as QT_TRANSLATE_NOOP.
#define VARNOCK_TEXT(context, text) text

namespace varnock {

/// A translation: text of context in another language, or empty when it
/// has none. Both are the literals lupdate saw.
using TranslateFunction = std::string (*)(const char* context,
                                          const char* text);

/// Makes translate the translation every Translate call asks; nullptr for
/// English, which is the texts themselves.
void SetTranslateFunction(TranslateFunction translate);

/// text of context in the language chosen: text itself in English, or
/// where it has no translation. text is a literal marked with VARNOCK_TEXT
/// or written in a call Translate(context, "...") for lupdate to find.
std::string Translate(const char* context, const char* text);

/// text with {0}, {1}, ... {9} replaced by details; a placeholder without
/// its detail is left out.
std::string FillTemplate(std::string_view text,
                         std::initializer_list<std::string_view> details);

}  // namespace varnock
