// Each goal kind's watcher, fed tick by tick with what a run would show,
// without a simulator: the verdict, its words, its margin and the moment
// that decided it.
#include "tasks/goal_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tasks/task_file.h"

namespace varnock {
namespace {

// Two square zones: "box" from (0, 0) to (2, 2), "far" from (10, 10) to
// (12, 12).
constexpr const char* kZones = R"(
[[task.zone]]
name = "box"
rect = [0, 0, 2, 2]
[[task.zone]]
name = "far"
rect = [10, 10, 12, 12]
)";

// What one tick shows of the run.
struct Tick {
  // Outside both zones, since "box" ends at 2 and "far" begins at 10. A helper that sets no place
  // therefore gives a tick outside.
  TaskPoint car{5, 5};
  int heading = 0;
  bool running = true;
  bool at_rest = false;
  // Each touch says whether a bumper made it and which wall was hit, as an index into the wall
  // names in Judge.
  std::vector<WallTouch> touches;
  std::vector<SoundEvent> sounds;
  /// A line printed during the tick; "" for none.
  std::string printed;
  // Goes to the first of the view's variables, the one a goal calls "A".
  int16_t a = 0;
  std::array<bool, 3> leds{};
  bool dark = false;
};

Tick At(double x, double y) {
  Tick tick;
  tick.car = {x, y};
  return tick;
}
Tick In() { return At(1, 1); }
Tick Out() { return At(5, 5); }
// The program is over and the car stands still, at the default place outside the zones.
Tick Ended() {
  Tick tick;
  tick.running = false;
  tick.at_rest = true;
  return tick;
}
Tick Heading(int degrees) {
  Tick tick;
  tick.heading = degrees;
  return tick;
}
Tick Touch(bool bumper, int wall) {
  Tick tick;
  tick.touches = {{bumper, wall}};
  return tick;
}
// The tick given supplies the place, so Sound(kind, number, In()) is heard inside "box"; without
// one the sound is heard outside.
Tick Sound(SoundEventKind kind, int number, Tick tick = Out()) {
  tick.sounds = {{kind, number}};
  return tick;
}
// The line is passed on as the message pane has it: a printed value is wrapped, as in "> 7 <",
// while START and END stand bare.
Tick Printed(std::string line) {
  Tick tick;
  tick.printed = std::move(line);
  return tick;
}
Tick VariableA(int16_t value) {
  Tick tick;
  tick.a = value;
  return tick;
}
Tick Leds(bool led0, bool led1, bool led2) {
  Tick tick;
  tick.leds = {led0, led1, led2};
  return tick;
}
Tick Dark() {
  Tick tick;
  tick.dark = true;
  return tick;
}

// count ticks of the same view each, in turn.
using Ticks = std::vector<std::pair<int, Tick>>;

// The program line running at a tick, so that a verdict's line names its
// tick.
int LineAt(int64_t tick) { return 100 + static_cast<int>(tick); }

// Both come from the same watcher after the same ticks, so a test can compare the verdict with the
// checklist.
struct Judged {
  GoalResult result;
  GoalStatus status;  // after the last tick
};

// The floor as the run left it: white, with ink where ink asks.
using Ink = std::function<bool(int x, int y)>;

// Runs one goal from its TOML text to its verdict: parses it behind the two zones, makes its
// watcher, feeds it each tick in turn, then asks for the status and the verdict on the finished
// floor. Only the first goal in the text is watched. Without ink the floor ends as it started.
Judged Judge(const std::string& goal, const Ticks& ticks,
             const Ink& ink = nullptr) {
  // The arena's wall file is never read: the walls are named below.
  const Lesson lesson =
      ParseLesson("[[task]]\nid = \"t\"\nwalls = \"arena.wls\"\n" +
                      std::string(kZones) + goal + "\n",
                  "t.toml");
  // Refers into lesson, which therefore stays a named object until the verdict is out.
  const Task& task = lesson.tasks[0];
  // Touch(…, 0) hits "north" and Touch(…, 1) hits "south".
  const std::vector<std::string> walls = {"north", "south"};
  const WatchContext context{task.variants[0], 6000, walls};
  const std::unique_ptr<GoalWatcher> watcher =
      MakeGoalWatcher(task.goals[0], context);
  // Grows over the whole run and is never cleared, so the watcher sees all lines printed so far.
  // The view holds only a pointer to it, set once before the first tick.
  std::vector<std::string> printed;
  TickView view;
  view.printed = &printed;
  for (const auto& [count, tick] : ticks) {
    // The same tick is shown count times, with its touches, sounds and printed line repeated each
    // time. Five ticks of Touch are thus a car pressed on the wall, and a printing tick with count
    // 2 would print twice.
    for (int i = 0; i < count; ++i) {
      ++view.tick;
      view.program_line = LineAt(view.tick);
      view.car = tick.car;
      view.heading = tick.heading;
      view.running = tick.running;
      view.at_rest = tick.at_rest;
      view.touches = tick.touches;
      view.sounds = tick.sounds;
      // An empty string adds nothing, so a silent tick does not look like an empty line printed.
      if (!tick.printed.empty()) printed.push_back(tick.printed);
      view.variables[0] = tick.a;
      view.leds = tick.leds;
      view.middle_dark = tick.dark;
      watcher->Observe(view);
    }
  }
  // Three bytes for each of 512 by 512 pixels, all 255 for white. Starting the product with a
  // std::size_t keeps it in that type.
  const std::vector<uint8_t> start(std::size_t{512} * 512 * 3, 255);
  std::vector<uint8_t> end = start;
  // The test of ink comes first because calling an empty std::function throws; with no ink the
  // loop is skipped.
  for (int y = 0; ink && y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      // Clearing one of a pixel's three bytes is enough to make it differ from the start. Rows
      // follow one another from y = 0, so pixel (256, 256) begins at byte (256 * 512 + 256) * 3 =
      // 393984.
      if (ink(x, y)) end[(static_cast<std::size_t>(y) * 512 + x) * 3] = 0;
    }
  }
  const FloorBytes bytes{&start, &end};
  // Asked before Finish, so it is the status as the last tick left it, not one taken after the
  // verdict. Both calls get that last view and the same floor.
  GoalStatus status = watcher->Status(view, bytes);
  return {watcher->Finish(view, bytes), std::move(status)};
}

// One run and the verdict it must get. The counts in ticks add up to the run's length, which is
// also the deciding tick where a goal is judged at the end.
struct VerdictCase {
  const char* name;
  std::string goal;
  Ticks ticks;
  bool passed;
  // A piece of the verdict's words, not the whole: a row quotes just the part it is about.
  const char* measured;
  /// The tick that decided it.
  int64_t tick;
  /// The margin, where it is a number the goal promises.
  std::optional<double> margin;
};

// Distances come from the zones' corners. In() is 1 unit inside "box", hence the margin 1. A car
// ending at (5, 5) is 3 units off both ways, so 4.2 from its corner, while (3, 1) was 1 unit away
// at tick 2, which decides that miss. For "far", (5, 5) is 5 units off both ways, or 7.1. In the
// avoid row that passes, the closest approach at tick 2 gives the margin, but the end, tick 3,
// decides.
TEST(GoalWatchTest, EachKindJudgesWhatItSawTickByTick) {
  // The bumper on "north". In the row that counts touches it is pressed at ticks 1 to 5, at 25
  // after 19 free ticks, and at 47 after 21 more. The first gap is too short to part two touches
  // and the second is long enough, so there are 2, decided at 47, with margin 1 - 2 = -1.
  const Tick touch_north = Touch(true, 0);
  // Other margins are what is left of the allowance: heading 357 is 8 degrees from 5 across north,
  // leaving 10 - 8 = 2, and A = 3 against 6 gives -3. Three dark ticks of four are exactly 75%, so
  // 0 still passes. Reach with a hold of 3 is inside at ticks 1 and 2, out at 3, then inside from
  // 4 to 6: leaving restarts the count, so 6 decides. In the LED row -1 accepts either state,
  // which leaves only the place wrong.
  const VerdictCase cases[] = {
      {"reach: inside at the end",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {{3, Out()}, {2, In()}},
       true,
       "inside zone 'box' (1 unit from its edge)",
       5,
       1},
      {"reach stopped: inside but still moving fails below a near pass",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nstopped = true",
       {{2, In()}},
       false,
       "but the car had not stopped",
       2,
       -1},
      {"reach ever: held for hold ticks after leaving once",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nwhen = "
       "\"ever\"\nhold = 3",
       {{2, In()}, {1, Out()}, {3, In()}, {2, Out()}},
       true,
       "inside zone 'box'",
       6,
       1},
      {"reach ever: never held long enough; the best moment is named",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nwhen = "
       "\"ever\"\nhold = 3",
       {{1, At(0.5, 1)}, {1, In()}, {1, Out()}, {2, In()}, {1, Out()}},
       false,
       "for fewer than 3 ticks in a row",
       2,
       0},
      {"avoid: the zone's very edge counts as inside",
       "[[task.goal]]\nkind = \"avoid\"\nzone = \"box\"",
       {{2, At(-3, 1)}, {1, At(0, 1)}, {2, At(-3, 1)}},
       false,
       "entered zone 'box'",
       3,
       -1},
      {"avoid: kept away, the closest approach is the margin",
       "[[task.goal]]\nkind = \"avoid\"\nzone = \"box\"",
       {{1, At(-3, 1)}, {1, At(-2, 1)}, {1, At(-4, 1)}},
       true,
       "kept 2 units from zone 'box'",
       3,
       2},
      {"heading: across north",
       "[[task.goal]]\nkind = \"heading\"\nheading = 5\ntolerance = 10",
       {{2, Heading(357)}},
       true,
       "heading 8 degrees off 5 (at most 10)",
       2,
       2},
      // Decided when the car came closest to the checkpoint it missed.
      {"checkpoints: out of order counts only the first in order",
       "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"box\", \"far\"]",
       {{1, At(11, 11)}, {1, In()}, {2, Out()}},
       false,
       "1 of 2 checkpoints in order, next 'far', 7.1 units from it at the "
       "closest",
       3,
       -1},
      {"checkpoints: all in order, decided when the last was reached",
       "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"box\", \"far\"]",
       {{1, In()}, {1, At(11, 11)}, {2, Out()}},
       true,
       "2 of 2 checkpoints in order",
       2,
       1},
      {"walls: pressed on a wall is one touch; back after the gap, two",
       "[[task.goal]]\nkind = \"walls\"\nmax_touches = 1",
       {{5, touch_north},
        {19, Out()},
        {1, touch_north},
        {21, Out()},
        {1, touch_north}},
       false,
       "2 touches (at most 1)",
       47,
       -1},
      {"walls: the chassis does not count for the bumpers",
       "[[task.goal]]\nkind = \"walls\"\nby = \"bumpers\"",
       {{3, Touch(false, 0)}},
       true,
       "0 touches (at most 0)",
       3,
       0},
      {"ground: exactly the share asked for passes with no margin",
       "[[task.goal]]\nkind = \"ground\"\ndark = true\npercent = 75",
       {{3, Dark()}, {1, Out()}},
       true,
       "75% of ticks on dark (at least 75%)",
       4,
       0},
      {"print: a PRINT line's value",
       "[[task.goal]]\nkind = \"print\"\nline = \"7\"",
       {{2, Out()}, {1, Printed("> 7 <")}, {2, Out()}},
       true,
       "printed the line '7'",
       3,
       1},
      {"print: the lines printed are shown from the first, and how many",
       "[[task.goal]]\nkind = \"print\"\nline = \"0\"",
       {{1, Printed("> 1 <")},
        {1, Printed("> 2 <")},
        {1, Printed("> 3 <")},
        {1, Printed("> 4 <")},
        {1, Printed("> 5 <")},
        {1, Printed("> 6 <")},
        {1, Printed("> 7 <")},
        {1, Printed("> 8 <")},
        {1, Printed("> 9 <")}},
       false,
       "never printed the line '0'; printed 1, 2, 3, 4, 5, 6, 7, 8, ... (9 "
       "lines)",
       9,
       0},
      {"variable: the margin is how far it is from the value",
       "[[task.goal]]\nkind = \"variable\"\nvariable = \"A\"\nvalue = 6",
       {{2, VariableA(3)}},
       false,
       "A = 3 (wanted 6)",
       2,
       -3},
      {"sound: heard outside the zone, then inside",
       "[[task.goal]]\nkind = \"sound\"\nsound = \"voice\"\nvoice = "
       "7\nzone = \"box\"",
       {{1, Sound(SoundEventKind::kVoice, 7)},
        {1, Sound(SoundEventKind::kVoice, 6, In())},
        {1, Sound(SoundEventKind::kVoice, 7, In())},
        {1, Out()}},
       true,
       "heard VOICEX 7 in zone 'box'",
       3,
       1},
      // Decided by the sound heard outside: its line is the one to move.
      {"sound: heard only outside the zone",
       "[[task.goal]]\nkind = \"sound\"\nzone = \"box\"",
       {{1, Sound(SoundEventKind::kPlay, 0)}, {1, In()}},
       false,
       "heard PLAY only outside zone 'box'",
       1,
       0},
      // Decided by the first tick the LEDs were as they ended.
      {"LEDs: right, but outside the zone",
       "[[task.goal]]\nkind = \"led\"\nleds = [1, -1, 0]\nzone = \"box\"",
       {{2, Leds(true, true, false)}},
       false,
       "LEDs 110 outside zone 'box'",
       1,
       -1},
      {"ends: judged at the tick the program ended, not when the car "
       "settled",
       "[[task.goal]]\nkind = \"ends\"\nwithin = 3",
       {{2, Out()}, {1, Ended()}, {40, Ended()}},
       true,
       "ended after 3 ticks (at most 3)",
       3,
       1},
      {"ends: still running at the limit",
       "[[task.goal]]\nkind = \"ends\"",
       {{4, Out()}},
       false,
       "still running after 4 ticks",
       4,
       0},
      // A goal missed at the end names the moment it came closest, which
      // is the line to change.
      {"reach: missed at the end, decided where it came closest",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {{1, Out()}, {2, At(3, 1)}, {2, Out()}},
       false,
       "4.2 units from zone 'box', ahead of the car, 1 unit at its closest",
       2,
       std::nullopt},
      {"reach ever: the most ticks held in a row are told",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nwhen = "
       "\"ever\"\nhold = 3",
       {{1, Out()}, {2, In()}, {1, Out()}},
       false,
       "for fewer than 3 ticks in a row: 2 at most",
       2,
       0},
      {"heading: one degree",
       "[[task.goal]]\nkind = \"heading\"\nheading = 5\ntolerance = 0",
       {{2, Heading(4)}},
       false,
       "heading 1 degree off 5 (at most 0)",
       1,
       -1},
      {"print: the message pane's START line",
       "[[task.goal]]\nkind = \"print\"\nline = \"START\"",
       {{1, Printed("START")}, {1, Printed("> 1 <")}},
       true,
       "printed the line 'START'",
       1,
       1},
      {"print lines: in order, nothing more or less",
       "[[task.goal]]\nkind = \"print\"\nlines = [\"1\", \"2\"]",
       {{1, Printed("START")},
        {1, Printed("> 1 <")},
        {1, Printed("> 2 <")},
        {1, Printed("END")}},
       true,
       "printed 1, 2",
       3,
       1},
      {"print lines: off by one, decided by the first line printed wrong",
       "[[task.goal]]\nkind = \"print\"\nlines = [\"1\", \"2\"]",
       {{1, Printed("> 0 <")}, {1, Printed("> 1 <")}, {1, Printed("> 2 <")}},
       false,
       "printed 0, 1, 2 instead of 1, 2",
       1,
       0},
      {"print lines: one too many, decided by the extra line",
       "[[task.goal]]\nkind = \"print\"\nlines = [\"1\"]",
       {{1, Printed("> 1 <")}, {1, Printed("> 1 <")}, {1, Out()}},
       false,
       "printed 1, 1 instead of 1",
       2,
       0},
      {"print lines: too few, decided at the end",
       "[[task.goal]]\nkind = \"print\"\nlines = [\"1\", \"2\", \"3\"]",
       {{1, Printed("> 1 <")}, {1, Printed("> 2 <")}, {2, Out()}},
       false,
       "printed 1, 2 instead of 1, 2, 3",
       4,
       0},
      {"print lines: none asked, none printed",
       "[[task.goal]]\nkind = \"print\"\nlines = []",
       {{1, Printed("START")}, {1, Printed("END")}},
       true,
       "printed nothing",
       2,
       1},
      {"print never: printed, decided where it was",
       "[[task.goal]]\nkind = \"print\"\nline = \"6\"\nnever = true",
       {{1, Printed("> 5 <")}, {1, Printed("> 6 <")}, {1, Out()}},
       false,
       "printed the line '6'",
       2,
       0},
      {"print never: not printed",
       "[[task.goal]]\nkind = \"print\"\nline = \"6\"\nnever = true",
       {{1, Printed("> 5 <")}, {2, Out()}},
       true,
       "never printed the line '6'",
       3,
       1},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the first variant, the one holding the zones, though the text declares no variant.
    const GoalResult result = Judge(c.goal, c.ticks).result;
    EXPECT_EQ(result.passed, c.passed) << result.measured;
    // Searches for the piece, and prints the full words when it is not there.
    EXPECT_NE(result.measured.find(c.measured), std::string::npos)
        << result.measured;
    EXPECT_EQ(result.tick, c.tick);
    EXPECT_EQ(result.program_line, LineAt(c.tick));
    // A row without a margin leaves it unchecked, as the reach that was missed at the end does.
    if (c.margin) {
      EXPECT_DOUBLE_EQ(result.margin, *c.margin);
    }
  }
}

// The verdict of checkpoints counts those passed in order, failed or not,
// so that pictures of the run mark them as the checklist counted them.
TEST(GoalWatchTest, ACheckpointsVerdictCountsThePassedOnes) {
  const std::string goal =
      "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"box\", \"far\"]";
  // Only "box" was reached, so the goal fails, yet the count is still 1 and not 0.
  EXPECT_EQ(Judge(goal, {{1, In()}, {2, Out()}}).result.reached, 1);
  EXPECT_EQ(Judge(goal, {{1, In()}, {1, At(11, 11)}}).result.reached, 2);
  EXPECT_EQ(Judge(goal, {{2, Out()}}).result.reached, 0);
}

// A zone missed is said to lie ahead, behind or to a side of the car as it
// stood, by quarters round its heading: here the box is up the arena.
TEST(GoalWatchTest, AZoneMissedIsSaidToLieWhereItLiesFromTheCar) {
  // Up is heading 0 and headings grow clockwise: a car facing 90 has the box on its left, one
  // facing 270 on its right. The rows at 40 and 140 lie 5 degrees inside the limits of the
  // quarters at 45 and 135.
  struct Case {
    int heading;
    const char* way;
  } cases[] = {{0, "ahead of the car"},     {40, "ahead of the car"},
               {180, "behind the car"},     {90, "to the car's left"},
               {270, "to the car's right"}, {300, "to the car's right"},
               {140, "behind the car"}};
  for (const Case& c : cases) {
    Tick below = Heading(c.heading);
    // Straight below the box: its nearest point is (1, 2), so the distance is 3 units whatever the
    // heading. Only the heading changes between rows.
    below.car = {1, 5};
    const GoalResult result =
        Judge("[[task.goal]]\nkind = \"reach\"\nzone = \"box\"", {{1, below}})
            .result;
    // The whole text is compared here, so nothing may follow the direction.
    EXPECT_EQ(result.measured, "3 units from zone 'box', " + std::string(c.way))
        << c.heading;
  }
}

// A floor pixel is 1/12.8 of a unit, the floor's centre pixel 256: ink
// from pixel 256 to 281 along row 256 covers the first 2 units of a line
// from (0, 0) to (4, 0), and with a tolerance of 0.3 a little more.
TEST(GoalWatchTest, ADrawingGoalMeasuresTheInkOnAndOffItsLine) {
  // These 26 pixels are about 2 units long. With the tolerance they cover 56.3% of the 4 units, or
  // some 2.25, which stays under the 60% asked for.
  const Ink half = [](int x, int y) {
    return y == 256 && x >= 256 && x <= 281;
  };
  // The blot adds 10 by 10 pixels far from the line: 100 of 126 inked pixels lie off it, or 79.4%.
  // With the tolerance of 1000 the same ink is all near enough, and the goal passes.
  const Ink half_and_a_blot = [&half](int x, int y) {
    return half(x, y) || (x >= 100 && x < 110 && y >= 100 && y < 110);
  };
  struct Case {
    const char* name;
    const char* tolerance;
    // Empty in the last row. A floor without ink has 0% of it off the line, so that goal fails by
    // its coverage alone.
    Ink ink;
    bool passed;
    const char* measured;
  } cases[] = {
      {"half the line", "0.3", half, false,
       "ink covers 56.3% of the line (at least 60%), 0% of the ink lies off"},
      {"a blot far off the line", "0.3", half_and_a_blot, false,
       "ink covers 56.3% of the line (at least 60%), 79.4% of the ink lies "
       "off it (at most 10%)"},
      {"a tolerance wider than the floor", "1000", half_and_a_blot, true,
       "ink covers 100% of the line (at least 60%), 0% of the ink lies off"},
      {"no ink", "0.3", nullptr, false,
       "ink covers 0% of the line (at least 60%), 0% of the ink lies off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is text because it completes the TOML, where it has to be the last value. One
    // ended tick is enough, since the ink is given as the finished floor.
    const Judged judged =
        Judge(std::string("[[task.goal]]\nkind = \"drawing\"\npath = [[0, "
                          "0], [4, 0]]\ncoverage = 60\ntolerance = ") +
                  c.tolerance,
              {{1, Ended()}}, c.ink);
    EXPECT_EQ(judged.result.passed, c.passed) << judged.result.measured;
    EXPECT_NE(judged.result.measured.find(c.measured), std::string::npos)
        << judged.result.measured;
    // Cuts the number out of the verdict: "ink covers " has 11 characters and the first percent
    // sign ends the coverage, so "ink covers 56.3% of" gives "56.3". The counter must then show
    // the same figure, rounded the same way.
    const std::string cover = judged.result.measured.substr(
        11, judged.result.measured.find('%') - 11);
    EXPECT_EQ(judged.status.counter, "ink on the line " + cover + "%");
  }
}

// Like VerdictCase, but for the status while the run goes on; counter is again only a piece of the
// text.
struct StatusCase {
  const char* name;
  std::string goal;
  Ticks ticks;
  GoalState state;
  const char* counter;
};

// No row feeds an ended tick, so each status is that of a program still running. Being inside
// "box" is enough for a plain reach to be met, but with stopped it stays pending as long as the
// car is not at rest. Entering an avoided zone at tick 1 stays broken through three ticks outside.
// A hundred ticks make a second, so 150 of 300 read as 1.5 s of 3 s.
TEST(GoalWatchTest, TheChecklistSaysWhereEachGoalStands) {
  const StatusCase cases[] = {
      {"reach at the end: met while inside, before the end",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {{2, In()}},
       GoalState::kMet,
       "inside zone 'box'"},
      {"reach stopped: not met while the car moves",
       "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nstopped = true",
       {{2, In()}},
       GoalState::kPending,
       "inside zone 'box'"},
      {"avoid: broken for good once entered",
       "[[task.goal]]\nkind = \"avoid\"\nzone = \"box\"",
       {{1, In()}, {3, Out()}},
       GoalState::kBroken,
       "entered zone 'box'"},
      {"checkpoints: counted so far",
       "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"box\", \"far\"]",
       {{1, In()}},
       GoalState::kPending,
       "checkpoints 1 of 2"},
      {"walls: broken past the most touches",
       "[[task.goal]]\nkind = \"walls\"",
       {{1, Touch(false, 1)}},
       GoalState::kBroken,
       "1 touch (at most 0)"},
      {"ends: the time against the limit",
       "[[task.goal]]\nkind = \"ends\"\nwithin = 300",
       {{150, Out()}},
       GoalState::kPending,
       "1.5 s of 3 s"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Judge has also finished the watcher by now, but the status was taken before that, so the
    // verdict does not colour it.
    const GoalStatus status = Judge(c.goal, c.ticks).status;
    EXPECT_EQ(status.state, c.state) << status.counter;
    EXPECT_NE(status.counter.find(c.counter), std::string::npos)
        << status.counter;
  }
}

}  // namespace
}  // namespace varnock
