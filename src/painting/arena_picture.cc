#include "painting/arena_picture.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/shown_text.h"
#include "base/translation.h"
#include "painting/picture_text.h"
#include "painting/task_scene.h"
#include "simulation/floor_units.h"
#include "simulation/qt_image_work.h"

namespace varnock {
namespace {

// The floor a run kept, or white.
QImage FloorImage(const std::vector<uint8_t>& floor) {
  QImage image(kArenaPictureSide, kArenaPictureSide, QImage::Format_RGB888);
  const std::size_t row = std::size_t{kArenaPictureSide} * 3;
  if (floor.size() != row * kArenaPictureSide) {
    image.fill(Qt::white);
    return image;
  }
  for (int y = 0; y < kArenaPictureSide; ++y) {
    std::memcpy(image.scanLine(y), floor.data() + row * y, row);
  }
  return image;
}

// The scene of run under setting, as a report shows it; walls points into
// run.
TaskScene RunScene(const TaskSetting& setting, const VariantRun& run) {
  TaskScene scene;
  // The goals as the run's setting judged them, in the order of its results.
  const std::vector<Goal>& goals = setting.goals;
  scene.zones = SceneZones(goals, setting.zones, true, [&](std::size_t goal) {
    return goal < run.goals.size() ? run.goals[goal].reached : 0;
  });
  scene.lines = DrawingLinesOf(goals, true);
  scene.walls = &run.walls;
  scene.starts = {{setting.start, false}};
  scene.path = &run.path;
  scene.numbers = PicturesCarryText();
  scene.names = scene.numbers;
  return scene;
}

// The square of the kept floor, in its pixels, that a picture of scene
// shows: the part of the floor the scene uses, at least kLeastSide a side,
// centred on it and moved to lie on the floor; the whole floor when the
// scene uses none of it.
QRect PictureSquare(const TaskScene& scene) {
  // Units: a small task is not blown up until the kept floor's pixels
  // show as blocks; 10 units are 64 of them across the picture's 256.
  constexpr double kLeastSide = 10;
  constexpr double kPixelsPerUnit = kKeptFloorSide / (2 * kFloorHalfSize);
  const QRectF bounds = OnTheFloor(SceneBounds(scene));
  const double side_units =
      std::max({bounds.width(), bounds.height(), kLeastSide});
  const int side = std::min(
      kKeptFloorSide, static_cast<int>(std::ceil(side_units * kPixelsPerUnit)));
  const auto start = [&](double centre_units) {
    const double centre = (centre_units + kFloorHalfSize) * kPixelsPerUnit;
    return std::clamp(static_cast<int>(std::lround(centre - side / 2.0)), 0,
                      kKeptFloorSide - side);
  };
  return {start(bounds.center().x()), start(bounds.center().y()), side, side};
}

// The lines the run printed, as the message pane shows them, from their
// first, each from its first character, with how many more there were
// when they do not all fit.
void PaintPrinted(QImage& image, const VariantRun& run) {
  image.fill(Qt::white);
  if (!PicturesCarryText()) return;
  constexpr int kPadding = 6;  // pixels
  QPainter painter(&image);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font);
  const int width = image.width() - 2 * kPadding;
  const int rows = (image.height() - 2 * kPadding) / metrics.lineSpacing();
  const auto shown = static_cast<int64_t>(run.printed.size());
  const int64_t more = run.printed_count - shown;
  // The last row tells of the lines left out, when some are.
  const int64_t fit =
      more > 0 || shown > rows ? std::min<int64_t>(shown, rows - 1) : shown;
  int y = kPadding + metrics.ascent();
  for (int64_t i = 0; i < fit; ++i, y += metrics.lineSpacing()) {
    const QString line = QString::fromStdString(
        ShownText(run.printed[static_cast<std::size_t>(i)]));
    painter.drawText(kPadding, y,
                     metrics.elidedText(line, Qt::ElideRight, width));
  }
  if (fit < run.printed_count) {
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(kPadding, y,
                     QString::fromStdString(FillTemplate(
                         Translate("Paper", "… {0} more lines"),
                         {std::to_string(run.printed_count - fit)})));
  }
}

}  // namespace

QRectF ArenaPictureFloor(const TaskSetting& setting, const VariantRun& run) {
  constexpr double kUnitsPerPixel = 2 * kFloorHalfSize / kKeptFloorSide;
  const QRect square = PictureSquare(RunScene(setting, run));
  return {square.x() * kUnitsPerPixel - kFloorHalfSize,
          square.y() * kUnitsPerPixel - kFloorHalfSize,
          square.width() * kUnitsPerPixel, square.height() * kUnitsPerPixel};
}

std::string ArenaPicturePng(const TaskSetting& setting, const VariantRun& run) {
  const TaskScene scene = RunScene(setting, run);
  const QRect square = PictureSquare(scene);
  const QRectF shown = ArenaPictureFloor(setting, run);
  std::string png;
  RunQtImageWork([&] {
    QImage image = FloorImage(run.floor);
    if (NothingOnTheFloor(setting, scene)) {
      PaintPrinted(image, run);
    } else {
      if (square != image.rect()) {
        image = image.copy(square).scaled(kArenaPictureSide, kArenaPictureSide,
                                          Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
      }
      QPainter painter(&image);
      // The scene as the window shows the whole floor at 12.8 pixels a
      // unit, shrunk: lines half as wide as on the screen keep the ink in
      // sight, and names keep their size however much of the floor shows.
      painter.scale(static_cast<double>(kArenaPictureSide) / kFloorPixels,
                    static_cast<double>(kArenaPictureSide) / kFloorPixels);
      const double per_unit = kFloorPixels / shown.width();
      PaintTaskScene(painter, scene, [&](TaskPoint p) {
        return QPointF((p.x - shown.left()) * per_unit,
                       (p.y - shown.top()) * per_unit);
      });
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    png = bytes.toStdString();
  });
  return png;
}

}  // namespace varnock
