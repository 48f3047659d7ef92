/*
 * Prints a lesson's tasks on paper, each from the top of a page: title, text, goals with boxes to
 * tick, rules for the program and a picture of the floor. The text goes through one PaperPen,
 * which also hands out the strip of page the picture takes, while the picture itself is painted
 * directly with the QPainter. Both share that painter, so whatever changes its clip or scale has
 * to undo it before more text is written.
 */
#include "painting/task_sheets.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "base/translation.h"
#include "painting/paper_pen.h"
#include "painting/task_scene.h"
#include "simulation/floor_units.h"
#include "tasks/goal_kinds.h"
#include "tasks/task_watch.h"

namespace varnock {
namespace {

// The scene is painted as if its longer side had this many pixels, then
// scaled to the paper, so that its lines and names keep the same share of
// the picture whatever its size.
constexpr double kScenePixels = 640;
// A picture less tall than this share of a page's width starts a new page.
constexpr double kLeastPictureShare = 0.5;

QString Words(const std::vector<std::string>& words) {
  QStringList list;
  for (const std::string& word : words) list << QString::fromStdString(word);
  return list.join(", ");
}

// A text of the core's translations, as Qt shows it.
QString Said(const std::string& text) { return QString::fromStdString(text); }

// The number is written in Qt's short form: 2 gives "2 points" and 2.5 gives "2.5 points". Only
// exactly 1 takes the singular text.
QString PointsText(double points) {
  if (points == 1) return Said(Translate("Paper", "1 point"));
  return Said(FillTemplate(Translate("Paper", "{0} points"),
                           {QString::number(points).toStdString()}));
}

void WriteGoalsAndRules(PaperPen& pen, const Task& task, const QFont& text,
                        const QFont& heading) {
  pen.Skip(8);
  pen.Write(Said(Translate("Paper", "Goals")), heading);
  for (const Goal& goal : task.goals) {
    if (goal.hidden) continue;
    // Both texts go into one arg() call, which fills %1 and %2 in a single pass; chained calls
    // would also replace a "%2" standing in a goal's own text.
    pen.Write(QString("☐  %1 (%2)")
                  .arg(QString::fromStdString(GoalText(goal)),
                       PointsText(goal.points)),
              text, pen.Points(8));
  }
  // A max_lines of 0 means no limit. With no rule of any kind the heading is left out too.
  const ProgramRules& rules = task.rules;
  if (rules.required.empty() && rules.forbidden.empty() && !rules.max_lines) {
    return;
  }
  pen.Skip(8);
  pen.Write(Said(Translate("Paper", "Your program")), heading);
  if (!rules.required.empty()) {
    pen.Write(Said(FillTemplate(Translate("Paper", "uses {0}"),
                                {Words(rules.required).toStdString()})),
              text, pen.Points(8));
  }
  if (!rules.forbidden.empty()) {
    pen.Write(Said(FillTemplate(Translate("Paper", "does not use {0}"),
                                {Words(rules.forbidden).toStdString()})),
              text, pen.Points(8));
  }
  if (rules.max_lines > 0) {
    pen.Write(Said(FillTemplate(Translate("Paper", "has at most {0} lines"),
                                {std::to_string(rules.max_lines)})),
              text, pen.Points(8));
  }
}

// The floor picture, then the scene over it, of bounds (wall-file units)
// into place (the painter's pixels).
void PaintFloorPart(QPainter& painter, const QImage& floor,
                    const TaskScene& scene, const QRectF& bounds,
                    const QRectF& place) {
  // The clip and the scale set below are for the picture alone; without the restore they would
  // also cut and resize what is painted later.
  painter.save();
  painter.setClipRect(place);
  const QRectF source(UnitsToFloorPixels(bounds.left()),
                      UnitsToFloorPixels(bounds.top()),
                      bounds.width() * kFloorPixelsPerUnit,
                      bounds.height() * kFloorPixelsPerUnit);
  painter.drawImage(place, floor, source);
  // Say bounds is 4 x 2 units and place is 320 pixels wide. per_unit is 640 / 4 = 160, so the
  // scene spans 640 x 320 and is scaled by 320 / 640 = 0.5. A point 2 units from the left edge
  // maps to 320 and lands 160 pixels into place.
  const double per_unit =
      kScenePixels / std::max(bounds.width(), bounds.height());
  painter.translate(place.topLeft());
  painter.scale(place.width() / (bounds.width() * per_unit),
                place.height() / (bounds.height() * per_unit));
  PaintTaskScene(painter, scene, [&](TaskPoint p) {
    return QPointF((p.x - bounds.left()) * per_unit,
                   (p.y - bounds.top()) * per_unit);
  });
  painter.restore();
  // Drawn after the restore, so that the clip does not cut the frame's edge. Width 0 is Qt's
  // cosmetic pen, one pixel wide at any scale.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(place);
}

// The picture of the part of the floor task uses, as large as the page
// has room for, on the next page when it has too little.
void DrawTaskPicture(QPainter& painter, PaperPen& pen, const Task& task) {
  // The first variant supplies the floor, walls and zones; the others add just their starts. The
  // task must have at least one variant, as front() needs a list that is not empty.
  const TaskSetting& first = task.variants.front();
  const TaskArena arena = LoadTaskArena(first);
  const std::vector<ArenaWall> walls = ArenaWallsOf(arena);
  TaskScene scene;
  scene.zones =
      SceneZones(task.goals, first.zones, false, [](std::size_t) { return 0; });
  scene.lines = DrawingLinesOf(task);
  // The scene keeps a pointer, so walls has to live until the picture is painted.
  scene.walls = &walls;
  // Asked before the pen moves, so that a task without a picture takes up no space and no new
  // page.
  if (NothingOnTheFloor(first, scene)) return;
  for (std::size_t v = 1; v < task.variants.size(); ++v) {
    scene.starts.push_back({task.variants[v].start, true});
  }
  scene.starts.push_back({first.start, false});
  scene.names = true;
  const QRectF bounds = OnTheFloor(SceneBounds(scene));
  pen.Skip(12);
  const double width = pen.width();
  if (pen.room() < width * kLeastPictureShare) pen.NewPage();
  // The room is read again here because NewPage may have changed it. With a width of 1000, a room
  // of 600 and bounds of 4 x 3 units, scale is min(250, 200) = 200. The picture is then 800 x 600,
  // and place starts (1000 - 800) / 2 = 100 from the row's left.
  const double scale =
      std::min(width / bounds.width(), pen.room() / bounds.height());
  const QSizeF size(bounds.width() * scale, bounds.height() * scale);
  const QRectF row = pen.Take(size.height());
  const QRectF place(row.left() + (width - size.width()) / 2, row.top(),
                     size.width(), size.height());
  const auto& bytes = arena.floor.bytes();
  // QImage wraps these bytes without copying them, so arena must outlive the painting.
  const QImage floor(bytes.data(), kFloorPixels, kFloorPixels, kFloorPixels * 3,
                     QImage::Format_RGB888);
  PaintFloorPart(painter, floor, scene, bounds, place);
}

}  // namespace

void PaintTaskSheets(QPagedPaintDevice& device, const Lesson& lesson,
                     const std::vector<const Task*>& tasks) {
  QPainter painter(&device);
  const QString lesson_title =
      QString::fromStdString(InLanguage(lesson.title, lesson.title_in));
  PaperPen pen(painter, device, lesson_title);
  QFont text = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  text.setPointSizeF(12);
  QFont heading = text;
  heading.setBold(true);
  QFont title = heading;
  title.setPointSizeF(18);
  for (const Task* task : tasks) {
    // The first task uses the page that is already open; an unconditional NewPage would leave that
    // one blank.
    if (!pen.at_top()) pen.NewPage();
    pen.Write(
        QString::fromStdString(task->title.empty()
                                   ? task->id
                                   : InLanguage(task->title, task->title_in)),
        title);
    pen.Skip(6);
    pen.Write(QString::fromStdString(InLanguage(task->text, task->text_in)),
              text);
    WriteGoalsAndRules(pen, *task, text, heading);
    DrawTaskPicture(painter, pen, *task);
  }
}

}  // namespace varnock
