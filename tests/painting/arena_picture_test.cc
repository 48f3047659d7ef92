#include "painting/arena_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>

#include "painting/picture_text.h"
#include "tasks/task_file.h"

namespace varnock {
namespace {

QImage Picture(const std::string& png) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(image.size(), QSize(kArenaPictureSide, kArenaPictureSide));
  return image;
}

// Pixels of the picture that are not white, and how many of them lean to
// violet (more blue than green).
std::pair<int, int> MarkedPixels(const std::string& png) {
  const QImage image = Picture(png);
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

Lesson Parse(const std::string& text) { return ParseLesson(text, "t.toml"); }

// A drawing goal's line shows on the white floor, in its own colour; a
// goal without one leaves the floor white. The car starts off the floor, so
// that its arrow stays out of the picture.
TEST(ArenaPictureTest, ShowsTheLinesToDraw) {
  const Lesson square = Parse(R"([[task]]
id = "square"
start = { x = 100, y = 100 }
[[task.goal]]
kind = "drawing"
path = [[0, 0], [0, -5], [5, -5], [5, 0], [0, 0]]
)");
  const Lesson none = Parse(R"([[task]]
id = "none"
start = { x = 100, y = 100 }
[[task.goal]]
kind = "ends"
)");
  const Task& drawing = square.tasks[0];
  const auto [marked, violet] =
      MarkedPixels(ArenaPicturePng(drawing.variants[0], {}));
  // A side of 5 units is 32 pixels; the dashes cover more than half of
  // the four sides.
  EXPECT_GT(marked, 4 * 32 / 2);
  EXPECT_EQ(violet, marked);
  const Task& plain = none.tasks[0];
  EXPECT_EQ(MarkedPixels(ArenaPicturePng(plain.variants[0], {})).first, 0);
  TaskSetting off_the_floor;
  off_the_floor.start.at = {100, 100};
  EXPECT_EQ(MarkedPixels(ArenaPicturePng(off_the_floor, {})).first, 0);
}

constexpr const char* kScene = R"([[task]]
id = "scene"
start = { x = -10, y = 10, heading = 90 }
[[task.zone]]
name = "box"
rect = [2, -12, 8, -6]
[[task.zone]]
name = "post"
circle = [-8, -8, 2]
[[task.zone]]
name = "first"
rect = [-16, -2, -12, 2]
[[task.zone]]
name = "second"
rect = [12, 8, 16, 12]
[[task.zone]]
name = "seen"
rect = [-4, 12, 4, 16]
[[task.goal]]
kind = "reach"
zone = "box"
[[task.goal]]
kind = "avoid"
zone = "post"
[[task.goal]]
kind = "checkpoints"
zones = ["first", "second"]
[[task.goal]]
kind = "drawing"
path = [[-15, -16], [15, -16]]
)";

bool White(QColor c) { return c == Qt::white; }
bool Bluish(QColor c) { return c.blue() > c.red() + 20 && !White(c); }
bool Greenish(QColor c) {
  return c.green() > c.red() + 20 && c.green() > c.blue();
}
bool Reddish(QColor c) { return c.red() > c.green() + 50; }
bool Violet(QColor c) {
  return c.blue() > c.green() + 30 && c.red() > c.green() + 30;
}
bool Brown(QColor c) { return c.red() > c.green() + 20 && c.red() < 200; }
bool Orange(QColor c) {
  return c.red() > c.green() + 20 && c.green() > c.blue() + 40;
}
bool Dark(QColor c) { return c.lightness() < 160; }

// The picture's pixel column (or row) of a point units along the floor
// from the picture's left (or top) edge, the square's side being side
// units.
int PixelAt(double units, double side) {
  return static_cast<int>(std::floor(units * kArenaPictureSide / side));
}

// Pixels of image, a picture of the floor's square shown, that look so in
// the floor's rectangle from (x0, y0) to (x1, y1), in units.
int CountIn(const QImage& image, const QRectF& shown, double x0, double y0,
            double x1, double y1, const std::function<bool(QColor)>& looks) {
  int count = 0;
  const double side = shown.width();
  for (int y = PixelAt(y0 - shown.top(), side);
       y < PixelAt(y1 - shown.top(), side); ++y) {
    for (int x = PixelAt(x0 - shown.left(), side);
         x < PixelAt(x1 - shown.left(), side); ++x) {
      count += looks(image.pixelColor(x, y));
    }
  }
  return count;
}

// Every part of the task scene shows at its place on the floor, in its
// colour: the run's ink, zones by their role, checkpoints bluish green once
// the run passed them, in a run that failed their goal too, the line to draw, a
// wall, the start and the path from its bluish green dot to its vermilion
// square. No text here: a process without a Qt Gui application cannot draw it.
TEST(ArenaPictureTest, EachPartOfTheSceneShowsWhereItLies) {
  const Lesson lesson = Parse(kScene);
  const Task& task = lesson.tasks[0];
  VariantRun run;
  run.goals.resize(task.goals.size());
  run.walls = {{{-18, 18}, {18, 18}}};
  run.path = {{0, 4}, {10, 4}, {10, 0}};
  run.floor.assign(std::size_t{kKeptFloorSide} * kKeptFloorSide * 3, 255);
  // A blot of ink round (15, -4): pixel (224, 102).
  for (int y = 100; y < 105; ++y) {
    for (int x = 222; x < 227; ++x) {
      for (int c = 0; c < 3; ++c) {
        run.floor[(static_cast<std::size_t>(y) * kKeptFloorSide + x) * 3 + c] =
            0;
      }
    }
  }
  struct Case {
    const char* what;
    int checkpoints_passed;
    double x, y;
    std::function<bool(QColor)> looks;
  };
  const Case cases[] = {
      {"the zone to reach, washed blue", 0, 5, -9, Bluish},
      {"a zone only watched, clear inside", 0, 0, 14, White},
      {"a checkpoint not passed", 0, -14, 0, Bluish},
      {"a checkpoint passed", 2, -14, 0, Greenish},
      {"the first checkpoint passed in a failed run", 1, -14, 0, Greenish},
      {"the second not passed in that run", 1, 14, 10, Bluish},
      {"the other checkpoint passed", 2, 14, 10, Greenish},
      {"the line to draw", 0, 0, -16, Violet},
      {"the wall", 0, 0, 18, Brown},
      {"the path", 0, 5, 4, Orange},
      {"the path's start", 0, 0, 4, Greenish},
      {"the path's end", 0, 10, 0, Reddish},
      {"the run's ink", 0, 15, -4, Dark},
      {"the start's arrow, pointing right", 0, -9.4, 10, Dark},
  };
  const QRectF shown = ArenaPictureFloor(task.variants[0], run);
  for (const Case& c : cases) {
    run.goals[2].reached = c.checkpoints_passed;
    run.goals[2].passed = c.checkpoints_passed == 2;
    const QImage image = Picture(ArenaPicturePng(task.variants[0], run));
    const QColor seen =
        image.pixelColor(PixelAt(c.x - shown.left(), shown.width()),
                         PixelAt(c.y - shown.top(), shown.width()));
    EXPECT_TRUE(c.looks(seen)) << c.what << ": " << seen.name().toStdString();
  }
  // The zone to keep out of is striped vermilion over a pale wash: the
  // floor's pixels 70 to 80 of the whole floor's 256.
  const QImage image = Picture(ArenaPicturePng(task.variants[0], run));
  const double from = 70 * 40.0 / 256 - 20;
  const double to = 80 * 40.0 / 256 - 20;
  EXPECT_GT(CountIn(image, shown, from, from, to, to, Reddish), 10);
}

// The picture shows the part of the floor the task and the run use, with
// a margin, at least 10 units a side, on the floor: a small zone fills
// much of it instead of a speck of the whole floor.
TEST(ArenaPictureTest, ShowsThePartOfTheFloorTheTaskUses) {
  const Lesson lesson = Parse(R"([[task]]
id = "box"
[[task.zone]]
name = "box"
rect = [2, -12, 8, -6]
[[task.goal]]
kind = "reach"
zone = "box"
)");
  const TaskSetting& setting = lesson.tasks[0].variants[0];
  VariantRun run;
  run.goals.resize(1);
  struct Case {
    const char* what;
    std::vector<TaskPoint> path;
    QRectF shown;
  };
  // 6.4 pixels of the kept floor a unit: the square's corner and side lie
  // on whole pixels.
  const Case cases[] = {
      {"the zone and the start", {}, QRectF(-3.4375, -13.4375, 15, 15)},
      {"a path to the corner",
       {{0, 0}, {-15, 15}},
       QRectF(-18.4375, -13.4375, 30, 30)},
      {"a path off the floor, to the floor's edge",
       {{0, 0}, {90, 90}},
       QRectF(-13.59375, -13.59375, 33.59375, 33.59375)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run.path = c.path;
    const QRectF shown = ArenaPictureFloor(setting, run);
    EXPECT_NEAR(shown.left(), c.shown.left(), 1e-9);
    EXPECT_NEAR(shown.top(), c.shown.top(), 1e-9);
    EXPECT_NEAR(shown.width(), c.shown.width(), 1e-9);
    EXPECT_EQ(shown.width(), shown.height());
  }
  run.path = {};
  const QImage image = Picture(ArenaPicturePng(setting, run));
  int blue = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      blue += Bluish(image.pixelColor(x, y));
  }
  // The zone is 36 of the square's 225 square units.
  EXPECT_GT(blue, image.width() * image.height() / 8);
}

// The pixels of a picture that are not near white, whatever their colour.
std::vector<bool> Shape(const QImage& image) {
  std::vector<bool> marked;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      marked.push_back(image.pixelColor(x, y).lightness() < 200);
    }
  }
  return marked;
}

// A walk and the same walk backwards differ in shape, not in colour alone:
// the chevrons along the path and the head at its end point the way the
// car went, and the start is a dot.
TEST(ArenaPictureTest, ThePathShowsItsDirectionByShape) {
  TaskSetting setting;
  setting.start.at = {100, 100};
  VariantRun run;
  run.walls = {{{-6, -6}, {6, -6}}};
  run.path = {{-5, 0}, {5, 0}};
  const std::vector<bool> forth = Shape(Picture(ArenaPicturePng(setting, run)));
  run.path = {{5, 0}, {-5, 0}};
  const std::vector<bool> back = Shape(Picture(ArenaPicturePng(setting, run)));
  int differ = 0;
  for (std::size_t i = 0; i < forth.size(); ++i) differ += forth[i] != back[i];
  EXPECT_GT(differ, 40);
}

// While pictures can carry text, each zone's name shows on a label beside
// it and each checkpoint its number; a process that cannot draw text draws
// the scene without them.
TEST(ArenaPictureTest, ZonesCarryTheirNamesAndCheckpointsTheirNumbers) {
  const Lesson lesson = Parse(kScene);
  const Task& task = lesson.tasks[0];
  VariantRun run;
  run.goals.resize(task.goals.size());
  const QRectF shown = ArenaPictureFloor(task.variants[0], run);
  const auto name_under_box = [&](const QImage& image) {
    return CountIn(image, shown, 2, -5.5, 8, -4, Dark);
  };
  // The number's strokes, darker than the checkpoint's wash.
  const auto number_in_first = [&](const QImage& image) {
    return CountIn(image, shown, -15, -1, -13, 1,
                   [](QColor c) { return Bluish(c) && c.lightness() < 170; });
  };
  const QImage plain = Picture(ArenaPicturePng(task.variants[0], run));
  EXPECT_EQ(name_under_box(plain), 0);
  EXPECT_EQ(number_in_first(plain), 0);
  const PictureText text;
  ASSERT_TRUE(PicturesCarryText());
  const QImage named = Picture(ArenaPicturePng(task.variants[0], run));
  EXPECT_GT(name_under_box(named), 5);
  EXPECT_GT(number_in_first(named), 3);
}

// A task that puts nothing on the floor shows what the run printed, from
// its first line and its first character, and says how many lines more
// there were. (A process's Qt application comes before all its image
// work: this test makes its own.)
TEST(ArenaPictureTest, APrintingTaskShowsThePrintedLines) {
  const Lesson lesson = Parse(R"([[task]]
id = "count"
[[task.goal]]
kind = "print"
lines = ["1"]
)");
  const TaskSetting& setting = lesson.tasks[0].variants[0];
  VariantRun run;
  run.goals.resize(1);
  for (int i = 1; i <= 32; ++i) {
    run.printed.push_back(std::to_string(i) + std::string(60, 'W'));
  }
  run.printed_count = 900;
  run.path = {{0, 0}, {0, -3}};
  const auto dark_rows = [](const QImage& image, int x0, int x1) {
    std::vector<bool> rows;
    for (int y = 0; y < image.height(); ++y) {
      bool dark = false;
      for (int x = x0; x < x1; ++x) {
        dark = dark || image.pixelColor(x, y).lightness() < 128;
      }
      rows.push_back(dark);
    }
    return rows;
  };
  const PictureText text;
  const QImage printed = Picture(ArenaPicturePng(setting, run));
  // The first line's front, its digit, at the top left, and a line at
  // the bottom for the lines left out.
  const std::vector<bool> front = dark_rows(printed, 0, 12);
  EXPECT_TRUE(std::find(front.begin(), front.begin() + 20, true) !=
              front.begin() + 20);
  EXPECT_TRUE(std::find(front.end() - 24, front.end(), true) != front.end());
}

}  // namespace
}  // namespace varnock
