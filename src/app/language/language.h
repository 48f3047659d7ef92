#pragma once

#include <string>
#include <string_view>

#include "base/translation.h"

namespace varnock {

/// Loads the translation of code kept inside the program and returns the
/// function that says a text in it, valid for the life of the process;
/// nullptr for English, a language the simulator does not speak, or one
/// whose translation cannot be loaded. Neither the core nor Qt is told.
TranslateFunction LoadTranslation(std::string_view code);

/// From now on every text of the core and of the windows is said in the
/// language of code (base/translation.h lists them), or in English when the
/// simulator does not speak it. English loads nothing. Call it again once a
/// QCoreApplication exists, so that the windows' own texts follow. Returns
/// the code now in use, as LanguageCode() (base/translation.h) says it.
std::string UseLanguage(std::string_view code);

}  // namespace varnock
