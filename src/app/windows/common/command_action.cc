#include "windows/common/command_action.h"

#include <QAction>
#include <QKeySequence>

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
  if (keys == nullptr) {
    action->setToolTip(tip);
    return;
  }
  const QKeySequence sequence(keys);
  action->setShortcut(sequence);
  action->setToolTip(
      QString("%1 (%2)").arg(tip, sequence.toString(QKeySequence::NativeText)));
}

}  // namespace varnock
