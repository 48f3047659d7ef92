#include "simulation/floor_picture.h"

#include <gtest/gtest.h>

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
        image.setPixelColor(x, y, QColor(x % 256, y % 256, 7));
      }
    }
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

}  // namespace
}  // namespace varnock
