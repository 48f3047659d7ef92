#include "painting/task_scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "simulation/floor_units.h"
#include "tasks/verdict_colors.h"

namespace varnock {

const ScenePalette& TaskScenePalette() {
  const auto hue = [](VerdictColor color, int alpha = 255) {
    return QColor(color.red, color.green, color.blue, alpha);
  };
  // Okabe and Ito's blue and vermilion tell a zone to reach from one to
  // keep out of, and their bluish green a checkpoint passed, for every
  // colour vision; the path's ends take the verdicts' two hues, which stay
  // apart from each other and from its orange.
  static const ScenePalette palette{
      .target_fill = QColor(86, 180, 233, 70),
      .target_edge = QColor(0, 114, 178),
      .avoid_edge = hue(kFailHue),
      .avoid_wash = hue(kFailHue, 55),
      .passed_fill = hue(kPassHue, 140),
      .passed_edge = hue(kPassDark),
      .drawing_line = QColor(150, 60, 200),
      // See-through, so that the ink under the path still shows.
      .path = QColor(230, 159, 0, 150),
      .path_start = hue(kPassHue),
      .path_end = hue(kFailHue),
  };
  return palette;
}

namespace {

// Colours no other is told from: the names, the walls and the starts.
const QColor kNameColor(40, 40, 40);
const QColor kNameBackground(255, 255, 255, 200);
const QColor kWallColor(128, 83, 83);
const QColor kStartColor(20, 20, 20);
const QColor kTickHalo(255, 255, 255, 230);
// Darker than the path it lies on, which tells its way by shape.
const QColor kPathArrow(110, 50, 0);
constexpr int kStartAlpha = 220;
constexpr int kOtherStartAlpha = 60;

QPainterPath ZonePath(const Zone& zone, const FloorToDevice& to_device) {
  QPainterPath path;
  if (zone.circle) {
    const QPointF centre = to_device(zone.first);
    const QPointF edge = to_device({zone.first.x + zone.radius, zone.first.y});
    const double r = std::abs(edge.x() - centre.x());
    path.addEllipse(centre, r, r);
  } else {
    path.addRect(
        QRectF(to_device(zone.first), to_device(zone.second)).normalized());
  }
  return path;
}

// Red stripes across a zone to keep out of, over a faint red wash; drawn
// as lines, as pattern brushes come out grey on some platforms.
void HatchPath(QPainter& painter, const QPainterPath& path) {
  constexpr double kSpacing = 7;  // pixels between stripes
  const ScenePalette& palette = TaskScenePalette();
  painter.fillPath(path, palette.avoid_wash);
  painter.save();
  painter.setClipPath(path, Qt::IntersectClip);
  painter.setPen(QPen(palette.avoid_edge, 1.5));
  const QRectF box = path.boundingRect();
  for (double offset = -box.height(); offset < box.width();
       offset += kSpacing) {
    painter.drawLine(QPointF(box.left() + offset, box.bottom()),
                     QPointF(box.left() + offset + box.height(), box.top()));
  }
  painter.restore();
}

// A tick on the lower right corner of box, over a white halo, so that a
// checkpoint passed shows so without its colour.
void DrawTick(QPainter& painter, const QRectF& box) {
  constexpr double kSize = 14;  // pixels across the tick
  const QPointF corner = box.bottomRight();
  const QPolygonF tick{corner + QPointF(-kSize / 2, 0),
                       corner + QPointF(-kSize / 6, kSize / 3),
                       corner + QPointF(kSize / 2, -kSize / 2)};
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(kTickHalo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick);
  painter.setPen(QPen(TaskScenePalette().passed_edge, 3, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick);
}

void DrawZone(QPainter& painter, const SceneZone& scene_zone, bool numbers,
              const FloorToDevice& to_device) {
  const ScenePalette& palette = TaskScenePalette();
  const QPainterPath path = ZonePath(*scene_zone.zone, to_device);
  const ZoneUse& use = scene_zone.use;
  switch (use.role) {
    case ZoneRole::kAvoid:
      HatchPath(painter, path);
      painter.setPen(QPen(palette.avoid_edge, 2));
      break;
    case ZoneRole::kCheckpoint:
    case ZoneRole::kTarget:
      painter.fillPath(
          path, scene_zone.passed ? palette.passed_fill : palette.target_fill);
      painter.setPen(QPen(
          scene_zone.passed ? palette.passed_edge : palette.target_edge, 2));
      break;
    case ZoneRole::kWatched:
      painter.setPen(QPen(palette.target_edge, 1, Qt::DotLine));
      break;
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  if (scene_zone.passed) DrawTick(painter, path.boundingRect());
  if (use.role == ZoneRole::kCheckpoint && numbers) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(path.boundingRect(), Qt::AlignCenter,
                     QString::number(use.checkpoint));
  }
}

// The zones' names on light labels, each under its zone, or over it, right
// or left of it, where the label would leave the device or lie on a label
// placed before; a name with no such place is left out, so that every name
// shown can be read.
void DrawZoneNames(QPainter& painter, const std::vector<SceneZone>& zones,
                   const FloorToDevice& to_device) {
  constexpr double kNamePixels = 20;  // 10 in a report's half-size picture
  constexpr double kPadding = 3;      // pixels round a name and its zone
  QFont font = painter.font();
  font.setBold(false);
  font.setPixelSize(static_cast<int>(kNamePixels));
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  const QRectF device =
      painter.worldTransform().inverted().mapRect(QRectF(painter.viewport()));
  std::vector<QRectF> placed;
  for (const SceneZone& scene_zone : zones) {
    const QString name = QString::fromStdString(scene_zone.zone->name);
    const QRectF zone = ZonePath(*scene_zone.zone, to_device).boundingRect();
    const QSizeF size(metrics.horizontalAdvance(name) + 2 * kPadding,
                      metrics.height() + kPadding);
    const double middle_x = zone.center().x() - size.width() / 2;
    const double middle_y = zone.center().y() - size.height() / 2;
    const QRectF places[] = {
        {QPointF(middle_x, zone.bottom() + kPadding), size},
        {QPointF(middle_x, zone.top() - kPadding - size.height()), size},
        {QPointF(zone.right() + kPadding, middle_y), size},
        {QPointF(zone.left() - kPadding - size.width(), middle_y), size},
    };
    for (const QRectF& label : places) {
      const bool free =
          device.contains(label) &&
          std::none_of(placed.begin(), placed.end(), [&](const QRectF& other) {
            return other.intersects(label);
          });
      if (!free) continue;
      painter.setPen(Qt::NoPen);
      painter.setBrush(kNameBackground);
      painter.drawRoundedRect(label, kPadding, kPadding);
      painter.setPen(kNameColor);
      painter.drawText(label, Qt::AlignCenter, name);
      placed.push_back(label);
      break;
    }
  }
}

void DrawLineToDraw(QPainter& painter, const std::vector<TaskPoint>& line,
                    const FloorToDevice& to_device) {
  QPolygonF points;
  for (const TaskPoint& p : line) points << to_device(p);
  painter.setPen(QPen(TaskScenePalette().drawing_line, 2, Qt::DashLine));
  painter.drawPolyline(points);
}

void DrawWalls(QPainter& painter, const std::vector<ArenaWall>& walls,
               const FloorToDevice& to_device) {
  painter.setPen(QPen(kWallColor, 5, Qt::SolidLine, Qt::RoundCap));
  for (const ArenaWall& wall : walls) {
    painter.drawLine(to_device(wall.first), to_device(wall.second));
  }
}

// An arrow at the start, pointing the way the car faces.
void DrawStart(QPainter& painter, const SceneStart& start,
               const FloorToDevice& to_device) {
  const double radians = start.pose.heading * std::numbers::pi / 180.0;
  const double fx = std::sin(radians);
  const double fz = -std::cos(radians);
  const double size = 0.9;  // units
  const TaskPoint at = start.pose.at;
  const auto corner = [&](double ahead, double aside) {
    return to_device(
        {at.x + fx * ahead - fz * aside, at.y + fz * ahead + fx * aside});
  };
  QColor color = kStartColor;
  color.setAlpha(start.faint ? kOtherStartAlpha : kStartAlpha);
  const QPolygonF arrow{corner(size, 0), corner(-size * 0.6, size * 0.6),
                        corner(-size * 0.3, 0),
                        corner(-size * 0.6, -size * 0.6)};
  painter.setBrush(Qt::NoBrush);
  // A pale rim under the dark line, so that the arrow shows on a dark
  // floor too (a line to follow, a black zone).
  QColor rim(Qt::white);
  rim.setAlpha(color.alpha());
  painter.setPen(QPen(rim, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(arrow);
  painter.setPen(QPen(color, 2));
  painter.drawPolygon(arrow);
}

// A chevron pointing along direction (of length 1) with its tip at tip.
QPolygonF ArrowHead(QPointF tip, QPointF direction, double size) {
  const QPointF across(-direction.y(), direction.x());
  const QPointF back = tip - direction * size;
  return QPolygonF{back + across * size * 0.6, tip, back - across * size * 0.6};
}

// Where the path has got to after each kArrowEvery pixels of its length
// (from half that), with the way it goes there.
std::vector<std::pair<QPointF, QPointF>> ArrowPlaces(const QPolygonF& points) {
  constexpr double kArrowEvery = 90;  // pixels
  std::vector<std::pair<QPointF, QPointF>> places;
  double next = kArrowEvery / 2;
  double walked = 0;
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF step = points[i] - points[i - 1];
    const double length = std::hypot(step.x(), step.y());
    if (length <= 0) continue;
    while (walked + length >= next) {
      places.push_back(
          {points[i - 1] + step * ((next - walked) / length), step / length});
      next += kArrowEvery;
    }
    walked += length;
  }
  return places;
}

// The path from a round dot at its start, with chevrons along it the way
// the car went, to a square at its end, so that the two ends differ in
// shape as well as colour and a walk differs from the same walk backwards.
void DrawPath(QPainter& painter, const std::vector<TaskPoint>& path,
              const FloorToDevice& to_device) {
  constexpr double kMark = 7;  // pixels from a mark's middle to its edge
  constexpr double kChevronSize = 14;  // pixels
  const ScenePalette& palette = TaskScenePalette();
  QPolygonF points;
  for (const TaskPoint& p : path) points << to_device(p);
  painter.setPen(QPen(palette.path, 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(points);
  painter.setPen(
      QPen(kPathArrow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const auto& [at, direction] : ArrowPlaces(points)) {
    painter.drawPolyline(
        ArrowHead(at + direction * kChevronSize / 2, direction, kChevronSize));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette.path_start);
  painter.drawEllipse(points.front(), kMark, kMark);
  painter.setBrush(palette.path_end);
  painter.drawRect(QRectF(points.back() - QPointF(kMark, kMark),
                          QSizeF(2 * kMark, 2 * kMark)));
}

}  // namespace

std::vector<SceneZone> SceneZones(
    const std::vector<Goal>& goals, const std::vector<Zone>& zones,
    bool with_hidden, const std::function<int(std::size_t goal)>& reached) {
  const std::vector<ZoneUse> uses = ZoneRolesOf(goals, with_hidden);
  std::vector<SceneZone> scene;
  for (const Zone& zone : zones) {
    const auto named =
        std::find_if(uses.begin(), uses.end(),
                     [&](const ZoneUse& use) { return use.zone == zone.name; });
    const ZoneUse use = named == uses.end() ? ZoneUse{zone.name} : *named;
    const bool passed = use.role == ZoneRole::kCheckpoint &&
                        use.checkpoint <= reached(use.goal);
    scene.push_back({&zone, use, passed});
  }
  return scene;
}

QRectF SceneBounds(const TaskScene& scene, double margin) {
  QRectF bounds;
  const auto add = [&](TaskPoint p, double reach) {
    const QRectF around(p.x - reach, p.y - reach, 2 * reach, 2 * reach);
    bounds = bounds.isNull() ? around : bounds.united(around);
  };
  for (const SceneZone& scene_zone : scene.zones) {
    const Zone& zone = *scene_zone.zone;
    add(zone.first, margin + (zone.circle ? zone.radius : 0));
    if (!zone.circle) add(zone.second, margin);
  }
  for (const std::vector<TaskPoint>& line : scene.lines) {
    for (const TaskPoint& p : line) add(p, margin);
  }
  if (scene.walls) {
    for (const ArenaWall& wall : *scene.walls) {
      add(wall.first, margin);
      add(wall.second, margin);
    }
  }
  for (const SceneStart& start : scene.starts) add(start.pose.at, margin);
  if (scene.path) {
    for (const TaskPoint& p : *scene.path) add(p, margin);
  }
  return bounds;
}

QRectF OnTheFloor(const QRectF& bounds) {
  const QRectF floor(-kFloorHalfSize, -kFloorHalfSize, 2 * kFloorHalfSize,
                     2 * kFloorHalfSize);
  const QRectF on = bounds.intersected(floor);
  return on.isEmpty() ? floor : on;
}

bool NothingOnTheFloor(const TaskSetting& setting, const TaskScene& scene) {
  return scene.zones.empty() && scene.lines.empty() &&
         (scene.walls == nullptr || scene.walls->empty()) &&
         setting.floor.empty();
}

void PaintTaskScene(QPainter& painter, const TaskScene& scene,
                    const FloorToDevice& to_device) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const SceneZone& zone : scene.zones) {
    DrawZone(painter, zone, scene.numbers, to_device);
  }
  for (const std::vector<TaskPoint>& line : scene.lines) {
    DrawLineToDraw(painter, line, to_device);
  }
  if (scene.walls) DrawWalls(painter, *scene.walls, to_device);
  for (const SceneStart& start : scene.starts) {
    DrawStart(painter, start, to_device);
  }
  if (scene.path && !scene.path->empty()) {
    DrawPath(painter, *scene.path, to_device);
  }
  // Over all, so that nothing hides a name.
  if (scene.names) DrawZoneNames(painter, scene.zones, to_device);
  painter.restore();
}

}  // namespace varnock
