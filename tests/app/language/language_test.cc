// The translations that come with a language.
#include "language/language.h"

#include <gtest/gtest.h>

#include <string>

#include "base/translation.h"

namespace {

using varnock::Translate;
using varnock::UseLanguage;

TEST(LanguageTest, ALanguageSaysTheCoreTextsInItsWordsAndEnglishTheirOwn) {
  const char* text =
      VARNOCK_TEXT("Checker", "There is no statement between the quotes");
  // ASSERT, because the comparisons below mean nothing if the switch did not happen.
  ASSERT_EQ(UseLanguage("de"), "de");
  const std::string german = Translate("Checker", text);
  ASSERT_EQ(UseLanguage("es"), "es");
  const std::string spanish = Translate("Checker", text);
  EXPECT_NE(german, text);
  EXPECT_NE(spanish, text);
  EXPECT_NE(german, spanish);
  // A text no translation knows stays as it is.
  EXPECT_EQ(Translate("Checker", "no such text"), "no such text");
  // The answer is the language really in use: "fr" falls back to "en", not to the Spanish set
  // before.
  EXPECT_EQ(UseLanguage("fr"), "en");
  EXPECT_EQ(Translate("Checker", text), text);
  // The choice outlives the call, so the test ends in English.
  EXPECT_EQ(UseLanguage("en"), "en");
  EXPECT_EQ(Translate("Checker", text), text);
}

}  // namespace
