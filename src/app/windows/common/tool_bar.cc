/*
 * Builds a row of push buttons, each tied to a QAction. A click triggers the action, and the
 * action's changed signal copies its enabled and checked state back to the button, so the action
 * holds the state and the button only mirrors it.
 */
#include "windows/common/tool_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

#include "windows/common/command_action.h"

namespace varnock {

QPushButton* NewActionButton(const char* name, const QString& caption,
                             QAction* action, QSize size, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Tab reaches it; a click leaves the focus where the pupil types.
  button->setFocusPolicy(Qt::TabFocus);
  button->setFixedSize(size);
  button->setToolTip(action->toolTip());
  // The caption may be short ("SavAs"); the command's words are read out.
  button->setAccessibleName(SpokenText(action->text()));
  button->setAccessibleDescription(action->toolTip());
  button->setCheckable(action->isCheckable());
  button->setEnabled(action->isEnabled());
  button->setChecked(action->isChecked());
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  // The button is the connection's context, so the lambda is dropped when the button is destroyed.
  // setChecked does not emit clicked, so the copy back cannot trigger the action again.
  QObject::connect(action, &QAction::changed, button, [button, action] {
    button->setEnabled(action->isEnabled());
    button->setChecked(action->isChecked());
  });
  return button;
}

QWidget* NewToolBar(std::span<const ToolButton> buttons, QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName("PanelTop");
  bar->setFixedHeight(50);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ToolButton& b = buttons[i];
    if (i > 0 && b.group != buttons[i - 1].group) {
      // The layout's own spacing of 1 still applies, so 8 are added to make 9.
      row->addSpacing(9 - row->spacing());
    }
    row->addWidget(
        NewActionButton(b.name, b.caption, b.action, QSize(b.width, 46), bar));
  }
  row->addStretch(1);
  return bar;
}

}  // namespace varnock
