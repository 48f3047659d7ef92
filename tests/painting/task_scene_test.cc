// The task scene tells its parts apart without full colour vision: its
// palette's colours that mean different things stay apart under protanopia
// and deuteranopia, and what they tell is told by a shape too.

#include "painting/task_scene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "color_vision.h"

namespace varnock {
namespace {

// Colours at least this far apart (CIE 1976 ΔE) are two at a glance.
constexpr double kApart = 20;

TEST(TaskSceneTest, ColoursThatMeanTwoThingsStayApartForEveryVision) {
  const ScenePalette& p = TaskScenePalette();
  struct Pair {
    const char* what;
    QColor one, other;
  };
  const Pair pairs[] = {
      {"a zone to reach and one to keep out of, edges", p.target_edge,
       p.avoid_edge},
      {"a zone to reach and one to keep out of, washes", p.target_fill,
       p.avoid_wash},
      {"a zone to reach and one to keep out of, wash and stripes",
       p.target_fill, p.avoid_edge},
      {"a checkpoint waiting and passed, washes", p.target_fill, p.passed_fill},
      {"a checkpoint waiting and passed, edges", p.target_edge, p.passed_edge},
      {"the path's start and end", p.path_start, p.path_end},
      {"the path and its start", p.path, p.path_start},
      {"the path and its end", p.path, p.path_end},
      {"the line to draw and the path", p.drawing_line, p.path},
  };
  for (const Pair& pair : pairs) {
    for (const ColorVision vision :
         {ColorVision::kFull, ColorVision::kProtanopia,
          ColorVision::kDeuteranopia}) {
      EXPECT_GE(
          SeenDifference(OverWhite(pair.one), OverWhite(pair.other), vision),
          kApart)
          << pair.what << ", vision " << static_cast<int>(vision);
    }
  }
}

// A scene painted at 10 pixels a unit on a white 200-pixel square whose
// middle is the floor's (0, 0).
QImage Painted(const TaskScene& scene) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintTaskScene(painter, scene, [](TaskPoint p) {
    return QPointF(100 + 10 * p.x, 100 + 10 * p.y);
  });
  return image;
}

bool Near(const QColor& seen, const QColor& wanted) {
  return SeenDifference(seen, OverWhite(wanted), ColorVision::kFull) < 10;
}

// The path's start is a round dot and its end a square: at the corner of
// the square the two marks would share, only the end is drawn.
TEST(TaskSceneTest, ThePathsEndsDifferInShape) {
  const ScenePalette& palette = TaskScenePalette();
  const std::vector<TaskPoint> path = {{-5, 0}, {-5, 5}, {5, 5}, {5, 0}};
  TaskScene scene;
  scene.path = &path;
  const QImage image = Painted(scene);
  // 6 pixels right and up of each end's middle: inside a square 7 pixels
  // from its middle to its edge, outside a circle of that radius.
  EXPECT_TRUE(Near(image.pixelColor(50, 100), palette.path_start));
  EXPECT_FALSE(Near(image.pixelColor(56, 94), palette.path_start));
  EXPECT_TRUE(Near(image.pixelColor(150, 100), palette.path_end));
  EXPECT_TRUE(Near(image.pixelColor(156, 94), palette.path_end));
}

// A checkpoint passed carries a tick on its lower right corner, drawn in
// lines, so that it shows without colour and without text.
TEST(TaskSceneTest, ACheckpointPassedCarriesATick) {
  const ScenePalette& palette = TaskScenePalette();
  Zone zone;
  zone.name = "first";
  zone.first = {-4, -4};
  zone.second = {4, 4};
  ZoneUse use{zone.name};
  use.role = ZoneRole::kCheckpoint;
  use.checkpoint = 1;
  // Pixels of the tick's colour round the zone's corner at (140, 140).
  const auto tick = [&](bool passed) {
    TaskScene scene;
    scene.numbers = false;
    scene.zones = {{&zone, use, passed}};
    const QImage image = Painted(scene);
    int count = 0;
    for (int y = 130; y < 146; ++y) {
      for (int x = 130; x < 148; ++x) {
        count += Near(image.pixelColor(x, y), palette.passed_edge);
      }
    }
    return count;
  };
  EXPECT_EQ(tick(false), 0);
  // The tick's two strokes, 3 pixels wide and about 20 long.
  EXPECT_GT(tick(true), 30);
}

}  // namespace
}  // namespace varnock
