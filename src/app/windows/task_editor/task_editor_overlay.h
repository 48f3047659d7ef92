#pragma once

#include "windows/arena/top_view.h"

namespace varnock {

class TaskEditorModel;
class TaskMouseTool;

/// The chosen task at the chosen start drawn on the floor of the task
/// editor's view as the pupil's window draws it: zones by their roles,
/// the lines to draw, the start and the other starts faint. model must
/// outlive it.
ViewOverlay TaskEditorScene(const TaskEditorModel& model);

/// What the teacher works with, over everything: the zones' names, each
/// start's name and a red ring round a start across a wall, the chosen
/// item in orange, the zone a drag is making, and a line's points before
/// it has two. model and tool must outlive it.
ViewOverlay TaskEditorMarks(const TaskEditorModel& model,
                            const TaskMouseTool& tool);

}  // namespace varnock
