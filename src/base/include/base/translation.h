#pragma once

#include <initializer_list>
#include <span>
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

/// Makes translate the translation every Translate call asks, for the
/// language of code; nullptr and "en" for English, which is the texts
/// themselves.
void SetTranslateFunction(TranslateFunction translate,
                          std::string_view code = "en");

/// The code of the language the texts are said in: "en", "de", "es".
std::string LanguageCode();

/// text of context in the language chosen: text itself in English, or
/// where it has no translation. text is a literal marked with VARNOCK_TEXT
/// or written in a call Translate(context, "...") for lupdate to find.
std::string Translate(const char* context, const char* text);

/// text with {0}, {1}, ... {9} replaced by details; a placeholder without
/// its detail is left out.
std::string FillTemplate(std::string_view text,
                         std::initializer_list<std::string_view> details);

/// A language the simulator speaks.
struct Language {
  /// Its code, as in LANGUAGE: "en", "de", "es".
  const char* code;
  /// Its name in its own words, as a menu shows it: "Deutsch".
  const char* name;
};

/// The languages the simulator speaks, English, the texts themselves,
/// first.
std::span<const Language> Languages();

/// Whether code is the code of a language the simulator speaks.
bool SpeaksLanguage(std::string_view code);

/// The code of the first language the simulator speaks in a list as the
/// desktop writes it ("de_AT.UTF-8", "fr:es:en"); "en" for C and POSIX;
/// empty when the list names none of them.
std::string SpokenLanguageIn(std::string_view list);

/// The language the desktop asks for: LANGUAGE first, then LC_ALL,
/// LC_MESSAGES and LANG, the first of them that is set deciding; "en" when
/// none is, or it names no language the simulator speaks.
std::string DesktopLanguage();

}  // namespace varnock
