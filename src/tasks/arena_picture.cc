#include "tasks/arena_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "simulation/floor_canvas.h"

namespace varnock {
namespace {

constexpr int kFloorSide = kFloorPixels;
// Picture pixels a wall-file unit: the floor is 40 units wide.
constexpr double kScale = kArenaPictureSide / 40.0;

QPointF ToPicture(TaskPoint p) {
  return {(p.x + 20) * kScale, (p.y + 20) * kScale};
}

// The floor at half size, each picture pixel the mean of four floor pixels
// so that thin pen lines stay as grey. Done by hand: Qt's smooth scaling
// runs on a pool of threads, which a grading worker process, forked from a
// process that may have started them, must never wait on.
QImage FloorImage(const std::vector<uint8_t>* floor) {
  QImage image(kArenaPictureSide, kArenaPictureSide, QImage::Format_RGB888);
  if (!floor || floor->size() != std::size_t{kFloorSide} * kFloorSide * 3) {
    image.fill(Qt::white);
    return image;
  }
  for (int y = 0; y < kArenaPictureSide; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < kArenaPictureSide; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const std::size_t i =
                (static_cast<std::size_t>(2 * y + dy) * kFloorSide +
                 static_cast<std::size_t>(2 * x + dx)) *
                    3 +
                static_cast<std::size_t>(channel);
            sum += (*floor)[i];
          }
        }
        line[x * 3 + channel] = static_cast<uchar>((sum + 2) / 4);
      }
    }
  }
  return image;
}

}  // namespace

std::string ArenaPicturePng(const ArenaScene& scene) {
  QImage image = FloorImage(scene.floor);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    if (scene.targets) {
      // Thin and light: the ink the pupil drew must still show over it.
      painter.setPen(QPen(QColor(150, 80, 210, 170), 1.2, Qt::DashLine));
      for (const std::vector<TaskPoint>& target : *scene.targets) {
        if (target.empty()) continue;
        QPainterPath line(ToPicture(target.front()));
        for (const TaskPoint& p : target) line.lineTo(ToPicture(p));
        painter.drawPath(line);
      }
    }
    if (scene.zones) {
      painter.setPen(QPen(QColor(30, 90, 220), 1.5, Qt::DashLine));
      for (const Zone& zone : *scene.zones) {
        if (zone.circle) {
          painter.drawEllipse(ToPicture(zone.first), zone.radius * kScale,
                              zone.radius * kScale);
        } else {
          painter.drawRect(
              QRectF(ToPicture(zone.first), ToPicture(zone.second)));
        }
      }
    }
    if (scene.walls) {
      painter.setPen(
          QPen(QColor(128, 83, 83), 2.5, Qt::SolidLine, Qt::RoundCap));
      for (const ArenaWall& wall : *scene.walls) {
        painter.drawLine(ToPicture(wall.first), ToPicture(wall.second));
      }
    }
    if (scene.path && !scene.path->empty()) {
      QPainterPath line(ToPicture(scene.path->front()));
      for (const TaskPoint& p : *scene.path) line.lineTo(ToPicture(p));
      // See-through, so that the ink under the path still shows.
      painter.setPen(QPen(QColor(240, 140, 0, 150), 2));
      painter.drawPath(line);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 160, 0));
      painter.drawEllipse(ToPicture(scene.path->front()), 3.5, 3.5);
      painter.setBrush(QColor(210, 0, 0));
      painter.drawEllipse(ToPicture(scene.path->back()), 3.5, 3.5);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace varnock
