#include "tasks/arena_picture.h"

#include <gtest/gtest.h>

#include <QImage>

namespace varnock {
namespace {

// Pixels of the picture that are not white, and how many of them lean to
// violet (more blue than green).
std::pair<int, int> MarkedPixels(const std::string& png) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  int marked = 0;
  int violet = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == Qt::white) continue;
      ++marked;
      if (c.blue() > c.green()) ++violet;
    }
  }
  return {marked, violet};
}

// A drawing goal's line shows on the white floor, in its own colour; a
// goal without one leaves the floor white.
TEST(ArenaPictureTest, ShowsTheLinesToDraw) {
  const std::vector<std::vector<TaskPoint>> square = {
      {{0, 0}, {0, -5}, {5, -5}, {5, 0}, {0, 0}}};
  const std::vector<std::vector<TaskPoint>> none;
  const auto [marked, violet] =
      MarkedPixels(ArenaPicturePng({.targets = &square}));
  // A side of 5 units is 32 pixels; the dashes cover more than half of
  // the four sides.
  EXPECT_GT(marked, 4 * 32 / 2);
  EXPECT_EQ(violet, marked);
  EXPECT_EQ(MarkedPixels(ArenaPicturePng({.targets = &none})).first, 0);
  EXPECT_EQ(MarkedPixels(ArenaPicturePng({})).first, 0);
}

}  // namespace
}  // namespace varnock
