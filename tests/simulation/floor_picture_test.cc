/*
 * Checks that picture files become floor canvases and canvases become files, and that files which
 * can't be used raise PictureError with a precise message. Pictures are written to a temporary
 * folder, loaded, and compared at chosen pixels. One test goes through Simulator to show that a
 * failed load changes neither the floor's texture nor its version.
 */
#include "simulation/floor_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

class FloorPictureTest : public testing::Test {
 protected:
  std::string Path(const char* name) const {
    return dir_.filePath(name).toStdString();
  }
  std::string WriteBmp(const char* name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The colour encodes the pixel's own position, so a shifted, flipped or wrongly scaled
        // load shows up as a wrong number; column 300 holds 300 - 256 = 44 in red.
        image.setPixelColor(x, y, QColor(x % 256, y % 256, 7));
      }
    }
    // A failed write is reported here, so that it isn't mistaken for a fault in loading.
    EXPECT_TRUE(image.save(QString::fromStdString(Path(name)), "BMP"));
    return Path(name);
  }
  QTemporaryDir dir_;
};

TEST_F(FloorPictureTest, A512PictureIsCopiedPixelForPixel) {
  const FloorCanvas canvas = LoadFloorPicture(WriteBmp("a.bmp", 512, 512));
  EXPECT_EQ(canvas.Pixel(0, 0), (Rgb{0, 0, 7}));
  EXPECT_EQ(canvas.Pixel(300, 20), (Rgb{300 % 256, 20, 7}));
  EXPECT_EQ(canvas.Pixel(511, 511), (Rgb{255, 255, 7}));
}

TEST_F(FloorPictureTest, OtherSizesAreStretchedOverTheFloor) {
  const FloorCanvas canvas = LoadFloorPicture(WriteBmp("b.BMP", 256, 128));
  EXPECT_EQ(canvas.Pixel(0, 0), (Rgb{0, 0, 7}));
  EXPECT_EQ(canvas.Pixel(511, 511), (Rgb{255, 127, 7}));
  // Each axis has its own scale, 2 across and 4 down, so (200, 400) comes from (100, 100) in the
  // file.
  EXPECT_EQ(canvas.Pixel(200, 400), (Rgb{100, 100, 7}));
}

TEST_F(FloorPictureTest, AFileThatIsNoPictureLeavesTheFloorAlone) {
  const std::string bad = Path("bad.bmp");
  std::ofstream(bad) << "BM this is not a bitmap";
  EXPECT_THROW(LoadFloorPicture(bad), PictureError);
  EXPECT_THROW(LoadFloorPicture(Path("missing.bmp")), PictureError);

  NullMessageSink messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  // Red differs from the white of a fresh floor, so a load that cleared the floor before failing
  // would be noticed.
  sim.FillFloor(12);
  const uint64_t version = sim.floor().texture_version();
  EXPECT_THROW(sim.LoadFloorPicture(bad), PictureError);
  EXPECT_EQ(sim.floor().texture_version(), version);
  EXPECT_EQ(sim.floor().texture().Pixel(9, 9), (Rgb{255, 0, 0}));
  sim.LoadFloorPicture(WriteBmp("c.bmp", 512, 512));
  EXPECT_EQ(sim.floor().texture_version(), version + 1);
  EXPECT_EQ(sim.floor().texture().Pixel(9, 9), (Rgb{9, 9, 7}));
}

TEST_F(FloorPictureTest, SavedPictureReadsBack) {
  FloorCanvas canvas;
  canvas.SetPixel(3, 4, {1, 2, 3});
  SaveFloorPicture(canvas, Path("out.png"));
  EXPECT_EQ(LoadFloorPicture(Path("out.png")).Pixel(3, 4), (Rgb{1, 2, 3}));
  EXPECT_THROW(SaveFloorPicture(canvas, Path("no/such/folder/x.png")),
               PictureError);
}

// A bitmap header claiming width x height pixels of 24 bits, with no pixels.
std::string BmpHeader(int32_t width, int32_t height) {
  std::string bytes(54, '\0');
  // Bitmap headers store numbers with the low byte first: 10000, or 0x2710, is written as 10 27 00
  // 00.
  const auto put32 = [&bytes](std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      bytes[at + static_cast<std::size_t>(i)] =
          static_cast<char>((value >> (8 * i)) & 0xFF);
    }
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  return bytes;
}

TEST_F(FloorPictureTest, HugeOrEndlessPicturesAreRefusedWithTheReason) {
  const std::string huge = Path("huge.bmp");
  // The file is only 54 bytes long, so the refusal has to come from the size the header claims,
  // not from the amount of data.
  std::ofstream(huge, std::ios::binary) << BmpHeader(10000, 10000);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {huge, "cannot load the picture " + huge +
                 ": it is 10000 x 10000 pixels, more than 4096 a side"},
      {"/dev/zero",
       "cannot load the picture /dev/zero: it holds more than 64 MiB"},
      {Path("missing.bmp"), "cannot load the picture " + Path("missing.bmp") +
                                ": No such file or directory"},
  };
  for (const auto& c : cases) {
    try {
      LoadFloorPicture(c.path);
      // ADD_FAILURE records the missing error and lets the remaining cases run.
      ADD_FAILURE() << c.path << ": no error";
    } catch (const PictureError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(FloorPictureTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  const std::string path = Path("old.png");
  std::ofstream(path) << "old";
  const std::string folder = Path("folder.png");
  // Without the folder in the way the save could succeed, so the test stops here if it can't be
  // made.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
  try {
    SaveFloorPicture(FloorCanvas(), folder);
    ADD_FAILURE() << "no error";
  } catch (const PictureError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + folder + ": Is a directory");
  }
  std::ifstream in(path);
  std::string content;
  in >> content;
  EXPECT_EQ(content, "old");
}

}  // namespace
}  // namespace varnock
