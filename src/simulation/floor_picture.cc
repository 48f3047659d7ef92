#include "simulation/floor_picture.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstring>

namespace varnock {

FloorCanvas LoadFloorPicture(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  QImage image = reader.read();
  if (image.isNull()) {
    throw PictureError("cannot load the picture " + path + ": " +
                       reader.errorString().toStdString());
  }
  if (image.width() <= 0 || image.height() <= 0) {
    throw PictureError("the picture " + path + " is empty");
  }
  if (image.width() != kFloorPixels || image.height() != kFloorPixels) {
    image = image.scaled(kFloorPixels, kFloorPixels, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
  }
  image = image.convertToFormat(QImage::Format_RGB888);
  FloorCanvas canvas;
  const std::size_t row_bytes = static_cast<std::size_t>(kFloorPixels) * 3;
  for (int y = 0; y < kFloorPixels; ++y) {
    std::memcpy(canvas.bytes().data() + static_cast<std::size_t>(y) * row_bytes,
                image.constScanLine(y), row_bytes);
  }
  return canvas;
}

void SaveFloorPicture(const FloorCanvas& canvas, const std::string& path) {
  const QImage image(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                     kFloorPixels * 3, QImage::Format_RGB888);
  if (!image.save(QString::fromStdString(path))) {
    throw PictureError("cannot write the picture " + path);
  }
}

}  // namespace varnock
