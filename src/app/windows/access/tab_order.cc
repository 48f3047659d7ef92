#include "windows/access/tab_order.h"

#include <QWidget>

namespace varnock {

QList<QWidget*> TabStops(QWidget* block) {
  QList<QWidget*> stops;
  if (block == nullptr) return stops;
  // The window's focus chain holds its widgets in the order they were
  // made, as long as nothing reordered them; the windows it owns (the
  // wall editor, say) keep their own.
  QWidget* const window = block->window();
  QWidget* w = window;
  do {
    const bool inside = w == block || block->isAncestorOf(w);
    if (inside && (w->focusPolicy() & Qt::TabFocus) != 0 &&
        w->focusProxy() == nullptr) {
      stops << w;
    }
    w = w->nextInFocusChain();
  } while (w != window);
  return stops;
}

QWidget* ChainTabOrder(const QList<QWidget*>& blocks) {
  QWidget* last = nullptr;
  for (QWidget* block : blocks) {
    for (QWidget* stop : TabStops(block)) {
      if (last != nullptr) QWidget::setTabOrder(last, stop);
      last = stop;
    }
  }
  return last;
}

}  // namespace varnock
