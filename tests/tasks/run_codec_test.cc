/*
 * Encodes runs to bytes, decodes them again and checks that the fields come back, with doubles
 * compared by their bits. FullRun builds a run with awkward values; one test sends it and a
 * default run through EncodeVariantRun and DecodeVariantRun, the other cuts its encoding short at
 * each length. The decoder takes its view by reference and moves it past the bytes it used, so a
 * caller can read on from there.
 */
#include "tasks/run_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace varnock {
namespace {

// With == a lost minus sign would pass, as -0.0 == 0.0, and a NaN that came back right would fail,
// as a NaN equals nothing.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A run with every field set, and numbers a text form would change: a
// negative zero, a NaN, the smallest and largest doubles.
VariantRun FullRun() {
  VariantRun run;
  // The length 9 counts the NUL between the two words of four letters; without it the string would
  // end after "left".
  run.variant = std::string("left\0side", 9);
  run.goals = {
      {true, "inside zone 'box'", 0.1 + 0.2, 406, 50, 3},
      {false, "", -0.0, 0, -1},
      {false, "never measured", std::numeric_limits<double>::quiet_NaN(),
       INT64_MAX, INT32_MIN, INT32_MAX},
      {true, "x", std::numeric_limits<double>::denorm_min(), -1, 0},
  };
  run.ticks = 812;
  run.ended = true;
  run.points = 2.0 / 3;
  run.solved = false;
  run.not_run = "no VIDIZAV header: the program did not run";
  run.died = true;
  run.path = {{1e-300, -1e300}, {-0.0, 0.5}};
  run.walls = {{{0, 1}, {2, 3}}};
  run.floor = {0, 255, 7};
  run.printed = {"START", "", std::string("> 7\0 <", 6)};
  // Larger than the three texts in printed, so a decoder that took the count from the list's size
  // would be caught.
  run.printed_count = 40;
  run.trace = "tick 0: message: START\n";
  run.picture_png = std::string("\x89PNG\r\n\x1a\n\0", 9);
  return run;
}

TEST(RunCodecTest, ARunComesBackEqualEveryNumberBitForBit) {
  for (const VariantRun& run : {FullRun(), VariantRun()}) {
    // The extra text shows that the decoder stops at the end of its run: only "next" may be left
    // in rest.
    const std::string bytes = EncodeVariantRun(run) + "next";
    std::string_view rest = bytes;
    const VariantRun back = DecodeVariantRun(rest);
    EXPECT_EQ(rest, "next");
    EXPECT_EQ(back.variant, run.variant);
    // Fatal on a difference, because the loop indexes both lists by the size of one.
    ASSERT_EQ(back.goals.size(), run.goals.size());
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      EXPECT_EQ(back.goals[i].passed, run.goals[i].passed) << i;
      EXPECT_EQ(back.goals[i].measured, run.goals[i].measured) << i;
      EXPECT_TRUE(SameBits(back.goals[i].margin, run.goals[i].margin)) << i;
      EXPECT_EQ(back.goals[i].tick, run.goals[i].tick) << i;
      EXPECT_EQ(back.goals[i].program_line, run.goals[i].program_line) << i;
      EXPECT_EQ(back.goals[i].reached, run.goals[i].reached) << i;
    }
    EXPECT_EQ(back.ticks, run.ticks);
    EXPECT_EQ(back.ended, run.ended);
    EXPECT_TRUE(SameBits(back.points, run.points));
    EXPECT_EQ(back.solved, run.solved);
    EXPECT_EQ(back.not_run, run.not_run);
    EXPECT_EQ(back.died, run.died);
    ASSERT_EQ(back.path.size(), run.path.size());
    for (std::size_t i = 0; i < run.path.size(); ++i) {
      EXPECT_TRUE(SameBits(back.path[i].x, run.path[i].x)) << i;
      EXPECT_TRUE(SameBits(back.path[i].y, run.path[i].y)) << i;
    }
    ASSERT_EQ(back.walls.size(), run.walls.size());
    for (std::size_t i = 0; i < run.walls.size(); ++i) {
      EXPECT_EQ(back.walls[i].first, run.walls[i].first);
      EXPECT_EQ(back.walls[i].second, run.walls[i].second);
    }
    EXPECT_EQ(back.floor, run.floor);
    EXPECT_EQ(back.printed, run.printed);
    EXPECT_EQ(back.printed_count, run.printed_count);
    EXPECT_EQ(back.trace, run.trace);
    EXPECT_EQ(back.picture_png, run.picture_png);
  }
}

TEST(RunCodecTest, BytesThatEndEarlyAreAnErrorAtEveryLength) {
  const std::string bytes = EncodeVariantRun(FullRun());
  // Stops one byte short of the whole encoding, so each part lacks something and must throw, not
  // give back a half-filled run.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    std::string_view part(bytes.data(), length);
    EXPECT_THROW(DecodeVariantRun(part), std::runtime_error) << length;
  }
}

}  // namespace
}  // namespace varnock
