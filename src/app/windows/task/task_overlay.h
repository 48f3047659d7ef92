#pragma once

#include <QRectF>

#include "windows/arena/top_view.h"

namespace varnock {

class TaskSession;

/// The task drawn over the arena view, never into the floor the sensors
/// see: the zones to reach filled in light blue, zones to avoid hatched
/// red, checkpoints numbered and green once passed, a line to draw as a
/// dashed violet outline, the start as an arrow and the other starts
/// faint, and each zone's name on a label beside it, where it covers no
/// other label. Draws nothing while no task is open. session must outlive
/// it.
ViewOverlay TaskOverlay(const TaskSession& session);

/// The part of the floor the open task uses, in world X and Z: its zones,
/// starts and lines to draw, with a margin; null without a task.
QRectF TaskBounds(const TaskSession& session);

}  // namespace varnock
