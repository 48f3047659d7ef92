/*
 * Runs short programs through a whole Simulator, tick by tick, and then reads back the car, the
 * floor, the motors, the LEDs and the messages. Run starts a program, Tick moves it on together
 * with the physics, and RunToEnd ticks until the interpreter has stopped. The tests share no state
 * with each other, but within one test the simulator stays the same, so the car's place, the floor
 * and the collected messages carry over from one program to the next.
 */
#include "simulation/simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"

namespace varnock {
namespace {

// Keeps copies of the lines, because a string_view need not outlive the call that passes it.
class Messages : public MessageSink {
 public:
  void ClearMessages() override { lines.clear(); }
  void AddMessage(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class SimulatorTest : public testing::Test {
 protected:
  bool Run(const std::vector<std::string>& statements) {
    std::vector<std::string> lines = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < statements.size(); ++i) {
      lines.push_back(std::to_string(i + 1) + " REM \"" + statements[i] + "\"");
    }
    return sim_.interpreter().Run(lines);
  }
  // Takes a capital letter: 'A' reads index 0 and 'C' index 2. The index is not checked.
  int16_t Var(char letter) const {
    return sim_.interpreter().variables()[letter - 'A'];
  }
  void RunToEnd() {
    // The bound keeps a program that never ends from hanging the test; the assertion below then
    // reports it.
    for (int i = 0; i < 100000 && sim_.interpreter().running(); ++i) {
      sim_.Tick();
    }
    ASSERT_FALSE(sim_.interpreter().running());
  }

  // The sink and the sound port stand before sim_, which is built from them and has to be
  // destroyed first.
  Messages messages_;
  SilentSoundPort sound_;
  Simulator sim_{messages_, sound_};
};

TEST_F(SimulatorTest, StatementsReadTheSensorsOfThePreviousTick) {
  sim_.Tick();  // the floor is white
  ASSERT_TRUE(Run({"A = COLOR4", "SETBG 12", "B = COLOR4", "C = JKX"}));
  RunToEnd();
  EXPECT_EQ(Var('A'), 1);
  // One statement runs in each tick. SETBG has its own tick before this read, so the sensors
  // already see the new floor.
  EXPECT_EQ(Var('B'), 10);
  // The sum is 63, the six lowest bits all set.
  EXPECT_EQ(Var('C'), 7 + 8 + 16 + 32);  // red is dark
}

TEST_F(SimulatorTest, PausedOrMinimisedTicksChangeNothing) {
  ASSERT_TRUE(Run({"PD", "FD 100"}));
  for (int i = 0; i < 20; ++i) sim_.Tick();
  // The first pass pauses; the second resumes and then minimises, so each of the two states has to
  // hold the simulation still on its own.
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
    for (int i = 0; i < 50; ++i) sim_.Tick();
    EXPECT_EQ(sim_.world().BodyPose(CarPart::kCarBody).position, before);
    EXPECT_EQ(sim_.interpreter().run_state().WaitCounter, counter);
    EXPECT_EQ(sim_.ticks(), ticks);
    EXPECT_EQ(sim_.floor().canvas().bytes(), canvas);
  }
  // The interpreter was resumed in the second pass, so this lifts the last hold. The tick that
  // follows is the 21st that counts: 20 came before the loop and none within it.
  sim_.set_minimized(false);
  sim_.Tick();
  // FD started in tick 2 and counted down in ticks 3 to 21.
  EXPECT_EQ(sim_.interpreter().run_state().WaitCounter, 100 - 19);
}

TEST_F(SimulatorTest, PenDownAndForwardDrawsAVerticalLineUpwards) {
  ASSERT_TRUE(Run({"PD", "FD 100", "PRINT 1"}));
  const Rgb black{0, 0, 0};
  // PD runs in tick 1, so these 39 ticks end 38 ticks after it.
  for (int i = 0; i < 39; ++i) sim_.Tick();
  EXPECT_EQ(sim_.floor().canvas().Pixel(256, 250), black);
  // The texture lags behind the canvas: the line is drawn already but not yet shown.
  EXPECT_EQ(sim_.floor().texture().Pixel(256, 250), (Rgb{255, 255, 255}));
  sim_.Tick();  // 39 ticks after PD
  EXPECT_EQ(sim_.floor().texture().Pixel(256, 250), black);
  RunToEnd();
  // About 2.5 units, 32 pixels, upwards from the centre; all shown after the
  // run has stopped.
  const FloorCanvas& t = sim_.floor().texture();
  // Up means a smaller y, so the line runs from y = 256 to about 224. The pixel at 230 lies on it,
  // 262 lies below its start, and x = 258 lies beside it.
  EXPECT_EQ(t.Pixel(256, 256), black);
  EXPECT_EQ(t.Pixel(256, 230), black);
  EXPECT_EQ(t.Pixel(256, 262), (Rgb{255, 255, 255}));
  EXPECT_EQ(t.Pixel(258, 240), (Rgb{255, 255, 255}));
  EXPECT_FALSE(sim_.floor().pen_is_down());
}

TEST_F(SimulatorTest, TheDrawSquareExampleClosesItsSquare) {
  // The macro has to be a string literal, since it is joined to the file name as adjacent
  // literals.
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
  // The box starts inside out, so the first red pixel sets all four sides. With no red pixel the
  // width stays negative and the check below fails.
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
  // The remainder lets a full turn, read as 360, pass as well as 0.
  EXPECT_EQ(sim_.Sensors().Heading % 360, 0);
}

TEST_F(SimulatorTest, SetXyWithThePenDownDrawsOneSegmentInTheSameTick) {
  ASSERT_TRUE(Run({"PD", "SETXY 100, 0", "END"}));
  sim_.Tick();
  // PD took the first tick and SETXY takes this one. END has not run yet, and the canvas is read
  // because the texture may still lag.
  sim_.Tick();
  const FloorCanvas& c = sim_.floor().canvas();
  EXPECT_EQ(c.Pixel(300, 256), (Rgb{0, 0, 0}));
  EXPECT_EQ(sim_.floor().pen_position(), sim_.CarFloorPixel());
}

// A clear bit lights its LED. LED 6 is 110 in binary, so just the first one is lit; LED 8 is 1000,
// whose three low bits are clear, so all three are. Each case differs from the one before it, so a
// state left over cannot pass.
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

// Speeds are read after the program has ended, which leaves them as the last statement set them.
// MOTOR 999 shows the limit of 255, and STX comes last so that it has a turning motor to stop.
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
    EXPECT_EQ(sim_.MotorSpeeds(), c.speeds) << c.statement;
  }
}

TEST_F(SimulatorTest, StopBrakesButEndLeavesTheCarDriving) {
  ASSERT_TRUE(Run({"FDX", "END"}));
  RunToEnd();
  EXPECT_EQ(sim_.world().motor(0).velocity, 5.0f);
  for (int i = 0; i < 20; ++i) sim_.Tick();
  // Forward is towards negative z at the start heading, and the car keeps going although no
  // program runs.
  EXPECT_LT(sim_.world().BodyPose(CarPart::kCarBody).position.z, -0.3);
  ASSERT_TRUE(Run({"FD 100"}));
  sim_.Tick();
  sim_.interpreter().Stop();
  // The effect of Stop is checked after one more tick. A target speed of 0 with a force of 300
  // behind it holds the wheels instead of letting them roll.
  sim_.Tick();
  EXPECT_FALSE(sim_.interpreter().running());
  EXPECT_EQ(sim_.world().motor(0).velocity, 0.0f);
  EXPECT_EQ(sim_.world().motor(0).max_force, 300.0f);
}

TEST_F(SimulatorTest, FarAndNonFiniteWallsAreLeftOutWithOneLine) {
  // The first three are finite but far beyond the limit, one of them in each direction of x. NAN
  // needs a test of its own, as its comparisons with a limit come out false.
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
  // The records all stay in the list, though just one of them gets a box in the physics world.
  EXPECT_EQ(sim_.world().walls().size(), 5u);
  EXPECT_EQ(sim_.world().wall_box_count(), 1u);
  for (int i = 0; i < 50; ++i) sim_.Tick();
  EXPECT_TRUE(sim_.world().IsSane());
  EXPECT_EQ(messages_.lines.size(), 1u);

  // A single wall gets its own wording, and the new list replaces the old one.
  sim_.SetArenaWalls(std::vector<WallRecord>{{"one", 0, 1e9, 3, 0}});
  EXPECT_EQ(messages_.lines.back(),
            "Left out 1 wall that lies beyond 1000 units or has a number that "
            "is not finite.");
  // An empty list clears the walls and adds no message, so the count stays at two.
  sim_.SetArenaWalls({});
  EXPECT_TRUE(sim_.world().walls().empty());
  EXPECT_EQ(messages_.lines.size(), 2u);
}

TEST_F(SimulatorTest, PlaceCarFacesTheCompassHeadingAsked) {
  for (const int heading : {0, 45, 90, 180, 270, 359}) {
    sim_.PlaceCar(3, -4, heading);
    const Vec3 at = sim_.world().BodyPose(CarPart::kCarBody).position;
    EXPECT_NEAR(at.x, 3, 0.05) << heading;
    EXPECT_NEAR(at.z, -4, 0.05) << heading;
    // The comparison does not wrap round: for heading 0 a reading of 359 would fail. No tick runs
    // in between, so the sensors must follow the new place at once.
    EXPECT_NEAR(sim_.Sensors().Heading, heading, 1) << heading;
  }
}

TEST_F(SimulatorTest, WallContactsNameThePartAndTheWall) {
  const WallRecord walls[] = {{"far", 30, 30, 4, 0}, {"ahead", 0, -2, 6, 0}};
  sim_.SetArenaWalls(walls);
  // The observer keeps a reference to this local, while sim_ outlives it, so no tick may run after
  // the test body.
  std::vector<std::pair<CarPart, int>> contacts;
  sim_.set_wall_contact_observer(
      [&](CarPart part, int wall) { contacts.emplace_back(part, wall); });
  ASSERT_TRUE(Run({"FD 100"}));
  RunToEnd();
  ASSERT_FALSE(contacts.empty());
  // The number is the wall's place in the list given, here 1 for "ahead". The front sensor touches
  // before the body does.
  EXPECT_EQ(contacts.front(), std::make_pair(CarPart::kSenserF, 1));
}

TEST_F(SimulatorTest, BrokenPhysicsPutsTheCarBackWithAMessage) {
  // One NAN in a wheel's velocity is enough to spoil the state of the physics.
  sim_.world().SetBodyVelocity(CarPart::kWheel1, {NAN, 0, 0}, {0, 0, 0});
  sim_.Tick();
  EXPECT_TRUE(sim_.world().IsSane());
  const Vec3 p = sim_.world().BodyPose(CarPart::kCarBody).position;
  EXPECT_NEAR(p.x, 0, 0.01);
  EXPECT_NEAR(p.z, 0, 0.01);
  ASSERT_EQ(messages_.lines.size(), 1u);
}

}  // namespace
}  // namespace varnock
