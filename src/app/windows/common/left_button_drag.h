#pragma once

#include <QPointF>
#include <functional>

class QEvent;

namespace varnock {

/// What a tool that edits a view with the left button does with it.
struct LeftButtonDrag {
  /// The button went down at a view pixel.
  std::function<void(QPointF pixel)> press;
  /// The mouse moved to a view pixel while the tool drags.
  std::function<void(QPointF pixel)> move;
  /// The button came up.
  std::function<void()> release;
};

/// Hands a view's mouse event to a tool: the left button's press and
/// release, and the moves while dragging; whether the tool took it. The
/// right button and the wheel are left to the view's panning and zoom.
bool RouteLeftButton(const QEvent& event, bool dragging,
                     const LeftButtonDrag& tool);

}  // namespace varnock
