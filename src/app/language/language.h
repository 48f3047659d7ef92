#pragma once

#include <span>
#include <string>
#include <string_view>

namespace varnock {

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

/// The code of the first language the simulator speaks in a list as the
/// desktop writes it ("de_AT.UTF-8", "fr:es:en"); "en" for C and POSIX;
/// empty when the list names none of them.
std::string SpokenLanguageIn(std::string_view list);

/// The language the desktop asks for: LANGUAGE first, then LC_ALL,
/// LC_MESSAGES and LANG, the first of them that is set deciding; "en" when
/// none is, or it names no language the simulator speaks.
std::string DesktopLanguage();

/// From now on every text of the core and of the windows is said in the
/// language of code, or in English when the simulator does not speak it.
/// English loads nothing. Call it again once a QCoreApplication exists, so
/// that the windows' own texts follow. Returns the code now in use.
std::string UseLanguage(std::string_view code);

}  // namespace varnock
