/*
 * Drives the simulated car through its motor and placement commands and checks where the physics
 * takes it: speed, turning, braking, walls, the floor's edge, and errors raised inside a step.
 * Typically a test gives a command, runs many ticks and then reads body poses or sensors, because
 * the motors move the car only as ticks run. A tick is 0.01 s, so 100 ticks make a second. Heading
 * 0 faces -Z, so driving forward lowers z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

// Clockwise bearing of a car's front in degrees, not rounded.
double Bearing(const Pose& car) {
  // The body's direction vector points out of the back of the car, hence the signs. The result
  // runs from -180 to 180, so a difference between two bearings must be wrapped before it is
  // compared.
  return std::atan2(-car.direction.x, car.direction.z) * 180.0 / M_PI;
}

// A simulator driven directly through its device operations.
class PhysicsTest : public testing::Test {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) sim_.Tick();
  }
  Vec3 Position(CarPart part = CarPart::kCarBody) const {
    return sim_.world().BodyPose(part).position;
  }
  // The point between the wheels is what should stay put when the car turns on the spot; the
  // chassis centre does not.
  Vec3 AxleMidpoint() const {
    const Vec3 l = Position(CarPart::kWheel1);
    const Vec3 r = Position(CarPart::kWheel2);
    return 0.5 * (l + r);
  }
  static double Planar(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
  }

  // The sink and the sound port must be declared before sim_, since members are built in order of
  // declaration and sim_ is built from them.
  NullMessageSink messages_;
  SilentSoundPort sound_;
  Simulator sim_{messages_, sound_};
};

TEST_F(PhysicsTest, BothWheelsForwardDriveAtRimSpeed) {
  sim_.MotorsForward();
  Ticks(100);
  const Vec3 a = Position();
  // The first 100 ticks let the car reach full speed; the next 100 are one second, so the distance
  // covered is the speed.
  Ticks(100);
  const Vec3 b = Position();
  const double speed = a.z - b.z;  // forward is -Z at heading 0
  EXPECT_NEAR(speed, 2.5, 2.5 * 0.15);
  EXPECT_LT(std::abs(b.x), 0.05);
  // A tiny drift to the left can read as 360 rather than 0, and the remainder accepts both.
  EXPECT_EQ(sim_.Sensors().Heading % 360, 0);
}

TEST_F(PhysicsTest, FdHundredStaysOnItsLine) {
  sim_.MotorsForward();
  Ticks(100);
  sim_.MotorsBrake();
  Ticks(100);
  EXPECT_LT(std::abs(Position().x), 0.05);
  EXPECT_GT(-Position().z, 2.0);
}

TEST_F(PhysicsTest, OppositeWheelsTurnOnTheSpotAboutTheAxle) {
  const Vec3 axle = AxleMidpoint();
  sim_.MotorsTurnRight();
  Ticks(100);  // spin up
  double turned = 0;
  int last = sim_.Sensors().Heading;
  double farthest = 0;
  for (int i = 0; i < 200; ++i) {
    sim_.Tick();
    int step = sim_.Sensors().Heading - last;
    // Crossing north makes the heading jump: from 359 to 2 the difference is -357, which becomes
    // 3. This works because the car turns only about 3.6 degrees a tick, far less than 180.
    if (step < -180) step += 360;
    if (step > 180) step -= 360;
    turned += step;
    last = sim_.Sensors().Heading;
    farthest = std::max(farthest, Planar(AxleMidpoint(), axle));
  }
  const double rate = turned / 2.0;  // degrees a second, clockwise
  EXPECT_NEAR(rate, 358, 358 * 0.25);
  EXPECT_LT(farthest, 0.1);
  // The chassis centre circles the axle 0.3 away.
  EXPECT_NEAR(Planar(Position(), AxleMidpoint()), 0.3, 0.05);

  // Turning left goes the other way.
  sim_.MotorsTurnLeft();
  // The car must first lose its spin to the right, so the turn is measured only after a second.
  Ticks(100);
  const int before = sim_.Sensors().Heading;
  Ticks(10);
  int step = sim_.Sensors().Heading - before;
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  // At about 358 degrees a second, 10 ticks turn the car some 36 degrees, so -20 leaves room for a
  // slower spin.
  EXPECT_LT(step, -20);
}

TEST_F(PhysicsTest, ABrakedCarStaysPut) {
  sim_.MotorsForward();
  Ticks(100);
  sim_.MotorsBrake();
  Ticks(100);
  const Vec3 rest = Position();
  Ticks(1000);
  EXPECT_LT(Planar(Position(), rest), 0.001);
}

TEST_F(PhysicsTest, BrakesHoldAfterSpinsAndDrives) {
  // How the car is set going, for how many ticks, before it brakes; a timed
  // drive brakes at once, the others once at full speed.
  struct {
    const char* name;
    void (Simulator::*drive)();
    int ticks;
  } cases[] = {{"RTX", &Simulator::MotorsTurnRight, 100},
               {"LTX", &Simulator::MotorsTurnLeft, 100},
               {"RT 38", &Simulator::MotorsTurnRight, 38},
               {"FDX", &Simulator::MotorsForward, 100},
               {"BKX", &Simulator::MotorsBackward, 100},
               {"FD 100", &Simulator::MotorsForward, 100}};
  for (const auto& c : cases) {
    // A fresh simulator for each case keeps the motion left by one drive out of the next.
    NullMessageSink messages;
    SilentSoundPort sound;
    Simulator sim(messages, sound);
    (sim.*c.drive)();
    for (int i = 0; i < c.ticks; ++i) sim.Tick();
    // Taken before the brake goes on, so the limits below cover the turning and sliding while the
    // car stops as well as any later creep.
    const Pose before = sim.world().BodyPose(CarPart::kCarBody);
    sim.MotorsBrake();
    for (int i = 0; i < 200; ++i) sim.Tick();
    const Pose after = sim.world().BodyPose(CarPart::kCarBody);
    // std::remainder brings the difference into -180 to 180: from 179 to -179 is -358, which
    // counts as 2 degrees.
    EXPECT_LE(std::abs(std::remainder(Bearing(after) - Bearing(before), 360)),
              4.0)
        << c.name;
    EXPECT_LE(Planar(after.position, before.position), 0.02) << c.name;
  }
}

TEST_F(PhysicsTest, TheCompassReadsZeroForACarThatHasNotTurned) {
  Ticks(10);
  EXPECT_EQ(sim_.Sensors().Heading, 0) << "at start";
  // A turn to the left is the telling one: a trace of it left after the car is placed again would
  // read as 360 or a little less instead of 0.
  sim_.MotorsTurnLeft();
  Ticks(30);
  sim_.MotorsBrake();
  sim_.ResetCar();
  Ticks(10);
  EXPECT_EQ(sim_.Sensors().Heading, 0) << "after Reset";
  sim_.MotorsTurnLeft();
  Ticks(30);
  sim_.MotorsBrake();
  sim_.SetCarXY(0, 0);
  Ticks(10);
  EXPECT_EQ(sim_.Sensors().Heading, 0) << "after SETXY";
}

TEST_F(PhysicsTest, ResetAndSetXyPlaceTheCarAtRestHeadingZero) {
  struct {
    int16_t x, y;
    double wx, wz;
  } cases[] = {{0, 0, 0, 0},
               {256, 256, 20, -20},
               {0, 100, 0, -7.8125},
               {-256, -128, -20, 10}};
  sim_.MotorsTurnRight();
  Ticks(50);
  sim_.MotorsBrake();
  for (const auto& c : cases) {
    sim_.SetCarXY(c.x, c.y);
    // No tick runs between placing and reading, so the position and the speed must be right as
    // soon as SetCarXY returns.
    const Vec3 p = Position();
    EXPECT_NEAR(p.x, c.wx, 0.01) << c.x << "," << c.y;
    EXPECT_NEAR(p.z, c.wz, 0.01) << c.x << "," << c.y;
    EXPECT_NEAR(p.y, 0.25, 0.02);
    EXPECT_LT(Length(sim_.world().LinearVelocity(CarPart::kCarBody)), 0.01);
    const Pose pose = sim_.world().BodyPose(CarPart::kCarBody);
    EXPECT_NEAR(pose.direction.z, 1.0, 1e-3);
  }
  sim_.ResetCar();
  EXPECT_NEAR(Position().x, 0, 0.01);
  EXPECT_NEAR(Position().z, 0, 0.01);
}

TEST_F(PhysicsTest, MotorSettingsSurviveResetAndAreSentOnlyWhenChanged) {
  sim_.MotorsForward();
  // Counted after the first command, so repeating that command must leave the number unchanged.
  const long writes = sim_.world().motor_parameter_writes();
  sim_.MotorsForward();
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes);
  sim_.ResetCar();
  EXPECT_EQ(sim_.world().motor(0).velocity, 5.0f);
  sim_.MotorsSet(0, 0);  // both velocities change; the force stays
  // The two writes are the two velocities, which also shows that ResetCar above wrote nothing.
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes + 2);
  sim_.MotorsBrake();  // only the force changes
  // The velocities are already 0, so braking adds just one force write for each of the two motors.
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes + 4);
  EXPECT_EQ(sim_.world().motor(1).max_force, 300.0f);
  sim_.MotorsSet(300, -300);
  // Settings are clamped to 255, which stands for a velocity of 5; 100 therefore gives 5 * 100 /
  // 255, about 1.9608.
  EXPECT_EQ(sim_.world().motor(0).velocity, 5.0f);
  EXPECT_EQ(sim_.world().motor(1).velocity, -5.0f);
  sim_.MotorsSet(100, 100);
  EXPECT_NEAR(sim_.world().motor(0).velocity, 1.9608f, 1e-4);
}

TEST_F(PhysicsTest, TheCarNeverTouchesItselfAndBarsFloatAboveTheFloor) {
  int self_contacts = 0;
  int bar_contacts = 0;
  sim_.world().set_contact_event(
      [&](const PhysicsObject& a, const PhysicsObject& b, bool&) {
        if (a.kind == ObjectKind::kCarPart && b.kind == ObjectKind::kCarPart) {
          ++self_contacts;
        }
        // The two objects of a contact can come in either order, so both are examined for a sensor
        // bar.
        for (const PhysicsObject* o : {&a, &b}) {
          if (o->kind == ObjectKind::kCarPart &&
              (o->part == CarPart::kSenserL || o->part == CarPart::kSenserF ||
               o->part == CarPart::kSenserR)) {
            ++bar_contacts;
          }
        }
      });
  sim_.MotorsForward();
  Ticks(100);
  sim_.MotorsTurnLeft();
  Ticks(100);
  EXPECT_EQ(self_contacts, 0);
  EXPECT_EQ(bar_contacts, 0);
}

TEST_F(PhysicsTest, DrivingOffTheFloorStaysOnThePlaneAndSeesTheBackground) {
  // y = 240 is z = -18.75, and the floor ends at -20, so two seconds of driving take the car well
  // past the edge.
  sim_.SetCarXY(0, 240);  // near the top edge
  sim_.MotorsForward();
  Ticks(200);
  const Vec3 p = Position();
  EXPECT_LT(p.z, -21);
  EXPECT_NEAR(p.y, 0.25, 0.03);
  for (int i = 0; i < 3; ++i) {
    // Beyond the edge the sensors see the background colour, which has class 1 and counts as
    // bright.
    EXPECT_EQ(sim_.Sensors().ColorCode[i], 1);
    EXPECT_TRUE(sim_.Sensors().GroundBright[i]);
  }
  sim_.MotorsBackward();
  Ticks(400);
  EXPECT_GT(Position().z, -19);
}

TEST_F(PhysicsTest, AWallStopsTheCarAndLightsTheFrontSensor) {
  sim_.world().AddArenaWall({0, -4, 10, 0});  // across the car's path
  sim_.MotorsForward();
  bool front_seen = false;
  for (int i = 0; i < 400; ++i) {
    sim_.Tick();
    // Remembers whether the wall was seen at some point in the run; the check on the sensor after
    // the loop shows that it is still seen once the car has stopped.
    front_seen = front_seen || sim_.Sensors().WallFront;
  }
  EXPECT_TRUE(front_seen);
  EXPECT_TRUE(sim_.Sensors().WallFront);
  EXPECT_FALSE(sim_.Sensors().WallLeft);
  // Stopped by the chassis: its rim, radius 1, rests against the wall.
  EXPECT_NEAR(Position().z, -4 + 0.05 + 1.0, 0.1);
  const int16_t jk = JkPortValue(sim_.Sensors());
  // The bits are inverted: a wall in front clears bit 2, while the other two, with no wall to
  // report, stay set.
  EXPECT_EQ(jk & 2, 0);
  EXPECT_EQ(jk & 5, 5);
}

TEST_F(PhysicsTest, ASlantedOrClippedWallStopsTheCarWhereItMeetsIt) {
  // Walls met at a slant, or by the rim's outer tenth at a wall's end: the
  // chassis grips the wall and the car stays where it met it, instead of
  // sliding along the wall or round its end.
  struct Case {
    WallBox wall;
    const char* what;
  };
  // 405 and -315 degrees are the same slant as 45, so angles outside a single turn must work too.
  // The clipped walls end 0.9 from the car's line: the one centred at -5.45 with length 9.1 ends
  // at -0.9, and the rim reaches -1.
  const Case cases[] = {
      {{0, -4, 10, 45}, "slanted 45"},
      {{0, -4, 10, -45}, "slanted -45"},
      {{0, -4, 10, 405}, "slanted 405"},
      {{0, -4, 10, -315}, "slanted -315"},
      {{-5.45, -4, 9.1, 0}, "end clipped on the left"},
      {{5.45, -4, 9.1, 0}, "end clipped on the right"},
  };
  for (const Case& c : cases) {
    NullMessageSink messages;
    SilentSoundPort sound;
    Simulator sim(messages, sound);
    sim.world().AddArenaWall(c.wall);
    sim.MotorsForward();
    for (int i = 0; i < 300; ++i) sim.Tick();
    // The motors keep running after this reading, so a car that slid along the wall would move
    // away from it in the next 300 ticks.
    const Vec3 met = sim.world().BodyPose(CarPart::kCarBody).position;
    for (int i = 0; i < 300; ++i) sim.Tick();
    const Vec3 now = sim.world().BodyPose(CarPart::kCarBody).position;
    EXPECT_LT(Planar(now, met), 0.05) << c.what;
    EXPECT_LT(std::abs(now.x), 0.3) << c.what;
    EXPECT_GT(now.z, -4) << c.what;
  }
}

TEST_F(PhysicsTest, WallGeometryFollowsItsAngle) {
  // A wall turned 90 degrees runs along Z: the car passes beside one at
  // x = 3 but is stopped by one across its path.
  sim_.world().AddArenaWall({3, -5, 10, 90});
  sim_.MotorsForward();
  Ticks(250);
  EXPECT_LT(Position().z, -5);
  EXPECT_FALSE(sim_.Sensors().WallRight);
  sim_.world().ClearWalls();
  EXPECT_TRUE(sim_.world().walls().empty());
}

TEST_F(PhysicsTest, WallsWithNoLengthOrBadOrFarNumbersHaveNoBox) {
  const WallBox bad[] = {{0, -3, 0, 0},    {0, -3, -2, 0},
                         {0, NAN, 4, 0},   {0, -3, INFINITY, 0},
                         {1e10, -3, 4, 0}, {-1e300, -3, 4, 0},
                         {0, 1e308, 4, 0}, {0, -3, 4, NAN},
                         {0, -3, 1e10, 0}, {999, -3, 4, 0}};
  for (const WallBox& wall : bad) sim_.world().AddArenaWall(wall);
  // The list keeps the walls as they were given; only the collision boxes are left out.
  EXPECT_EQ(sim_.world().walls().size(), 10u);
  EXPECT_EQ(sim_.world().wall_box_count(), 0u);
  sim_.MotorsForward();
  Ticks(200);
  // Some of these walls have z = -3, so getting past -4 shows that they don't block the car.
  EXPECT_LT(Position().z, -4);
  EXPECT_TRUE(sim_.world().IsSane());
}

TEST_F(PhysicsTest, ACarPlacedAcrossAWallIsPushedOutGentlyAndDrivesOn) {
  // A wall along the car's heading, 0.3 to the right of where its centre is
  // put: loaded onto the standing car with free wheels, or the braked car
  // put onto it by SETXY 128, 0.
  for (const bool by_setxy : {false, true}) {
    NullMessageSink messages;
    SilentSoundPort sound;
    Simulator sim(messages, sound);
    const Vec3 placed = by_setxy ? Vec3{10, 0.25, 0} : Vec3{0, 0.25, 0};
    // The wall is 0.3 from the centre of a chassis of radius 1, so the two overlap from the start.
    // With SETXY the wall is there first and the car is put onto it; otherwise the wall arrives
    // under the car.
    sim.world().AddArenaWall({placed.x + 0.3, 0, 10, 90});
    if (by_setxy) {
      sim.MotorsBrake();
      sim.SetCarXY(128, 0);
    }
    double fastest = 0;
    for (int i = 0; i < 300; ++i) {
      sim.Tick();
      // The peak speed is kept because a violent push could be over before the last tick.
      fastest = std::max(fastest,
                         Length(sim.world().LinearVelocity(CarPart::kCarBody)));
    }
    const Pose out = sim.world().BodyPose(CarPart::kCarBody);
    EXPECT_GT(out.up.y, 0.99) << by_setxy;
    EXPECT_LT(Planar(out.position, placed), 1.5) << by_setxy;
    // Clearing the wall on the left takes about 1.0 + 0.05 - 0.3 = 0.75 units, while the way out
    // on the right is longer.
    EXPECT_LT(out.position.x, placed.x - 0.7) << "the nearer side";
    EXPECT_LT(fastest, 1.0) << by_setxy;
    sim.MotorsForward();
    for (int i = 0; i < 100; ++i) sim.Tick();
    sim.MotorsBrake();
    sim.Tick();
    // The car must be able to leave under its own power, not merely come to rest clear of the
    // wall.
    EXPECT_GT(
        Planar(sim.world().BodyPose(CarPart::kCarBody).position, out.position),
        2.0)
        << by_setxy;
  }
}

TEST_F(PhysicsTest, ANudgedCarWithFreeWheelsRollsToRest) {
  // Lets the car settle on its wheels first, so that the push is the only motion measured.
  Ticks(5);
  sim_.world().SetBodyVelocity(CarPart::kCarBody, {0, 0, -1.4}, {0, 0, 0});
  const Vec3 start = Position();
  Ticks(300);
  EXPECT_LT(Length(sim_.world().LinearVelocity(CarPart::kCarBody)), 0.01);
  EXPECT_LT(Planar(Position(), start), 2.0);
}

TEST(PhysicsWorldTest, OdeFailuresBecomeErrorsInsteadOfAborts) {
  PhysicsWorld world;
  world.SetBodyVelocity(CarPart::kWheel1, {NAN, 0, 0}, {0, 0, 0});
  // IsSane reports the bad number before a step is tried; the step itself must then throw instead
  // of ending the process.
  EXPECT_FALSE(world.IsSane());
  EXPECT_THROW(world.StepWorld(0.01), PhysicsError);
}

TEST(PhysicsWorldTest, AnErrorInsideCollisionLeavesTheWorldUsable) {
  // An error raised by a contact with a wall, or with the floor (inside one
  // of ODE's collide calls); the world stays usable and is destroyed without
  // an error escaping.
  for (const ObjectKind failing : {ObjectKind::kWall, ObjectKind::kFloor}) {
    PhysicsWorld world;
    // The wall at z = -1.3 has to touch the standing car, because the wall case expects the very
    // first step to throw.
    for (int i = 0; i < 8; ++i) world.AddArenaWall({0, -1.3 - 3.0 * i, 4, 0});
    world.set_contact_event(
        [failing](const PhysicsObject& a, const PhysicsObject& b, bool&) {
          if (a.kind == failing || b.kind == failing) {
            throw PhysicsError("failed inside collision");
          }
        });
    EXPECT_THROW(world.StepWorld(0.01), PhysicsError);
    // The callback is removed first, since it would throw again in the step below.
    world.set_contact_event(nullptr);
    // Clearing, adding and stepping again shows that the broken-off step left the collision data
    // open to changes.
    world.ClearWalls();
    world.AddArenaWall({0, -1.3, 4, 0});
    world.StepWorld(0.01);
    EXPECT_TRUE(world.IsSane());
  }
}

TEST_F(PhysicsTest, SameScenePlaysOutTheSameTwice) {
  NullMessageSink m;
  SilentSoundPort s;
  Simulator other(m, s);
  // Both simulators get the same commands in the same order, as the comparison is meaningless
  // otherwise.
  for (Simulator* sim : {&sim_, &other}) {
    sim->world().AddArenaWall({2, -6, 8, 30});
    sim->MotorsSet(255, 120);
  }
  for (int i = 0; i < 600; ++i) {
    // The two take turns, so any state they shared could make them drift apart.
    sim_.Tick();
    other.Tick();
  }
  for (int p = 0; p < kCarPartCount; ++p) {
    const auto part = static_cast<CarPart>(p);
    // The positions are compared without a tolerance: 600 ticks must give equal numbers for each
    // part, not merely close ones.
    EXPECT_EQ(sim_.world().BodyPose(part).position,
              other.world().BodyPose(part).position);
  }
}

}  // namespace
}  // namespace varnock
