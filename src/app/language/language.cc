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
};
std::unique_ptr<Translators> translators;
std::string language_in_use = "en";

std::string TranslateWithQt(const char* context, const char* text) {
  return translators->own.translate(context, text).toStdString();
}

}  // namespace

std::string UseLanguage(std::string_view code) {
  if (translators) {
    QCoreApplication::removeTranslator(&translators->own);
    QCoreApplication::removeTranslator(&translators->qt);
  }
  SetTranslateFunction(nullptr);
  if (code == "en" || !SpeaksLanguage(code)) {
    translators.reset();
    language_in_use = "en";
    return language_in_use;
  }
  if (!translators) translators = std::make_unique<Translators>();
  const QString name =
      QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  if (!translators->own.load(":/i18n/varnock_" + name + ".qm")) {
    translators.reset();
    language_in_use = "en";
    return language_in_use;
  }
  SetTranslateFunction(TranslateWithQt);
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::installTranslator(&translators->own);
    if (translators->qt.load(
            "qtbase_" + name,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&translators->qt);
    }
  }
  language_in_use = std::string(code);
  return language_in_use;
}

std::string LanguageInUse() { return language_in_use; }

}  // namespace varnock
