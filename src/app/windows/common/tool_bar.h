#pragma once

#include <QSize>
#include <QString>
#include <span>

class QAction;
class QPushButton;
class QWidget;

namespace varnock {

/// A push button that gives action: it shows the action's tooltip, is
/// enabled and checked as the action is, and a click triggers it. Its
/// accessible name is the action's words, its description the tooltip.
QPushButton* NewActionButton(const char* name, const QString& caption,
                             QAction* action, QSize size, QWidget* parent);

/// One button of a tool bar: a row of the table the bar is built from.
struct ToolButton {
  /// Buttons of one group stand 1 pixel apart, groups 9 pixels.
  int group;
  /// Object name ("ButtonRUN") and caption ("Run").
  const char* name;
  QString caption;
  /// What the button gives, with its key and tooltip.
  QAction* action;
  /// Width, pixels; every button is 46 high.
  int width = 46;
};

/// The main window's tool bar ("PanelTop", 50 pixels high): the buttons
/// from left to right in the order of the table.
QWidget* NewToolBar(std::span<const ToolButton> buttons, QWidget* parent);

}  // namespace varnock
