/*
 * Sorts a view's mouse events and passes the left button's to the tool's callbacks, returning
 * whether one was called. The caller keeps the dragging flag; only moves depend on it, so a
 * release is passed on even without a drag.
 */
#include "windows/common/left_button_drag.h"

#include <QMouseEvent>

namespace varnock {

bool RouteLeftButton(const QEvent& event, bool dragging,
                     const LeftButtonDrag& tool) {
  const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
  if (mouse == nullptr) return false;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) return false;
      tool.press(mouse->position());
      return true;
    case QEvent::MouseMove:
      if (!dragging) return false;
      tool.move(mouse->position());
      return true;
    case QEvent::MouseButtonRelease:
      if (mouse->button() != Qt::LeftButton) return false;
      tool.release();
      return true;
    default:
      return false;
  }
}

}  // namespace varnock
