// The windows in the language chosen: View → Language keeps the choice for
// the next start, and a window made in another language speaks it, its
// own texts and the core's alike.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "language/language.h"
#include "main_window_fixture.h"

namespace varnock {
namespace {

QAction* LanguageAction(MainWindow& w, const char* code) {
  return FindChild<QAction>(w, QString("ActionLanguage_") + code);
}

TEST_F(MainWindowTest, ViewLanguageKeepsTheChoiceForTheNextStart) {
  const QString settings = folder_.filePath("settings.ini");
  {
    auto w = Make();
    EXPECT_TRUE(LanguageAction(*w, "desktop")->isChecked());
    LanguageAction(*w, "es")->trigger();
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat)
                  .value("view/language")
                  .toString(),
              "es");
    EXPECT_TRUE(MessageText(*w).contains("Español"))
        << MessageText(*w).toStdString();
  }
  {
    auto w = Make();
    EXPECT_TRUE(LanguageAction(*w, "es")->isChecked());
    LanguageAction(*w, "desktop")->trigger();
    EXPECT_FALSE(
        QSettings(settings, QSettings::IniFormat).contains("view/language"));
  }
}

TEST_F(MainWindowTest, AWindowMadeInGermanSpeaksGerman) {
  ASSERT_EQ(UseLanguage("de"), "de");
  {
    auto w = Make();
    Type(*w, "10 REM \"VIDIZAV\"\n20 REM \"fd 50\"\n");
    EXPECT_EQ(Button(*w, "ButtonRUN")->text(), "Start");
    EXPECT_EQ(FindChild<QMenu>(*w, "MenuLanguage")->title(), "&Sprache");
    // The checker's words come through the core's hook.
    auto* list = FindChild<QListWidget>(*w, "ProblemList");
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 2000);
    EXPECT_EQ(FindChild<QLabel>(*w, "ProblemsTitle")->text(),
              "Probleme: 1 Fehler, 0 Warnungen");
    EXPECT_EQ(list->item(0)->text(),
              "Textzeile 2: Schlüsselwörter werden in Großbuchstaben "
              "geschrieben: fd → FD");
  }
  ASSERT_EQ(UseLanguage("en"), "en");
  auto w = Make();
  EXPECT_EQ(Button(*w, "ButtonRUN")->text(), "Run");
}

}  // namespace
}  // namespace varnock
