// The windows in the language chosen: View → Language keeps the choice for
// the next start, and a window made in another language speaks it, its
// own texts and the core's alike.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "language/language.h"
#include "main_window_fixture.h"
#include "windows/download/download_window.h"
#include "windows/task_editor/task_editor_window.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {
namespace {

QAction* LanguageAction(MainWindow& w, const char* code) {
  return FindChild<QAction>(w, QString("ActionLanguage_") + code);
}

// The captions of root's shown buttons that leave less than two pixels
// between them and their button's edges, each with its width and the
// room, in pixels: a letter on the frame reads as cut off.
QStringList CutCaptions(QWidget& root) {
  QStringList cut;
  for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    const int room = button->width() - 4;
    const int width = button->fontMetrics().horizontalAdvance(
        QString(button->text()).remove('&'));
    if (width > room) {
      cut << QString("%1 \"%2\" %3 > %4")
                 .arg(button->objectName(), button->text())
                 .arg(width)
                 .arg(room);
    }
  }
  return cut;
}

// The tool bars' buttons keep their old fixed widths, 46 pixels of which
// hold six letters: a longer word is cut off at both ends.
TEST_F(MainWindowTest, EveryButtonCaptionFitsItsButtonInEveryLanguage) {
  for (const char* code : {"en", "de", "es"}) {
    ASSERT_EQ(UseLanguage(code), code);
    auto w = Make();
    WallEditorOptions options;
    options.dialogs = &dialogs_;
    options.program_folder = folder_.path();
    WallEditorWindow walls(nullptr, options);
    walls.show();
    DownloadWindow download;
    download.show();
    TaskEditorOptions task_options;
    task_options.dialogs = &dialogs_;
    TaskEditorWindow tasks(task_options);
    tasks.show();
    for (QWidget* window :
         {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(&walls),
          static_cast<QWidget*>(&download), static_cast<QWidget*>(&tasks)}) {
      EXPECT_EQ(CutCaptions(*window).join("; ").toStdString(), "")
          << code << " " << window->objectName().toStdString();
    }
  }
  ASSERT_EQ(UseLanguage("en"), "en");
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
