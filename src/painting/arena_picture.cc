#include "painting/arena_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstring>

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

}  // namespace

std::string ArenaPicturePng(const TaskSetting& setting, const VariantRun& run) {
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
  std::string png;
  RunQtImageWork([&] {
    QImage image = FloorImage(run.floor);
    {
      QPainter painter(&image);
      // The scene as the window shows it at 12.8 pixels a unit, shrunk:
      // lines half as wide as on the screen keep the ink in sight.
      painter.scale(static_cast<double>(kArenaPictureSide) / kFloorPixels,
                    static_cast<double>(kArenaPictureSide) / kFloorPixels);
      PaintTaskScene(painter, scene, [](TaskPoint p) {
        return QPointF(UnitsToFloorPixels(p.x), UnitsToFloorPixels(p.y));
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
