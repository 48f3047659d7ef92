/*
 * Finds a Qt translation by its language code, keeps it in one slot for the whole process, and
 * hands out a plain function that looks texts up there. UseLanguage builds on LoadTranslation: it
 * passes the function on to SetTranslateFunction and installs the translators once an application
 * exists. The slot must be filled before that function is called, since it reads the slot
 * unchecked.
 */
#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "base/translation.h"

namespace varnock {
namespace {

// The translations in use, kept for the life of the process: Qt's
// translators are only borrowed by the application.
struct Translators {
  QTranslator own;
  QTranslator qt;  // the words of Qt's own dialogs, where Debian has them
  bool qt_loaded = false;
};
std::unique_ptr<Translators> translators;

std::string TranslateWithQt(const char* context, const char* text) {
  return translators->own.translate(context, text).toStdString();
}

}  // namespace

TranslateFunction LoadTranslation(std::string_view code) {
  if (code == "en" || !SpeaksLanguage(code)) return nullptr;
  auto loaded = std::make_unique<Translators>();
  const QString name =
      QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  if (!loaded->own.load(":/i18n/varnock_" + name + ".qm")) return nullptr;
  // A failure here is only remembered: the program's own texts are still translated when Qt's are
  // missing.
  loaded->qt_loaded = loaded->qt.load(
      "qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The old pair leaves the application before the assignment below destroys it.
  if (translators) {
    QCoreApplication::removeTranslator(&translators->own);
    QCoreApplication::removeTranslator(&translators->qt);
  }
  translators = std::move(loaded);
  return TranslateWithQt;
}

std::string UseLanguage(std::string_view code) {
  const TranslateFunction translate = LoadTranslation(code);
  SetTranslateFunction(translate, code);
  // The slot is emptied only after SetTranslateFunction was given null, because TranslateWithQt
  // dereferences it.
  if (translate == nullptr && translators) {
    QCoreApplication::removeTranslator(&translators->own);
    QCoreApplication::removeTranslator(&translators->qt);
    translators.reset();
  }
  if (translate != nullptr && QCoreApplication::instance() != nullptr) {
    QCoreApplication::installTranslator(&translators->own);
    if (translators->qt_loaded) {
      QCoreApplication::installTranslator(&translators->qt);
    }
  }
  return LanguageCode();
}

}  // namespace varnock
