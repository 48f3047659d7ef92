#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <memory>

#include "base/translation.h"

namespace varnock {
namespace {

constexpr std::array kLanguages = {
    Language{"en", "English"},
    Language{"de", "Deutsch"},
    Language{"es", "Español"},
};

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

bool Speaks(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (code == language.code) return true;
  }
  return false;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

std::string SpokenLanguageIn(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    std::string_view entry = list.substr(0, colon);
    list = colon == std::string_view::npos ? std::string_view()
                                           : list.substr(colon + 1);
    if (entry == "C" || entry.starts_with("C.") || entry == "POSIX") {
      return "en";
    }
    // de_AT.UTF-8@euro: the language is the part before _ . @.
    entry = entry.substr(0, entry.find_first_of("_.@"));
    std::string code;
    for (const char c : entry) {
      code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (Speaks(code)) return code;
  }
  return {};
}

std::string DesktopLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string code = SpokenLanguageIn(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

std::string UseLanguage(std::string_view code) {
  if (translators) {
    QCoreApplication::removeTranslator(&translators->own);
    QCoreApplication::removeTranslator(&translators->qt);
  }
  SetTranslateFunction(nullptr);
  if (code == "en" || !Speaks(code)) {
    translators.reset();
    return "en";
  }
  if (!translators) translators = std::make_unique<Translators>();
  const QString name = QString::fromUtf8(code.data(),
                                         static_cast<qsizetype>(code.size()));
  if (!translators->own.load(":/i18n/varnock_" + name + ".qm")) {
    translators.reset();
    return "en";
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
  return std::string(code);
}

}  // namespace varnock
