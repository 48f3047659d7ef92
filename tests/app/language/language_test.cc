// The language the desktop asks for, and the translations that come with
// it.
#include "language/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/translation.h"

namespace {

using varnock::SpokenLanguageIn;
using varnock::Translate;
using varnock::UseLanguage;

TEST(LanguageTest, TheFirstSpokenLanguageOfAListIsChosen) {
  const struct {
    const char* list;
    const char* code;
  } cases[] = {
      {"de_DE.UTF-8", "de"},    {"es_MX", "es"},      {"de", "de"},
      {"fr:es:en", "es"},       {"fr_FR:de_AT", "de"}, {"C", "en"},
      {"C.UTF-8", "en"},        {"POSIX", "en"},      {"en_GB.UTF-8", "en"},
      {"DE_de", "de"},          {"sr@latin:de", "de"}, {"fr_FR.UTF-8", ""},
      {"", ""},                 {"::", ""},           {"deutsch", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenLanguageIn(c.list), c.code) << c.list;
  }
}

TEST(LanguageTest, TheFirstVariableSetDecides) {
  const struct {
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
        setenv(name, value, 1);
      }
    };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lc_all);
    unsetenv("LC_MESSAGES");
    set("LANG", c.lang);
    EXPECT_EQ(varnock::DesktopLanguage(), c.code)
        << (c.language ? c.language : "-") << " "
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(LanguageTest, ALanguageSaysTheCoreTextsInItsWordsAndEnglishTheirOwn) {
  const char* text = VARNOCK_TEXT("Checker", "There is no statement between the quotes");
  ASSERT_EQ(UseLanguage("de"), "de");
  const std::string german = Translate("Checker", text);
  ASSERT_EQ(UseLanguage("es"), "es");
  const std::string spanish = Translate("Checker", text);
  EXPECT_NE(german, text);
  EXPECT_NE(spanish, text);
  EXPECT_NE(german, spanish);
  // A text no translation knows stays as it is.
  EXPECT_EQ(Translate("Checker", "no such text"), "no such text");
  EXPECT_EQ(UseLanguage("fr"), "en");
  EXPECT_EQ(Translate("Checker", text), text);
  EXPECT_EQ(UseLanguage("en"), "en");
  EXPECT_EQ(Translate("Checker", text), text);
}

}  // namespace
