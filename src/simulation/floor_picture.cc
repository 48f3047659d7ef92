/*
 * Reads picture files onto a floor canvas and writes canvases back to files. The Qt image code
 * runs inside RunQtImageWork, and the file itself is read before decoding and written after
 * encoding, so Qt sees only bytes in memory. Errors from the file layer and from RunQtImageWork
 * are turned into PictureError here, with a translated text where this code words the message
 * itself.
 */
#include "simulation/floor_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <cstring>
#include <string_view>

#include "base/files.h"
#include "base/translation.h"
#include "simulation/qt_image_work.h"

namespace varnock {
namespace {

// The system's reason at the end of a FileError's message.
std::string_view ReasonOf(const FileError& error) {
  // The last ": " is taken because a path in the message may hold one too: "cannot read a: b.bmp:
  // no access" gives "no access". The result points into the error's own text, so it must be used
  // while the error is alive.
  const std::string_view message = error.what();
  const std::size_t colon = message.rfind(": ");
  return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

FloorCanvas DecodeOnQtThread(std::string_view file_bytes,
                             const std::string& path) {
  // fromRawData does not copy, so file_bytes must stay valid until the picture is decoded. The
  // path serves only for messages.
  QByteArray bytes = QByteArray::fromRawData(
      file_bytes.data(), static_cast<qsizetype>(file_bytes.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // The size is asked for before read(), so that a picture known to be too large is refused
  // without being decoded.
  const QSize size = reader.size();
  if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    throw PictureError(FillTemplate(
        Translate("Simulator",
                  "cannot load the picture {0}: it is {1} x {2} pixels, more "
                  "than {3} a side"),
        {path, std::to_string(size.width()), std::to_string(size.height()),
         std::to_string(kMaxPictureSide)}));
  }
  QImage image = reader.read();
  if (image.isNull()) {
    throw PictureError(
        FillTemplate(Translate("Simulator", "cannot load the picture {0}: {1}"),
                     {path, reader.errorString().toStdString()}));
  }
  if (image.width() <= 0 || image.height() <= 0) {
    throw PictureError(FillTemplate(
        Translate("Simulator", "the picture {0} is empty"), {path}));
  }
  // Proportions are not kept: a picture of 1024 x 256 loses every second column and has its rows
  // doubled. The fast transformation picks existing pixels, so no blended colours appear.
  if (image.width() != kFloorPixels || image.height() != kFloorPixels) {
    image = image.scaled(kFloorPixels, kFloorPixels, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
  }
  // This format has the canvas's layout, three bytes a pixel in the order red, green, blue, which
  // the plain copy below relies on.
  image = image.convertToFormat(QImage::Format_RGB888);
  FloorCanvas canvas;
  const std::size_t row_bytes = static_cast<std::size_t>(kFloorPixels) * 3;
  // Copied row by row because QImage may pad its rows to a multiple of four bytes, while the
  // canvas has none between them.
  for (int y = 0; y < kFloorPixels; ++y) {
    std::memcpy(canvas.bytes().data() + static_cast<std::size_t>(y) * row_bytes,
                image.constScanLine(y), row_bytes);
  }
  return canvas;
}

}  // namespace

FloorCanvas LoadFloorPicture(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path, kMaxPictureFileBytes);
  } catch (const FileError& e) {
    // Just the reason is taken over, as this message already names the path.
    throw PictureError(
        FillTemplate(Translate("Simulator", "cannot load the picture {0}: {1}"),
                     {path, ReasonOf(e)}));
  }
  return DecodeFloorPicture(bytes, path);
}

FloorCanvas DecodeFloorPicture(std::string_view file_bytes,
                               const std::string& path) {
  FloorCanvas canvas;
  try {
    // The work fills canvas by reference, so it has to be finished when RunQtImageWork returns.
    RunQtImageWork([&] { canvas = DecodeOnQtThread(file_bytes, path); });
  } catch (const QtImageWorkError& e) {
    throw PictureError(
        FillTemplate(Translate("Simulator", "cannot load the picture {0}: {1}"),
                     {path, e.what()}));
  }
  return canvas;
}

void SaveFloorPicture(const FloorCanvas& canvas, const std::string& path) {
  // The picture is encoded in memory first, so a failed encoding leaves an existing file at path
  // untouched.
  QByteArray bytes;
  std::string error;
  try {
    RunQtImageWork([&] {
      const QImage image(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                         kFloorPixels * 3, QImage::Format_RGB888);
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      // The format is the path's last extension in lower case, so "floor.PNG" is written as png.
      // It has to be named, since a buffer has no file name to tell it.
      QImageWriter writer(&buffer, QFileInfo(QString::fromStdString(path))
                                       .suffix()
                                       .toLower()
                                       .toLatin1());
      // The failure is carried out in error and thrown below, where it shares one message with a
      // failure of RunQtImageWork.
      if (!writer.write(image)) error = writer.errorString().toStdString();
    });
  } catch (const QtImageWorkError& e) {
    error = e.what();
  }
  if (!error.empty()) {
    throw PictureError(FillTemplate(
        Translate("Simulator", "cannot write the picture {0}: {1}"),
        {path, error}));
  }
  try {
    ReplaceFileContents(
        path, std::string_view(bytes.constData(),
                               static_cast<std::size_t>(bytes.size())));
  } catch (const FileError& e) {
    throw PictureError(e.what());
  }
}

}  // namespace varnock
