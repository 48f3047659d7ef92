/*
 * Pins the numbers that turn a colour into a class code and a luma, and the hue, saturation and
 * level bands beneath them. The first test checks end results; the second checks the steps on both
 * sides of band limits, so a failure there shows which step moved.
 */
#include "simulation/color.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

struct ColorCase {
  Rgb color;
  int16_t code;
  int luma;
};

TEST(ColorTest, ClassesAndLumaOfKnownColours) {
  // The codes of the strong colours fit 2 + 9 * hue band + 3 * saturation band + value band: (255,
  // 80, 128) gives 2 + 0 + 3 + 2 = 7. The greys take 0 to 4.
  const ColorCase cases[] = {
      {{0, 0, 0}, 0, 0},         {{38, 38, 38}, 0, 38},
      {{39, 39, 39}, 2, 39},     {{128, 128, 128}, 3, 128},
      {{192, 192, 192}, 4, 192}, {{255, 255, 255}, 1, 255},
      {{212, 208, 200}, 1, 208}, {{255, 0, 0}, 10, 76},
      {{128, 0, 0}, 9, 38},      {{255, 128, 0}, 19, 152},
      {{255, 255, 0}, 28, 227},  {{0, 255, 0}, 37, 150},
      {{0, 128, 0}, 36, 75},     {{0, 255, 255}, 46, 178},
      {{0, 0, 255}, 55, 27},     {{255, 0, 255}, 73, 104},
      {{255, 80, 128}, 7, 137},  {{240, 240, 240}, 1, 240},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.color.r) << "," << int(c.color.g)
                                    << "," << int(c.color.b));
    EXPECT_EQ(ColorClass(c.color), c.code);
    EXPECT_EQ(Luma(c.color), c.luma);
  }
}

TEST(ColorTest, HsvAndBandEdges) {
  const Hsv red_tie = RgbToHsv(255, 255, 0);  // red and green tie
  EXPECT_EQ(red_tie.h, 60);
  // 60 * (80 - 128) / 175 is about -16.5, which wraps round to 344.
  EXPECT_EQ(RgbToHsv(255, 80, 128).h, 344);
  EXPECT_EQ(RgbToHsv(10, 10, 10).s, 0);
  // The maximum is 0 here, so saturation must not be divided by it.
  EXPECT_EQ(RgbToHsv(0, 0, 0).s, 0);
  const std::pair<int, int> hue_bands[] = {
      {0, 0},   {20, 0},  {21, 1},  {40, 1},  {41, 2},  {75, 2},
      {76, 3},  {155, 3}, {156, 4}, {190, 4}, {191, 5}, {270, 5},
      {271, 6}, {295, 6}, {296, 7}, {315, 7}, {316, 0}, {359, 0}};
  for (const auto& [hue, band] : hue_bands)
    EXPECT_EQ(HueBand(hue), band) << hue;
  const std::pair<int, int> levels[] = {{0, 0},   {51, 0},  {52, 1},
                                        {179, 1}, {180, 2}, {255, 2}};
  for (const auto& [level, band] : levels) {
    EXPECT_EQ(LevelBand(level), band) << level;
  }
}

}  // namespace
}  // namespace varnock
