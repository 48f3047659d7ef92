// The language the desktop asks for.
#include "base/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using varnock::SpokenLanguageIn;

// Entries are tried from left to right and unspoken ones passed over, so "fr:es:en" gives "es";
// the language part must match whole, so "deutsch" is not "de".
TEST(LanguageChoiceTest, TheFirstSpokenLanguageOfAListIsChosen) {
  const struct {
    const char* list;
    // Empty when the list names no spoken language; C and POSIX count as English.
    const char* code;
  } cases[] = {
      {"de_DE.UTF-8", "de"},
      {"es_MX", "es"},
      {"de", "de"},
      {"fr:es:en", "es"},
      {"fr_FR:de_AT", "de"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"en_GB.UTF-8", "en"},
      {"DE_de", "de"},
      {"sr@latin:de", "de"},
      {"fr_FR.UTF-8", ""},
      {"", ""},
      {"::", ""},
      {"deutsch", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenLanguageIn(c.list), c.code) << c.list;
  }
}

TEST(LanguageChoiceTest, TheFirstVariableSetDecides) {
  const struct {
    // In these three fields nullptr leaves the variable unset, while "" sets it to an empty text,
    // which decides nothing: the second case falls through to LC_ALL.
    const char* language;
    const char* lc_all;
    const char* lang;
    const char* code;
  } cases[] = {
      {"de", "es_ES.UTF-8", "es_ES.UTF-8", "de"},
      {"", "es_ES.UTF-8", "de_DE.UTF-8", "es"},
      {nullptr, nullptr, "de_DE.UTF-8", "de"},
      // A language it does not speak is English, not the next variable's.
      {"fr", nullptr, "de_DE.UTF-8", "en"},
      {nullptr, "C", "de_DE.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    const auto set = [](const char* name, const char* value) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        // The 1 overwrites what the case before left in the environment.
        setenv(name, value, 1);
      }
    };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lc_all);
    // Cleared so that a value inherited from the shell cannot sway a case.
    unsetenv("LC_MESSAGES");
    set("LANG", c.lang);
    EXPECT_EQ(varnock::DesktopLanguage(), c.code)
        << (c.language ? c.language : "-") << " " << (c.lc_all ? c.lc_all : "-")
        << " " << (c.lang ? c.lang : "-");
  }
}

// {2} has no third detail and vanishes, leaving two blanks side by side; {x} and the unclosed
// brace are no placeholders and stay.
TEST(TranslationTest, PlaceholdersAreFilledAndThoseWithoutADetailLeftOut) {
  EXPECT_EQ(
      varnock::FillTemplate("{1} before {0}, {0} again; {2} {x} {", {"a", "b"}),
      "b before a, a again;  {x} {");
}

}  // namespace
