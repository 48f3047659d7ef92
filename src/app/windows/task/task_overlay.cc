#include "windows/task/task_overlay.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tasks/goal_kinds.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

const QColor kTargetFill(80, 150, 255, 60);
const QColor kTargetEdge(40, 100, 220);
const QColor kAvoidEdge(210, 30, 30);
const QColor kAvoidWash(230, 40, 40, 40);
const QColor kPassedFill(60, 200, 90, 90);
const QColor kPassedEdge(30, 140, 60);
const QColor kDrawingLine(150, 60, 200);
const QColor kStartColor(20, 20, 20);

struct ZoneLook {
  ZoneRole role = ZoneRole::kWatched;
  int checkpoint = 0;  // its number in the order, from 1
  bool passed = false;
};

ZoneLook LookOf(const TaskSession& session, const std::vector<ZoneUse>& uses,
                const Zone& zone) {
  ZoneLook look;
  const auto use =
      std::find_if(uses.begin(), uses.end(),
                   [&](const ZoneUse& u) { return u.zone == zone.name; });
  if (use == uses.end()) return look;
  look.role = use->role;
  look.checkpoint = use->checkpoint;
  if (use->role != ZoneRole::kCheckpoint) return look;
  if (const TaskWatch* watch = session.shown_watch()) {
    look.passed = look.checkpoint <= watch->StatusOf(use->goal).reached;
  } else {
    look.passed = session.state() == TaskRunState::kJudged &&
                  session.result()->goals[use->goal].passed;
  }
  return look;
}

QPainterPath ZonePath(const Zone& zone, const TopView& view) {
  QPainterPath path;
  if (zone.circle) {
    const QPointF centre = view.WorldToView(zone.first.x, zone.first.y);
    const QPointF edge =
        view.WorldToView(zone.first.x + zone.radius, zone.first.y);
    const double r = std::abs(edge.x() - centre.x());
    path.addEllipse(centre, r, r);
  } else {
    path.addRect(QRectF(view.WorldToView(zone.first.x, zone.first.y),
                        view.WorldToView(zone.second.x, zone.second.y))
                     .normalized());
  }
  return path;
}

// Red stripes across a zone to keep out of, over a faint red wash; drawn
// as lines, as pattern brushes come out grey on some platforms.
void HatchPath(QPainter& painter, const QPainterPath& path) {
  constexpr double kSpacing = 7;  // pixels between stripes
  painter.fillPath(path, kAvoidWash);
  painter.save();
  painter.setClipPath(path, Qt::IntersectClip);
  painter.setPen(QPen(kAvoidEdge, 1.5));
  const QRectF box = path.boundingRect();
  for (double offset = -box.height(); offset < box.width();
       offset += kSpacing) {
    painter.drawLine(QPointF(box.left() + offset, box.bottom()),
                     QPointF(box.left() + offset + box.height(), box.top()));
  }
  painter.restore();
}

void DrawZone(QPainter& painter, const TopView& view, const Zone& zone,
              const ZoneLook& look) {
  const QPainterPath path = ZonePath(zone, view);
  switch (look.role) {
    case ZoneRole::kAvoid:
      HatchPath(painter, path);
      painter.setPen(QPen(kAvoidEdge, 2));
      break;
    case ZoneRole::kCheckpoint:
    case ZoneRole::kTarget:
      painter.fillPath(path, look.passed ? kPassedFill : kTargetFill);
      painter.setPen(QPen(look.passed ? kPassedEdge : kTargetEdge, 2));
      break;
    case ZoneRole::kWatched:
      painter.setPen(QPen(kTargetEdge, 1, Qt::DotLine));
      break;
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  if (look.role == ZoneRole::kCheckpoint) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(path.boundingRect(), Qt::AlignCenter,
                     QString::number(look.checkpoint));
  }
}

void DrawTargetLine(QPainter& painter, const TopView& view,
                    const std::vector<TaskPoint>& line) {
  QPolygonF points;
  for (const TaskPoint& p : line) points << view.WorldToView(p.x, p.y);
  QPen pen(kDrawingLine, 2, Qt::DashLine);
  painter.setPen(pen);
  painter.drawPolyline(points);
}

// An arrow at the start, pointing the way the car faces.
void DrawStart(QPainter& painter, const TopView& view, const StartPose& start,
               int alpha) {
  const double radians = start.heading * std::numbers::pi / 180.0;
  const double fx = std::sin(radians);
  const double fz = -std::cos(radians);
  const double size = 0.9;  // units
  const auto at = [&](double ahead, double aside) {
    return view.WorldToView(start.at.x + fx * ahead - fz * aside,
                            start.at.y + fz * ahead + fx * aside);
  };
  QColor color = kStartColor;
  color.setAlpha(alpha);
  painter.setPen(QPen(color, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(QPolygonF{at(size, 0), at(-size * 0.6, size * 0.6),
                                at(-size * 0.3, 0),
                                at(-size * 0.6, -size * 0.6)});
}

}  // namespace

ViewOverlay TaskOverlay(const TaskSession& session) {
  return [&session](QPainter& painter, const TopView& view) {
    if (!session.is_open()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Task& task = *session.task();
    const std::vector<ZoneUse> uses = ZoneRolesOf(task);
    for (const Zone& zone : session.setting().zones) {
      DrawZone(painter, view, zone, LookOf(session, uses, zone));
    }
    for (const std::vector<TaskPoint>& line : DrawingLinesOf(task)) {
      DrawTargetLine(painter, view, line);
    }
    for (std::size_t v = 0; v < task.variants.size(); ++v) {
      if (static_cast<int>(v) == session.variant()) continue;
      DrawStart(painter, view, task.variants[v].start, 60);
    }
    DrawStart(painter, view, session.setting().start, 220);
    painter.restore();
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
