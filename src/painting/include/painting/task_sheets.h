#pragma once

#include <vector>

#include "tasks/task.h"

class QPagedPaintDevice;

namespace varnock {

/// Paints a sheet for each of tasks, tasks of lesson, on device's pages
/// (begun and ended here), each task from the top of a page, in the
/// language chosen where the task file gives it: the lesson's title, the
/// task's title and text, its goals in the words the task panel
/// shows (hidden ones left out) each with a box to tick and its points,
/// the words the program must or must not use, and, when the task puts
/// anything on the floor, a picture of the part of the floor it uses: the
/// floor picture, the walls, the zones with their names and every start,
/// the first variant's drawn solid. Reads each task's first variant's
/// walls and floor (LoadTaskArena) and throws TaskRunError when it cannot.
/// Needs a running QGuiApplication for its text.
void PaintTaskSheets(QPagedPaintDevice& device, const Lesson& lesson,
                     const std::vector<const Task*>& tasks);

}  // namespace varnock
