#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "tasks/goal_kinds.h"
#include "tasks/task.h"

class QPainter;

namespace varnock {

/// The place on a painter's device, in its pixels, of a point of the floor
/// in wall-file units.
using FloorToDevice = std::function<QPointF(TaskPoint)>;

/// A zone as the scene shows it.
struct SceneZone {
  /// The zone, in the task's setting.
  const Zone* zone = nullptr;
  /// How the task's goals use it.
  ZoneUse use;
  /// A checkpoint the run has passed.
  bool passed = false;
};

/// A start of the task: where the car stands, and whether it is only one of
/// the others.
struct SceneStart {
  /// Where the car stands, and which way it faces.
  StartPose pose;
  /// Drawn faint: a start of another variant.
  bool faint = false;
};

/// What the task scene shows. The parts are drawn in this order, each over
/// the ones before; the pointers must outlive the painting.
struct TaskScene {
  /// The zones, each by its role.
  std::vector<SceneZone> zones;
  /// The lines drawing goals ask the pen for.
  std::vector<std::vector<TaskPoint>> lines;
  /// The arena's walls; none when null (the window draws its own).
  const std::vector<ArenaWall>* walls = nullptr;
  /// The starts, the faint ones first.
  std::vector<SceneStart> starts;
  /// The car's centre from the start of a run to its end; none when null.
  const std::vector<TaskPoint>* path = nullptr;
  /// Whether checkpoints carry their numbers, and zones their names under
  /// them. Text needs a running QGuiApplication (PicturesCarryText).
  bool numbers = true;
  bool names = false;
};

/// Room left round each thing a picture of the floor shows, in wall-file
/// units: a car's length round a start.
inline constexpr double kSceneMargin = 1.5;

/// The part of the floor scene shows, in wall-file units: its zones, lines
/// to draw, walls, starts and path, each with margin round it; null when
/// it shows none of them.
QRectF SceneBounds(const TaskScene& scene, double margin = kSceneMargin);

/// bounds, in wall-file units, cut to the floor; the whole floor when none
/// of it lies on the floor.
QRectF OnTheFloor(const QRectF& bounds);

/// Whether a task's scene, under setting, has nothing on the floor: no
/// zone, line to draw or wall, and no floor picture, so that only what the
/// program printed tells of it.
bool NothingOnTheFloor(const TaskSetting& setting, const TaskScene& scene);

/// The colours the scene tells things apart by; each is told by a shape
/// too. Translucent ones lie over the floor.
struct ScenePalette {
  /// A zone to reach, or a checkpoint not yet passed: its wash and edge.
  QColor target_fill;
  QColor target_edge;
  /// A zone to keep out of: its stripes and edge, and its wash.
  QColor avoid_edge;
  QColor avoid_wash;
  /// A checkpoint passed: its wash, and its edge and tick.
  QColor passed_fill;
  QColor passed_edge;
  /// A line a drawing goal asks for.
  QColor drawing_line;
  /// The car's path, its round start and its square end.
  QColor path;
  QColor path_start;
  QColor path_end;
};

/// The one palette of the task scene, in the window and the reports; lives
/// as long as the program.
const ScenePalette& TaskScenePalette();

/// The scene's zones for zones (a setting's), each with the role goals
/// give it (ZoneRolesOf; hidden goals' only with_hidden) and passed when
/// reached tells that its checkpoint goal has got past it; reached gets the
/// goal's index in goals and gives how many of its checkpoints were passed.
std::vector<SceneZone> SceneZones(
    const std::vector<Goal>& goals, const std::vector<Zone>& zones,
    bool with_hidden, const std::function<int(std::size_t goal)>& reached);

/// Paints scene with painter in TaskScenePalette: zones to reach washed
/// light blue, zones to keep out of striped vermilion, checkpoints numbered
/// and bluish green with a tick once passed, other zones dotted, lines to
/// draw dashed violet, walls brown, each start an arrow the way the car
/// faces (the others faint), and the car's path orange with chevrons the
/// way it went, from a round bluish green dot to a vermilion square, and
/// over all each zone's name on a
/// light label beside it, where there is room. Line widths and gaps are in the
/// painter's pixels; to_device places the floor's points.
void PaintTaskScene(QPainter& painter, const TaskScene& scene,
                    const FloorToDevice& to_device);

}  // namespace varnock
