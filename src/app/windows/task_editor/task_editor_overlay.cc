/*
 * Builds the two painters that the task editor lays over its top view: the scene with its zones,
 * lines and starts, and the marks with names, faults and what is chosen. Each is a closure that
 * keeps references and asks the model (and the mouse tool) anew at each paint, so nothing is
 * cached here and an edit shows at the next repaint. Places and sizes from the task are in world
 * units and pass through TopView, while pen widths, text and dots are in pixels and keep their
 * size at any zoom.
 */
#include "windows/task_editor/task_editor_overlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "tasks/goal_kinds.h"
#include "tasks/task_editor_model.h"
#include "windows/task_editor/task_mouse_tool.h"

namespace varnock {
namespace {

const QColor kTarget(40, 100, 220);
const QColor kTargetWash(80, 150, 255, 60);
const QColor kAvoid(210, 30, 30);
const QColor kAvoidWash(230, 40, 40, 50);
const QColor kLine(150, 60, 200);
const QColor kStart(20, 20, 20);
const QColor kChosen(255, 140, 0);
const QColor kFault(210, 30, 30);

// The path is in view pixels, so it holds for the current zoom only and is made again for each
// paint. A radius of 2 units at 0.05 units per pixel becomes 40 pixels.
QPainterPath ZonePath(const Zone& zone, const TopView& view) {
  QPainterPath path;
  const QPointF first = view.WorldToView(zone.first.x, zone.first.y);
  if (zone.circle) {
    const double r = zone.radius / view.UnitsPerPixel();
    path.addEllipse(first, r, r);
  } else {
    // The second corner may lie left of or above the first on the screen, which gives a negative
    // width or height; normalized() swaps the sides.
    path.addRect(QRectF(first, view.WorldToView(zone.second.x, zone.second.y))
                     .normalized());
  }
  return path;
}

// The car's outline at a start with an arrow the way it faces, in the
// colour given.
void PaintStart(QPainter& painter, const TopView& view, const StartPose& pose,
                const QColor& color) {
  const double radians = pose.heading * std::numbers::pi / 180;
  // Heading 0 points to smaller y, (0, -1), and 90 to larger x, (1, 0). RefreshView turns headings
  // for the car the same way, and the two must agree.
  const double fx = std::sin(radians);
  const double fz = -std::cos(radians);
  // Turns an offset in the car's own frame into a view point: ahead runs along (fx, fz) and aside
  // along (-fz, fx). At heading 0 one unit aside is +x.
  const auto at = [&](double ahead, double aside) {
    return view.WorldToView(pose.at.x + fx * ahead - fz * aside,
                            pose.at.y + fz * ahead + fx * aside);
  };
  painter.setPen(QPen(color, 2));
  painter.setBrush(Qt::NoBrush);
  const double r = 1 / view.UnitsPerPixel();
  painter.drawEllipse(at(0, 0), r, r);
  // The tip is 0.9 units ahead, the tail corners 0.5 behind and 0.5 to each side, and the notch
  // 0.25 behind, so the arrow stays inside the circle of radius 1.
  painter.drawPolygon(
      QPolygonF{at(0.9, 0), at(-0.5, 0.5), at(-0.25, 0), at(-0.5, -0.5)});
}

// Zones by the role the goals give them, the lines to draw and the
// starts: the pupil's view.
void PaintPupilScene(QPainter& painter, const TopView& view,
                     const TaskSketch& sketch, std::size_t chosen_start) {
  const Task& task = sketch.task;
  // The index is used unchecked below, so a sketch without that variant draws nothing.
  if (chosen_start >= task.variants.size()) return;
  const std::vector<ZoneUse> uses = ZoneRolesOf(task, true);
  for (const Zone& zone : task.variants[chosen_start].zones) {
    // A zone that no use names keeps kWatched and gets a thin dotted edge with no wash. If several
    // uses name it, the last one decides.
    ZoneRole role = ZoneRole::kWatched;
    for (const ZoneUse& use : uses) {
      if (use.zone == zone.name) role = use.role;
    }
    const QPainterPath path = ZonePath(zone, view);
    const bool avoid = role == ZoneRole::kAvoid;
    if (role != ZoneRole::kWatched) {
      painter.fillPath(path, avoid ? kAvoidWash : kTargetWash);
    }
    painter.setPen(
        QPen(avoid ? kAvoid : kTarget, role == ZoneRole::kWatched ? 1 : 2,
             role == ZoneRole::kWatched ? Qt::DotLine : Qt::SolidLine));
    painter.drawPath(path);
  }
  for (const std::vector<TaskPoint>& line : DrawingLinesOf(task, true)) {
    QPolygonF points;
    for (const TaskPoint& p : line) points << view.WorldToView(p.x, p.y);
    painter.setPen(QPen(kLine, 2, Qt::DashLine));
    // A line with a single point has no segment to show; TaskEditorMarks draws the points as dots
    // once one of them is chosen.
    painter.drawPolyline(points);
  }
  for (std::size_t s = 0; s < task.variants.size(); ++s) {
    QColor color = kStart;
    color.setAlpha(s == chosen_start ? 220 : 70);
    PaintStart(painter, view, task.variants[s].start, color);
  }
}

// Leaves its font and pen set on the painter, so callers set their own pen before drawing more,
// and the overlay's restore() undoes the rest.
void PaintLabel(QPainter& painter, QPointF at, const QString& text,
                const QColor& color) {
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(at + QPointF(3, -3), text);
}

void PaintZoneMarks(QPainter& painter, const TopView& view,
                    const TaskSketch& sketch, const TaskItem& chosen) {
  // The checkpoints' numbers, in the order of their goals.
  std::vector<ZoneUse> uses = ZoneRolesOf(sketch.task, true);
  for (std::size_t z = 0; z < sketch.zones.size(); ++z) {
    const EditorZone& zone = sketch.zones[z];
    // A zone with a fault is skipped, but z still counts it, because the chosen index refers to
    // the whole list.
    if (!zone.fault.empty()) continue;
    const Zone& shape = zone.zone;
    // A circle's label goes to the corner of its bounding square: centre (4, 4) with radius 1
    // gives (3, 3). A rectangle's goes to its first corner.
    const QPointF corner = shape.circle
                               ? view.WorldToView(shape.first.x - shape.radius,
                                                  shape.first.y - shape.radius)
                               : view.WorldToView(shape.first.x, shape.first.y);
    QString label = QString::fromStdString(shape.name);
    // Each checkpoint use puts its number in front, so a zone "a" used as checkpoint 1 and then 3
    // reads "3. 1. a".
    for (const ZoneUse& use : uses) {
      if (use.zone == shape.name && use.checkpoint > 0) {
        label = QString::number(use.checkpoint) + ". " + label;
      }
    }
    PaintLabel(painter, corner, label, kTarget.darker());
    if (chosen.kind == TaskItem::Kind::kZone && chosen.index == z) {
      painter.setPen(QPen(kChosen, 3));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(ZonePath(shape, view));
    }
  }
}

// The names of the starts that stand where start s stands, as one label
// given with the first of them, so that starts of layouts sharing a place
// do not write over each other; empty for the others.
QString NamesAt(const std::vector<EditorStart>& starts, std::size_t s) {
  // Starts nearer than this stand at one place, in units.
  constexpr double kSamePlace = 0.25;
  const auto together = [&](std::size_t a, std::size_t b) {
    return std::hypot(starts[a].pose.at.x - starts[b].pose.at.x,
                      starts[a].pose.at.y - starts[b].pose.at.y) < kSamePlace;
  };
  QStringList names;
  for (std::size_t other = 0; other < starts.size(); ++other) {
    // A start is together with itself, so its own name joins the list. With "a" at x 1.0 and "b"
    // at x 1.2, start 0 gives "a, b", while start 1 meets start 0 first and gives nothing.
    if (!together(s, other)) continue;
    if (other < s) return {};
    if (!starts[other].name.empty()) {
      names << QString::fromStdString(starts[other].name);
    }
  }
  return names.join(", ");
}

void PaintStartMarks(QPainter& painter, const TopView& view,
                     const TaskSketch& sketch, const TaskItem& chosen) {
  for (std::size_t s = 0; s < sketch.starts.size(); ++s) {
    const EditorStart& start = sketch.starts[s];
    const QPointF at = view.WorldToView(start.pose.at.x, start.pose.at.y);
    const double r = 1 / view.UnitsPerPixel();
    if (!start.across_wall.empty()) {
      painter.setPen(QPen(kFault, 3));
      painter.setBrush(Qt::NoBrush);
      // Three pixels wider than the car's circle, so the ring stays visible round it. Its label
      // goes below the start and the names above, so the two do not overlap.
      painter.drawEllipse(at, r + 3, r + 3);
      PaintLabel(painter, at + QPointF(r, r + 14),
                 QCoreApplication::translate("varnock::TaskEditorOverlay",
                                             "across wall '%1'")
                     .arg(QString::fromStdString(start.across_wall)),
                 kFault);
    }
    if (chosen.kind == TaskItem::Kind::kStart && chosen.index == s) {
      PaintStart(painter, view, start.pose, kChosen);
    }
    const QString names = NamesAt(sketch.starts, s);
    if (!names.isEmpty())
      PaintLabel(painter, at + QPointF(r, -r), names, kStart);
  }
}

}  // namespace

// Captures the model by reference and reads the sketch inside the closure; reading it here instead
// would freeze the picture at the moment the window was built.
ViewOverlay TaskEditorScene(const TaskEditorModel& model) {
  return [&model](QPainter& painter, const TopView& view) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPupilScene(painter, view, model.sketch(), model.chosen_start());
    painter.restore();
  };
}

ViewOverlay TaskEditorMarks(const TaskEditorModel& model,
                            const TaskMouseTool& tool) {
  return [&model, &tool](QPainter& painter, const TopView& view) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TaskSketch& sketch = model.sketch();
    PaintZoneMarks(painter, view, sketch, tool.chosen());
    PaintStartMarks(painter, view, sketch, tool.chosen());
    if (tool.chosen().kind == TaskItem::Kind::kPathPoint) {
      // The points come from the goal's raw value, so they can be drawn before the line is long
      // enough to be one. A missing path, or one that is not an array, gives a null pointer and
      // the loop does not run.
      const TomlValue* path = model.GoalValue(tool.chosen().goal, "path");
      const TomlArray* points = path ? path->As<TomlArray>() : nullptr;
      for (std::size_t p = 0; points != nullptr && p < points->size(); ++p) {
        const TomlArray* xy = (*points)[p].As<TomlArray>();
        // A malformed point is passed over without shifting the others: p stays its place in the
        // array, which is what the chosen index is compared with.
        if (xy == nullptr || xy->size() != 2) continue;
        const QPointF at =
            view.WorldToView((*xy)[0].NumberOr(0), (*xy)[1].NumberOr(0));
        const bool chosen = p == tool.chosen().index;
        painter.setPen(QPen(chosen ? kChosen : kLine, 2));
        painter.setBrush(chosen ? kChosen : kLine);
        painter.drawEllipse(at, 4, 4);
      }
    }
    // Painted last, so the zone being dragged out lies over the other marks.
    if (const std::optional<Zone>& outline = tool.outline()) {
      painter.setPen(QPen(kChosen, 2, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(ZonePath(*outline, view));
    }
    painter.restore();
  };
}

}  // namespace varnock
