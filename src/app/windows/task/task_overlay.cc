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
    PaintTaskScene(painter, scene,
                   [&view](TaskPoint p) { return view.WorldToView(p.x, p.y); });
  };
}

QRectF TaskBounds(const TaskSession& session) {
  if (!session.is_open()) return {};
  // Room round the car at a start, and round the edges, in units.
  constexpr double kMargin = 1.5;
  QRectF bounds;
  const auto add = [&bounds](double x, double z, double reach) {
    const QRectF around(x - reach, z - reach, 2 * reach, 2 * reach);
    bounds = bounds.isNull() ? around : bounds.united(around);
  };
  const Task& task = *session.task();
  for (const TaskSetting& setting : task.variants) {
    add(setting.start.at.x, setting.start.at.y, kMargin);
  }
  for (const Zone& zone : session.setting().zones) {
    if (zone.circle) {
      add(zone.first.x, zone.first.y, zone.radius + kMargin);
    } else {
      add(zone.first.x, zone.first.y, kMargin);
      add(zone.second.x, zone.second.y, kMargin);
    }
  }
  for (const std::vector<TaskPoint>& line : DrawingLinesOf(task, true)) {
    for (const TaskPoint& p : line) add(p.x, p.y, kMargin);
  }
  return bounds;
}

}  // namespace varnock
