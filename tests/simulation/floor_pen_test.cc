/*
 * Checks how lines are painted on a FloorCanvas and how a FloorPen draws a car's track on one. The
 * pen keeps two canvases: strokes land on canvas() at once, while texture() catches up only at a
 * refresh, and texture_version() goes up by one with each refresh. The pen tests therefore call
 * PenDown, then Update with the car's pixel once a tick, and compare the two canvases before and
 * after a refresh.
 */
#include "simulation/floor_pen.h"

#include <gtest/gtest.h>

#include <set>

namespace varnock {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Takes as ink whatever differs from white, so it relies on a new canvas being white and cannot
// see white strokes.
std::set<std::pair<int, int>> PaintedPixels(const FloorCanvas& canvas) {
  std::set<std::pair<int, int>> painted;
  for (int y = 0; y < kFloorPixels; ++y) {
    for (int x = 0; x < kFloorPixels; ++x) {
      if (canvas.Pixel(x, y) != kWhite) painted.insert({x, y});
    }
  }
  return painted;
}

// A line of width 1 paints max(|dx|, |dy|) pixels: the start is painted and the end is not, so the
// next segment can begin there without painting it twice. From (0, 0) to (3, 1) that makes 3
// pixels, and from a point to itself none.
TEST(FloorCanvasTest, ThinLinesLeaveOutTheEndPixel) {
  struct {
    int x0, y0, x1, y1;
    std::size_t count;
  } cases[] = {{10, 10, 20, 10, 10},
               {10, 10, 10, 0, 10},
               {5, 5, 9, 9, 4},
               {0, 0, 3, 1, 3},
               {7, 7, 7, 7, 0}};
  for (const auto& c : cases) {
    FloorCanvas canvas;
    canvas.DrawLine(c.x0, c.y0, c.x1, c.y1, 1, kBlack);
    const auto painted = PaintedPixels(canvas);
    EXPECT_EQ(painted.size(), c.count) << c.x0 << "," << c.y0;
    EXPECT_EQ(painted.count({c.x1, c.y1}), 0u);
    if (c.count > 0) {
      EXPECT_EQ(painted.count({c.x0, c.y0}), 1u);
    }
  }
}

TEST(FloorCanvasTest, WideLinesHaveTheirWidthAndRoundEnds) {
  for (int width : {2, 3, 4, 7}) {
    FloorCanvas canvas;
    canvas.DrawLine(100, 100, 140, 100, width, kBlack);
    int rows = 0;
    // Column 120 lies midway, clear of both round ends, so the count is the width of the line
    // itself.
    for (int y = 80; y < 120; ++y) rows += canvas.Pixel(120, y) == kBlack;
    EXPECT_EQ(rows, width) << width;
    // The round end reaches about width/2 beyond the end point.
    EXPECT_EQ(canvas.Pixel(140 + (width - 1) / 2, 100), kBlack) << width;
    EXPECT_EQ(canvas.Pixel(140 + width, 100), kWhite) << width;
    // Corners of the end stay clear: the cap is round, not square.
    if (width >= 4) {
      EXPECT_EQ(canvas.Pixel(140 + width / 2, 100 + width / 2), kWhite);
    }
  }
}

TEST(FloorCanvasTest, PaletteHasItsNamedColours) {
  const auto& p = PenPalette();
  EXPECT_EQ(p[1], (Rgb{0, 0, 0x80}));
  EXPECT_EQ(p[4], (Rgb{0x80, 0, 0}));
  EXPECT_EQ(p[19], (Rgb{0xC0, 0x60, 0}));
  EXPECT_EQ(p[38], (Rgb{0x58, 0x30, 0xE0}));
  EXPECT_EQ(p[47], kWhite);
}

TEST(FloorPenTest, DrawsTheTrackAndRefreshesEvery39Ticks) {
  FloorPen pen;
  pen.SetPenColor(12);
  pen.PenDown({256, 256});
  const uint64_t version = pen.texture_version();
  // Tick 0 is the tick of PD itself; the car moves one pixel up the canvas
  // each tick.
  for (int tick = 0; tick <= 38; ++tick) pen.Update({256, 256 - tick});
  // Ticks 0 to 38 are 39 updates but only 38 ticks after PD, one short of a refresh: the ink is on
  // the canvas and not yet on the texture.
  EXPECT_EQ(pen.texture_version(), version);
  EXPECT_EQ(pen.texture().Pixel(256, 250), kWhite);
  EXPECT_EQ(pen.canvas().Pixel(256, 250), (Rgb{255, 0, 0}));
  pen.Update({256, 256 - 39});  // 39 ticks after PD
  EXPECT_EQ(pen.texture_version(), version + 1);
  EXPECT_EQ(pen.texture().Pixel(256, 250), (Rgb{255, 0, 0}));
  // Nothing drawn for the next 39 ticks: no refresh.
  for (int tick = 0; tick < 39; ++tick) pen.Update({256, 256 - 39});
  EXPECT_EQ(pen.texture_version(), version + 1);
  pen.Update({256, 200});
  pen.PenUp();
  // The long step and PenUp together bring one refresh, so the end of a track shows without
  // waiting for 39 more ticks.
  EXPECT_EQ(pen.texture_version(), version + 2);
  EXPECT_EQ(pen.texture().Pixel(256, 201), (Rgb{255, 0, 0}));
  // Width 1 also paints the end pixel.
  EXPECT_EQ(pen.texture().Pixel(256, 200), (Rgb{255, 0, 0}));
}

TEST(FloorPenTest, WidthZeroDrawsThinWithoutTheEndPixel) {
  FloorPen pen;
  pen.SetPenWidth(0);
  pen.PenDown({10, 10});
  pen.Update({20, 10});
  EXPECT_EQ(pen.canvas().Pixel(19, 10), kBlack);
  EXPECT_EQ(pen.canvas().Pixel(20, 10), kWhite);
  pen.SetPenWidth(-1);
  // A negative width clamps to 0, the thin line, and not to the width of 1 that a run starts with.
  EXPECT_EQ(pen.pen_width(), 0);
}

TEST(FloorPenTest, SecondPenDownRestartsTheLine) {
  FloorPen pen;
  pen.PenDown({10, 10});
  pen.Update({20, 10});
  pen.PenDown({30, 30});
  pen.Update({30, 30});
  // (25, 20) is the middle of a line from (20, 10) to (30, 30), which would be drawn if the second
  // PenDown kept the old position.
  EXPECT_EQ(pen.canvas().Pixel(25, 20), kWhite);
  EXPECT_EQ(pen.pending_strokes(), 0);
}

TEST(FloorPenTest, FillAndColourClampAndRunReset) {
  FloorPen pen;
  EXPECT_EQ(pen.pen_color_index(), 0);
  pen.SetPenColor(50);
  EXPECT_EQ(pen.pen_color(), kWhite);
  // Colour numbers clamp to the ends of the palette, 0 and 47, so 50 gives white and -1 gives
  // black.
  EXPECT_EQ(pen.pen_color_index(), 47);
  pen.SetPenColor(-1);
  EXPECT_EQ(pen.pen_color(), kBlack);
  EXPECT_EQ(pen.pen_color_index(), 0);
  pen.SetPenWidth(5);
  const uint64_t version = pen.texture_version();
  pen.FillFloor(12);
  EXPECT_EQ(pen.texture_version(), version + 1);
  EXPECT_EQ(pen.texture().Pixel(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(pen.texture().Pixel(511, 511), (Rgb{255, 0, 0}));
  // A fill reaches the texture at once and leaves the pen's own colour alone.
  EXPECT_EQ(pen.pen_color(), kBlack);
  pen.FillFloor(99);
  EXPECT_EQ(pen.texture().Pixel(3, 3), kWhite);
  pen.PenDown({1, 1});
  pen.ResetForRun();
  EXPECT_FALSE(pen.pen_is_down());
  EXPECT_EQ(pen.pen_width(), 1);
}

TEST(FloorPenTest, ClearFloorGoesBackToThePictureOrWhite) {
  FloorPen pen;
  pen.PenDown({10, 10});
  pen.Update({40, 10});
  pen.FillFloor(12);
  pen.ClearFloor();
  EXPECT_EQ(pen.texture().Pixel(0, 0), kWhite);
  EXPECT_TRUE(PaintedPixels(pen.canvas()).empty());
  // Clearing removes ink and fill but does not lift the pen.
  EXPECT_TRUE(pen.pen_is_down());

  FloorCanvas picture;
  picture.SetPixel(5, 6, kBlack);
  pen.ReplaceCanvas(picture);
  // The pen was still down when the picture came, so this move may leave ink; after ClearFloor
  // only the picture's one pixel may remain.
  pen.Update({40, 40});
  const uint64_t version = pen.texture_version();
  pen.ClearFloor();
  EXPECT_EQ(pen.texture_version(), version + 1);
  EXPECT_EQ(PaintedPixels(pen.texture()),
            (std::set<std::pair<int, int>>{{5, 6}}));
}

}  // namespace
}  // namespace varnock
