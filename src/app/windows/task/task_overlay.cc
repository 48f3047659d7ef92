#include "windows/task/task_overlay.h"

#include <QPainter>

#include "painting/task_scene.h"
#include "tasks/goal_kinds.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// How many of a goal's zones the run has passed: what the watch says during
// the run, what the verdict counted once the run was judged.
int Reached(const TaskSession& session, std::size_t goal) {
  if (const TaskWatch* watch = session.shown_watch()) {
    return watch->StatusOf(goal).reached;
  }
  if (session.state() != TaskRunState::kJudged) return 0;
  return session.result()->goals[goal].reached;
}

}  // namespace

ViewOverlay TaskOverlay(const TaskSession& session) {
  return [&session](QPainter& painter, const TopView& view) {
    if (!session.is_open()) return;
    const Task& task = *session.task();
    TaskScene scene;
    scene.zones = SceneZones(
        task.goals, session.setting().zones, false,
        [&session](std::size_t goal) { return Reached(session, goal); });
    scene.lines = DrawingLinesOf(task);
    for (std::size_t v = 0; v < task.variants.size(); ++v) {
      if (static_cast<int>(v) == session.variant()) continue;
      scene.starts.push_back({task.variants[v].start, true});
    }
    scene.starts.push_back({session.setting().start, false});
    // The messages name the zones: the pupil finds them by their labels.
    scene.names = true;
    PaintTaskScene(painter, scene,
                   [&view](TaskPoint p) { return view.WorldToView(p.x, p.y); });
  };
}

QRectF TaskBounds(const TaskSession& session) {
  if (!session.is_open()) return {};
  const Task& task = *session.task();
  TaskScene scene;
  scene.zones = SceneZones(task.goals, session.setting().zones, true,
                           [](std::size_t) { return 0; });
  scene.lines = DrawingLinesOf(task, true);
  for (const TaskSetting& setting : task.variants) {
    scene.starts.push_back({setting.start, false});
  }
  return SceneBounds(scene);
}

}  // namespace varnock
