#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// From now on every text of the core and of the windows is said in the
/// language of code (base/translation.h lists them), or in English when the
/// simulator does not speak it. English loads nothing. Call it again once a
/// QCoreApplication exists, so that the windows' own texts follow. Returns
/// the code now in use, as LanguageCode() (base/translation.h) says it.
std::string UseLanguage(std::string_view code);

}  // namespace varnock
