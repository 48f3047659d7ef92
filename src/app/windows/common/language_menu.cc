/*
 * Fills a menu with a checkable entry for the desktop's language, whose code is empty, and one for
 * each language that Languages() lists. Choosing an entry stores its code in the settings and
 * emits Message; nothing here changes the language of the windows already open.
 */
#include "windows/common/language_menu.h"

#include <QAction>
#include <QActionGroup>

#include "base/translation.h"
#include "windows/common/settings.h"

namespace varnock {

LanguageMenu::LanguageMenu(Settings* settings, QWidget* parent)
    : QMenu(tr("&Language"), parent), settings_(settings) {
  setObjectName("MenuLanguage");
  // An action group is exclusive by default, so checking one entry unchecks the one before.
  auto* group = new QActionGroup(this);
  const QString chosen = settings_->language();
  const auto add = [&](const QString& code, const QString& name) {
    QAction* action = addAction(name);
    action->setObjectName("ActionLanguage_" +
                          (code.isEmpty() ? QString("desktop") : code));
    action->setCheckable(true);
    action->setChecked(code == chosen);
    group->addAction(action);
    // The lambda holds copies of code and name, since add has them only by reference while the
    // menu is being built.
    connect(action, &QAction::triggered, this,
            [this, code, name] { Choose(code, name); });
  };
  add({}, tr("As the desktop"));
  addSeparator();
  // Each language by its own name, so that a pupil finds theirs whatever
  // the window speaks now.
  for (const Language& language : Languages()) {
    add(language.code, QString::fromUtf8(language.name));
  }
}

void LanguageMenu::Choose(const QString& code, const QString& name) {
  settings_->SetLanguage(code);
  emit Message(
      code.isEmpty()
          ? tr("From its next start the simulator speaks the desktop's "
               "language.")
          : tr("From its next start the simulator speaks %1.").arg(name));
}

}  // namespace varnock
