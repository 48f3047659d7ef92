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
    return LanguageCode();
  }
  if (!translators) translators = std::make_unique<Translators>();
  const QString name =
      QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  if (!translators->own.load(":/i18n/varnock_" + name + ".qm")) {
    translators.reset();
    return LanguageCode();
  }
  SetTranslateFunction(TranslateWithQt, code);
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::installTranslator(&translators->own);
    if (translators->qt.load(
            "qtbase_" + name,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&translators->qt);
    }
  }
  return LanguageCode();
}

}  // namespace varnock
