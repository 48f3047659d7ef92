/*
 * Runs small programs in a whole Simulator and checks what each tick does to the car, floor,
 * sensors, motors, LEDs, walls and log. A test hands statements to the fixture's Run, which only
 * starts the program; the work happens in Tick, which starts at most one statement and moves the
 * physics on. What happened is then read from events(), which holds the latest tick alone, so
 * tests that follow a run must look at it after every Tick. Messages reach the tests both through
 * the sink given to the simulator and as lines of the tick's log.
 */
#include "simulation/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"

namespace varnock {
namespace {

// Keeps the messages in order so that tests can compare them. Each line is copied, since a
// string_view does not own its text.
class Messages : public MessageSink {
 public:
  void ClearMessages() override { lines.clear(); }
  void AddMessage(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// Log lines as "msg: ..." and "op: ...", to compare with a table.
std::vector<std::string> Lines(std::span<const TickLogLine> log) {
  std::vector<std::string> lines;
  for (const TickLogLine& line : log) {
    lines.push_back(
        (line.kind == TickLogLine::Kind::kMessage ? "msg: " : "op: ") +
        line.text);
  }
  return lines;
}

// Gives each test a new simulator with a silent sound port. The sink and the port are declared
// before the simulator because it is constructed with them, and members are destroyed in reverse
// order, so both outlive it.
class SimulatorTest : public testing::Test {
 protected:
  bool Run(const std::vector<std::string>& statements) {
    std::vector<std::string> lines = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < statements.size(); ++i) {
      lines.push_back(std::to_string(i + 1) + " REM \"" + statements[i] + "\"");
    }
    return sim_.interpreter().Run(lines);
  }
  // Takes a capital letter from A to Z; any other would index outside the variables.
  int16_t Var(char letter) const {
    return sim_.interpreter().variables()[letter - 'A'];
  }
  void RunToEnd() {
    // The limit makes a program that never ends fail the test instead of hanging it.
    for (int i = 0; i < 100000 && sim_.interpreter().running(); ++i) {
      sim_.Tick();
    }
    ASSERT_FALSE(sim_.interpreter().running());
  }

  Messages messages_;
  SilentSoundPort sound_;
  Simulator sim_{messages_, sound_};
};

TEST_F(SimulatorTest, StatementsReadTheSensorsOfThePreviousTick) {
  sim_.Tick();  // the floor is white
  ASSERT_TRUE(Run({"A = COLOR4", "SETBG 12", "B = COLOR4", "C = JKX"}));
  RunToEnd();
  EXPECT_EQ(Var('A'), 1);
  // SETBG ran one tick earlier, so its red floor has been sensed by now. Had A been read without
  // the Tick before Run, no tick would have sensed the white floor for it.
  EXPECT_EQ(Var('B'), 10);
  EXPECT_EQ(Var('C'), 7 + 8 + 16 + 32);  // red is dark
}

TEST_F(SimulatorTest, PausedOrMinimisedTicksChangeNothing) {
  ASSERT_TRUE(Run({"PD", "FD 100"}));
  for (int i = 0; i < 20; ++i) sim_.Tick();
  // The first pass pauses the interpreter; the second resumes it but minimises the simulator, so
  // each way of standing still is tested alone.
  for (const bool pause : {true, false}) {
    if (pause) {
      sim_.interpreter().Pause();
    } else {
      sim_.interpreter().Resume();
      sim_.set_minimized(true);
    }
    const Vec3 before = sim_.world().BodyPose(CarPart::kCarBody).position;
    const int counter = sim_.interpreter().run_state().WaitCounter;
    const int64_t ticks = sim_.ticks();
    const auto canvas = sim_.floor().canvas().bytes();
    const std::size_t logged = sim_.events().log.size();
    for (int i = 0; i < 50; ++i) sim_.Tick();
    // A tick that stands still also leaves the record of the last real tick in place, rather than
    // replacing it with an empty one.
    EXPECT_EQ(sim_.events().tick, ticks);
    EXPECT_EQ(sim_.events().log.size(), logged);
    EXPECT_EQ(sim_.world().BodyPose(CarPart::kCarBody).position, before);
    EXPECT_EQ(sim_.interpreter().run_state().WaitCounter, counter);
    EXPECT_EQ(sim_.ticks(), ticks);
    EXPECT_EQ(sim_.floor().canvas().bytes(), canvas);
  }
  sim_.set_minimized(false);
  sim_.Tick();
  // FD started in tick 2 and counted down in ticks 3 to 21.
  EXPECT_EQ(sim_.interpreter().run_state().WaitCounter, 100 - 19);
}

TEST_F(SimulatorTest, PenDownAndForwardDrawsAVerticalLineUpwards) {
  ASSERT_TRUE(Run({"PD", "FD 100", "PRINT 1"}));
  const Rgb black{0, 0, 0};
  for (int i = 0; i < 39; ++i) sim_.Tick();
  // PD runs in tick 1, so after 39 ticks only 38 have passed since: the ink is on the canvas but
  // the texture has not been refreshed.
  EXPECT_EQ(sim_.floor().canvas().Pixel(256, 250), black);
  EXPECT_EQ(sim_.floor().texture().Pixel(256, 250), (Rgb{255, 255, 255}));
  sim_.Tick();  // 39 ticks after PD
  EXPECT_EQ(sim_.floor().texture().Pixel(256, 250), black);
  RunToEnd();
  // About 2.5 units, 32 pixels, upwards from the centre; all shown after the
  // run has stopped.
  const FloorCanvas& t = sim_.floor().texture();
  EXPECT_EQ(t.Pixel(256, 256), black);
  EXPECT_EQ(t.Pixel(256, 230), black);
  // Six pixels below the start: the car drives up the canvas, so nothing may be drawn there.
  EXPECT_EQ(t.Pixel(256, 262), (Rgb{255, 255, 255}));
  EXPECT_EQ(t.Pixel(258, 240), (Rgb{255, 255, 255}));
  EXPECT_FALSE(sim_.floor().pen_is_down());
}

TEST_F(SimulatorTest, TheDrawSquareExampleClosesItsSquare) {
  std::ifstream file(VARNOCK_EXAMPLES_DIR "/draw_square.txt");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  ASSERT_TRUE(sim_.interpreter().Run(SplitProgramText(text)));
  RunToEnd();
  // The track ends where the pen went down, at the centre of the floor.
  const FloorPixel end = sim_.CarFloorPixel();
  EXPECT_LE(std::abs(end.x - 256), 1);
  EXPECT_LE(std::abs(end.y - 256), 1);
  // Its red pixels span a square of four sides of FD 200 each.
  const FloorCanvas& floor = sim_.floor().texture();
  // The bounds start inside out, so the first red pixel sets all four. With no red pixel the width
  // comes out negative and the check below fails.
  int left = kFloorPixels, right = -1, top = kFloorPixels, bottom = -1;
  for (int y = 0; y < kFloorPixels; ++y) {
    for (int x = 0; x < kFloorPixels; ++x) {
      if (floor.Pixel(x, y) != Rgb{255, 0, 0}) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_NEAR(right - left, 70, 5);
  EXPECT_NEAR(bottom - top, right - left, 3);
  // A heading a little left of zero can read 360, which the remainder makes equal to 0.
  EXPECT_EQ(sim_.Sensors().Heading % 360, 0);
}

TEST_F(SimulatorTest, SetXyWithThePenDownDrawsOneSegmentInTheSameTick) {
  ASSERT_TRUE(Run({"PD", "SETXY 100, 0", "END"}));
  sim_.Tick();
  sim_.Tick();
  const FloorCanvas& c = sim_.floor().canvas();
  // PD takes the first tick and SETXY the second. The segment runs 100 pixels right from (256,
  // 256), so x = 300 lies well inside it and must be inked without a third tick.
  EXPECT_EQ(c.Pixel(300, 256), (Rgb{0, 0, 0}));
  // The pen has followed the jump, so the next stroke starts at the car and not at the centre.
  EXPECT_EQ(sim_.floor().pen_position(), sim_.CarFloorPixel());
}

// A LED is lit when its bit is 0, the lowest bit being the first LED. LED 6 is binary 110, which
// lights the first alone; LED 8 is binary 1000, whose low three bits are all 0, so all three
// light.
TEST_F(SimulatorTest, LedStatementsLightTheLedsActiveLow) {
  struct {
    const char* statement;
    std::array<bool, 3> lit;
  } cases[] = {{"LED 0", {true, true, true}},
               {"LED 7", {false, false, false}},
               {"LED 6", {true, false, false}},
               {"LED 8", {true, true, true}}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Run({c.statement}));
    RunToEnd();
    EXPECT_EQ(sim_.leds(), c.lit) << c.statement;
  }
}

TEST_F(SimulatorTest, MotorSpeedsReadOnTheScaleOfMotor) {
  struct {
    const char* statement;
    std::array<int, 2> speeds;
  } cases[] = {{"FDX", {255, 255}},
               {"LTX", {-255, 255}},
               {"MOTOR 100, -40", {100, -40}},
               {"MOTOR 999, 0", {255, 0}},
               {"STX", {0, 0}}};
  EXPECT_EQ(sim_.MotorSpeeds(), (std::array<int, 2>{0, 0}));
  for (const auto& c : cases) {
    ASSERT_TRUE(Run({c.statement}));
    RunToEnd();
    // The speeds are read after the program has ended, since its end does not stop the motors.
    // Values beyond the scale clamp, so 999 reads as 255.
    EXPECT_EQ(sim_.MotorSpeeds(), c.speeds) << c.statement;
  }
}

TEST_F(SimulatorTest, StopBrakesButEndLeavesTheCarDriving) {
  ASSERT_TRUE(Run({"FDX", "END"}));
  RunToEnd();
  EXPECT_EQ(sim_.world().motor(0).velocity, 5.0f);
  for (int i = 0; i < 20; ++i) sim_.Tick();
  // Forward from the starting pose is towards negative z.
  EXPECT_LT(sim_.world().BodyPose(CarPart::kCarBody).position.z, -0.3);
  ASSERT_TRUE(Run({"FD 100"}));
  sim_.Tick();
  sim_.interpreter().Stop();
  sim_.Tick();
  EXPECT_FALSE(sim_.interpreter().running());
  EXPECT_EQ(sim_.world().motor(0).velocity, 0.0f);
  // A target speed of 0 brakes only while the motor has force to hold it; with no force the wheels
  // could roll on.
  EXPECT_EQ(sim_.world().motor(0).max_force, 300.0f);
}

TEST_F(SimulatorTest, FarAndNonFiniteWallsAreLeftOutWithOneLine) {
  const std::vector<WallRecord> walls = {{"far", 1e10, 0, 3, 0},
                                         {"below", -1e300, 0, 3, 0},
                                         {"top", 0, 1e308, 3, 0},
                                         {"nan", NAN, 0, 3, 0},
                                         {"kept", 0, -5, 3, 0}};
  sim_.SetArenaWalls(walls);
  EXPECT_EQ(messages_.lines,
            std::vector<std::string>{"Left out 4 walls that lie beyond 1000 "
                                     "units or have numbers that are not "
                                     "finite."});
  // All five records are kept, but only the wall within the limit gets a box in the physics.
  EXPECT_EQ(sim_.world().walls().size(), 5u);
  EXPECT_EQ(sim_.world().wall_box_count(), 1u);
  for (int i = 0; i < 50; ++i) sim_.Tick();
  EXPECT_TRUE(sim_.world().IsSane());
  // The notice comes once, when the walls are set, and is not repeated by ticks.
  EXPECT_EQ(messages_.lines.size(), 1u);

  sim_.SetArenaWalls(std::vector<WallRecord>{{"one", 0, 1e9, 3, 0}});
  EXPECT_EQ(messages_.lines.back(),
            "Left out 1 wall that lies beyond 1000 units or has a number that "
            "is not finite.");
  sim_.SetArenaWalls({});
  EXPECT_TRUE(sim_.world().walls().empty());
  // An empty list removes the walls without adding a message.
  EXPECT_EQ(messages_.lines.size(), 2u);
}

TEST_F(SimulatorTest, PlaceCarFacesTheCompassHeadingAsked) {
  for (const int heading : {0, 45, 90, 180, 270, 359}) {
    sim_.PlaceCar(3, -4, heading);
    const Vec3 at = sim_.world().BodyPose(CarPart::kCarBody).position;
    EXPECT_NEAR(at.x, 3, 0.05) << heading;
    EXPECT_NEAR(at.z, -4, 0.05) << heading;
    EXPECT_NEAR(sim_.Sensors().Heading, heading, 1) << heading;
  }
}

TEST_F(SimulatorTest, WallContactsNameThePartAndTheWall) {
  // The wall out of reach comes first, so the expected index 1 shows that a contact names a wall
  // by its place in the list.
  const WallRecord walls[] = {{"far", 30, 30, 4, 0}, {"ahead", 0, -2, 6, 0}};
  sim_.SetArenaWalls(walls);
  std::vector<std::pair<CarPart, int>> contacts;
  ASSERT_TRUE(Run({"FD 100"}));
  for (int i = 0; i < 100000 && sim_.interpreter().running(); ++i) {
    sim_.Tick();
    // The contacts are gathered after every tick because the next one replaces them.
    for (const WallContact& contact : sim_.events().contacts) {
      contacts.emplace_back(contact.part, contact.wall);
    }
  }
  ASSERT_FALSE(contacts.empty());
  EXPECT_EQ(contacts.front(), std::make_pair(CarPart::kSenserF, 1));
}

TEST_F(SimulatorTest, BrokenPhysicsPutsTheCarBackWithAMessage) {
  // One NaN velocity is enough to spoil the physics state; a single Tick must notice it, put the
  // car back at the centre and say so once.
  sim_.world().SetBodyVelocity(CarPart::kWheel1, {NAN, 0, 0}, {0, 0, 0});
  sim_.Tick();
  EXPECT_TRUE(sim_.world().IsSane());
  const Vec3 p = sim_.world().BodyPose(CarPart::kCarBody).position;
  EXPECT_NEAR(p.x, 0, 0.01);
  EXPECT_NEAR(p.z, 0, 0.01);
  ASSERT_EQ(messages_.lines.size(), 1u);
}

TEST_F(SimulatorTest, EachTickHoldsItsOwnStatementSoundsAndLogAlone) {
  // One row for each tick: the line and text of the statement it started, or nullopt and an empty
  // text if it started none, then its sounds and its log. The texts have lost their spaces.
  const struct {
    std::optional<int> line;
    std::string text;
    std::vector<SoundStarted> sounds;
    std::vector<std::string> log;
  } ticks[] = {
      {1, "VOICEX7", {{CarSound::kVoiceClip, 7}}, {"op: voice 7"}},
      {2, "PRINT5", {}, {"msg: > 5 <"}},
      {3, "WAIT1", {}, {}},
      {std::nullopt, "", {}, {}},  // serves the wait
      // The text as it was before the statement cut it at its comma.
      {4, "MOTOR10,20", {}, {"op: motors set 10 20"}},
      {5, "PLAY12", {{CarSound::kMelody, 0}}, {"op: play 12 key 0"}},
      {std::nullopt, "", {}, {}},  // the melody has ended
      {6, "END", {}, {}},
      {std::nullopt, "", {}, {"op: pen up", "msg: END"}},
  };
  // The same run is made with and without operations recorded; statements, sounds and messages
  // must not depend on that setting.
  for (const bool operations : {true, false}) {
    SCOPED_TRACE(operations ? "operations recorded" : "messages alone");
    sim_.set_records_operations(operations);
    // Drops the "op: " lines from an expected log when operations are not recorded, so one table
    // serves both passes.
    const auto logged = [operations](std::vector<std::string> lines) {
      if (!operations)
        std::erase_if(lines, [](const std::string& line) {
          return line.starts_with("op: ");
        });
      return lines;
    };
    // Run comes between ticks: its lines join the record of the tick before.
    TickLogReader between(sim_.events());
    ASSERT_TRUE(Run(
        {"VOICEX 7", "PRINT 5", "WAIT 1", "MOTOR 10, 20", "PLAY 12", "END"}));
    EXPECT_EQ(Lines(between.Take()), logged({"msg: START", "op: pen reset"}));
    // Run does not advance the tick count, so the program's first statement belongs to the next
    // tick.
    const int64_t first = sim_.ticks() + 1;
    for (std::size_t i = 0; i < std::size(ticks); ++i) {
      SCOPED_TRACE("tick " + std::to_string(i + 1));
      sim_.Tick();
      const TickEvents& events = sim_.events();
      EXPECT_EQ(events.tick, first + static_cast<int64_t>(i));
      ASSERT_EQ(events.statement.has_value(), ticks[i].line.has_value());
      if (events.statement) {
        EXPECT_EQ(events.statement->line, *ticks[i].line);
        EXPECT_EQ(events.statement->text, ticks[i].text);
      }
      EXPECT_EQ(events.sounds, ticks[i].sounds);
      EXPECT_EQ(Lines(events.log), logged(ticks[i].log));
    }
    EXPECT_FALSE(sim_.interpreter().running());
  }
  // A line from outside the simulator is kept only while it records
  // operations.
  sim_.LogOperation("clip none");
  EXPECT_EQ(Lines(sim_.events().log), std::vector<std::string>{"msg: END"});
  sim_.set_records_operations(true);
  sim_.LogOperation("clip none");
  // Only the second call shows: turning the recording on does not bring back the line dropped
  // before.
  EXPECT_EQ(Lines(sim_.events().log),
            (std::vector<std::string>{"msg: END", "op: clip none"}));
}

TEST_F(SimulatorTest, AContactBeginsOnceAndEndsOnce) {
  const WallRecord walls[] = {{"ahead", 0, -2, 6, 0}};
  sim_.SetArenaWalls(walls);
  const WallContact bar{CarPart::kSenserF, 0};
  int64_t began = 0, ended = 0, touching = 0, began_at = 0, ended_at = 0;
  ASSERT_TRUE(Run({"FD 60", "BK 100"}));
  for (int i = 0; i < 1000 && sim_.interpreter().running(); ++i) {
    sim_.Tick();
    const TickEvents& events = sim_.events();
    // Contacts are sorted and hold no duplicates, so one part on one wall appears at most once a
    // tick.
    ASSERT_TRUE(std::is_sorted(events.contacts.begin(), events.contacts.end()));
    ASSERT_EQ(
        std::adjacent_find(events.contacts.begin(), events.contacts.end()),
        events.contacts.end());
    const auto holds = [&bar](const std::vector<WallContact>& contacts) {
      return std::find(contacts.begin(), contacts.end(), bar) != contacts.end();
    };
    touching += holds(events.contacts);
    if (holds(events.contacts_begun)) {
      ++began;
      began_at = events.tick;
    }
    if (holds(events.contacts_ended)) {
      ++ended;
      ended_at = events.tick;
    }
  }
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
  // The tick of the beginning still counts as touching and the tick of the end does not. A contact
  // begun in tick 10 and ended in tick 13 touches in 10, 11 and 12, which is 13 - 10 = 3.
  EXPECT_EQ(touching, ended_at - began_at);

  // A new world has touched nothing: what the old one touched does not end
  // in it.
  ASSERT_TRUE(Run({"FDX"}));
  // Drives until something touches, so that the reset happens in the middle of a contact.
  for (int i = 0; i < 1000 && sim_.events().contacts.empty(); ++i) sim_.Tick();
  ASSERT_FALSE(sim_.events().contacts.empty());
  sim_.ResetWorld();
  EXPECT_TRUE(sim_.events().contacts.empty());
  sim_.Tick();
  EXPECT_TRUE(sim_.events().contacts_ended.empty());
}

TEST_F(SimulatorTest, ReadersTakeEachLineOnceWithoutDisturbingEachOther) {
  sim_.set_records_operations(true);
  // A reader gets only lines logged after it was made: this one sees what Run logs, and the two
  // made after Run do not.
  TickLogReader early(sim_.events());
  ASSERT_TRUE(Run({"PRINT 1", "PRINT 2"}));
  TickLogReader late(sim_.events());
  TickLogReader behind(sim_.events());
  EXPECT_EQ(Lines(early.Take()),
            (std::vector<std::string>{"msg: START", "op: pen reset"}));
  // Taking again within the same tick gives nothing, because the reader remembers how far it has
  // read.
  EXPECT_TRUE(early.Take().empty());
  EXPECT_TRUE(late.Take().empty());
  sim_.Tick();
  EXPECT_EQ(Lines(early.Take()), std::vector<std::string>{"msg: > 1 <"});
  EXPECT_EQ(Lines(late.Take()), std::vector<std::string>{"msg: > 1 <"});
  sim_.Tick();
  EXPECT_EQ(Lines(late.Take()), std::vector<std::string>{"msg: > 2 <"});
  // A reader that missed a tick has lost its lines, and takes the rest.
  EXPECT_EQ(Lines(behind.Take()), std::vector<std::string>{"msg: > 2 <"});
  EXPECT_EQ(Lines(early.Take()), std::vector<std::string>{"msg: > 2 <"});
}

}  // namespace
}  // namespace varnock
