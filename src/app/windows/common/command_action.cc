/*
 * Builds the actions and menus of commands, and turns captions into words to be spoken.
 * NewCommandAction leaves the name, shortcut and tooltip to SetCommandKeys, so that actions made
 * here and elsewhere get them alike.
 */
#include "windows/common/command_action.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace varnock {

QAction* NewCommandAction(const char* name, const QString& caption,
                          const char* keys, const QString& tip,
                          QObject* parent) {
  auto* action = new QAction(caption, parent);
  SetCommandKeys(action, name, keys, tip);
  return action;
}

void SetCommandKeys(QAction* action, const char* name, const char* keys,
                    const QString& tip) {
  action->setObjectName(name);
  // Without keys the tip stands alone, with no empty brackets after it, and a shortcut the action
  // already has is left in place.
  if (keys == nullptr) {
    action->setToolTip(tip);
    return;
  }
  const QKeySequence sequence(keys);
  action->setShortcut(sequence);
  action->setToolTip(
      QString("%1 (%2)").arg(tip, sequence.toString(QKeySequence::NativeText)));
}

QString SpokenText(const QString& caption) {
  QString words = caption;
  // "&&" stands for a "&" shown.
  words.replace("&&", QChar(0));
  // With each "&&" set aside as a null character, any "&" left marks a mnemonic: "&Cut && Paste…"
  // ends as "Cut & Paste".
  words.remove('&');
  words.replace(QChar(0), "&");
  if (words.endsWith(u'…')) words.chop(1);
  return words.trimmed();
}

QMenu* NewCommandMenu(const char* name, const QString& title,
                      std::initializer_list<QAction*> actions,
                      QWidget* parent) {
  auto* menu = new QMenu(title, parent);
  menu->setObjectName(name);
  menu->setToolTipsVisible(true);
  for (QAction* action : actions) menu->addAction(action);
  return menu;
}

}  // namespace varnock
