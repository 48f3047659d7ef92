#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace varnock {

/// A window command for a menu: its object name, caption, keyboard shortcut
/// (portable text, "Ctrl+0") and a tooltip that names the shortcut.
QAction* NewCommandAction(const char* name, const QString& caption,
                          const char* keys, const QString& tip,
                          QObject* parent);

/// Gives an action made elsewhere its object name, shortcut and tooltip, as
/// NewCommandAction does.
void SetCommandKeys(QAction* action, const char* name, const char* keys,
                    const QString& tip);

}  // namespace varnock
