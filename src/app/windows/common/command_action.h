#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>

class QMenu;
class QWidget;

namespace varnock {

/// A window command for a menu or a button: its object name, caption,
/// keyboard shortcut (portable text, "Ctrl+0"; null for none) and a tooltip
/// that names the shortcut.
QAction* NewCommandAction(const char* name, const QString& caption,
                          const char* keys, const QString& tip,
                          QObject* parent);

/// Gives an action made elsewhere its object name, shortcut and tooltip, as
/// NewCommandAction does.
void SetCommandKeys(QAction* action, const char* name, const char* keys,
                    const QString& tip);

/// A command's caption as words to be read out: without its mnemonic's "&"
/// and the "…" that says it asks for more ("Save As…" is "Save As").
QString SpokenText(const QString& caption);

/// A menu of commands (object name "MenuRun", title "&Run"), its tooltips
/// shown, owned by parent (the menu bar, or the menu it opens from); the
/// caller adds it there.
QMenu* NewCommandMenu(const char* name, const QString& title,
                      std::initializer_list<QAction*> actions, QWidget* parent);

/// A row of the table an object makes the actions of its commands from.
template <typename Owner, typename Command>
struct CommandRow {
  Command command;
  const char* name;
  /// The caption and the tip are marked QT_TRANSLATE_NOOP("varnock::Commands",
  /// ...), and said in the language chosen.
  const char* caption;
  /// Portable text ("Ctrl+0"); null for none.
  const char* keys;
  const char* tip;
  /// What the action triggers on the owner; null when others connect to it.
  void (Owner::*give)();
};

/// Makes the actions of owner's commands from a table with one row a
/// command, owned by owner, into actions at the commands' values.
template <typename Owner, typename Command, std::size_t kRows,
          std::size_t kCommands>
void NewCommandActions(Owner* owner,
                       const CommandRow<Owner, Command> (&rows)[kRows],
                       std::array<QAction*, kCommands>& actions) {
  for (const CommandRow<Owner, Command>& row : rows) {
    QAction* action = NewCommandAction(
        row.name, QCoreApplication::translate("varnock::Commands", row.caption),
        row.keys, QCoreApplication::translate("varnock::Commands", row.tip),
        owner);
    if (row.give != nullptr) {
      QObject::connect(action, &QAction::triggered, owner, row.give);
    }
    actions.at(static_cast<std::size_t>(row.command)) = action;
  }
}

}  // namespace varnock
