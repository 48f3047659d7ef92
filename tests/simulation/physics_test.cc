#include <gtest/gtest.h>

#include <cmath>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {


// A simulator driven directly through its device operations.
class PhysicsTest : public testing::Test {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) sim_.Tick();
  }
  Vec3 Position(CarPart part = CarPart::kCarBody) const {
    return sim_.world().BodyPose(part).position;
  }
  Vec3 AxleMidpoint() const {
    const Vec3 l = Position(CarPart::kWheel1);
    const Vec3 r = Position(CarPart::kWheel2);
    return 0.5 * (l + r);
  }
  static double Planar(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
  }

  NullMessageSink messages_;
  SilentSoundPort sound_;
  Simulator sim_{messages_, sound_};
};

TEST_F(PhysicsTest, BothWheelsForwardDriveAtRimSpeed) {
  sim_.MotorsForward();
  Ticks(100);
  const Vec3 a = Position();
  Ticks(100);
  const Vec3 b = Position();
  const double speed = a.z - b.z;  // forward is -Z at heading 0
  EXPECT_NEAR(speed, 2.5, 2.5 * 0.15);
  EXPECT_LT(std::abs(b.x), 0.05);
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
  Ticks(100);
  const int before = sim_.Sensors().Heading;
  Ticks(10);
  int step = sim_.Sensors().Heading - before;
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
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
  const long writes = sim_.world().motor_parameter_writes();
  sim_.MotorsForward();
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes);
  sim_.ResetCar();
  EXPECT_EQ(sim_.world().motor(0).velocity, 5.0f);
  sim_.MotorsSet(0, 0);  // both velocities change; the force stays
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes + 2);
  sim_.MotorsBrake();  // only the force changes
  EXPECT_EQ(sim_.world().motor_parameter_writes(), writes + 4);
  EXPECT_EQ(sim_.world().motor(1).max_force, 100.0f);
  sim_.MotorsSet(300, -300);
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
  sim_.SetCarXY(0, 240);  // near the top edge
  sim_.MotorsForward();
  Ticks(200);
  const Vec3 p = Position();
  EXPECT_LT(p.z, -21);
  EXPECT_NEAR(p.y, 0.25, 0.03);
  for (int i = 0; i < 3; ++i) {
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
    front_seen = front_seen || sim_.Sensors().WallFront;
  }
  EXPECT_TRUE(front_seen);
  EXPECT_TRUE(sim_.Sensors().WallFront);
  EXPECT_FALSE(sim_.Sensors().WallLeft);
  // Stopped by the chassis: its rim, radius 1, rests against the wall.
  EXPECT_NEAR(Position().z, -4 + 0.05 + 1.0, 0.1);
  const int16_t jk = JkPortValue(sim_.Sensors());
  EXPECT_EQ(jk & 2, 0);
  EXPECT_EQ(jk & 5, 5);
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

TEST_F(PhysicsTest, WallsWithNoLengthOrBadNumbersHaveNoBox) {
  sim_.world().AddArenaWall({0, -3, 0, 0});
  sim_.world().AddArenaWall({0, -3, -2, 0});
  sim_.world().AddArenaWall({0, NAN, 4, 0});
  sim_.world().AddArenaWall({0, -3, INFINITY, 0});
  EXPECT_EQ(sim_.world().walls().size(), 4u);
  sim_.MotorsForward();
  Ticks(200);
  EXPECT_LT(Position().z, -4);
}

TEST(PhysicsWorldTest, OdeFailuresBecomeErrorsInsteadOfAborts) {
  PhysicsWorld world;
  world.SetBodyVelocity(CarPart::kWheel1, {NAN, 0, 0}, {0, 0, 0});
  EXPECT_FALSE(world.IsSane());
  EXPECT_THROW(world.StepWorld(0.01), PhysicsError);
}

TEST_F(PhysicsTest, SameScenePlaysOutTheSameTwice) {
  NullMessageSink m;
  SilentSoundPort s;
  Simulator other(m, s);
  for (Simulator* sim : {&sim_, &other}) {
    sim->world().AddArenaWall({2, -6, 8, 30});
    sim->MotorsSet(255, 120);
  }
  for (int i = 0; i < 600; ++i) {
    sim_.Tick();
    other.Tick();
  }
  for (int p = 0; p < kCarPartCount; ++p) {
    const auto part = static_cast<CarPart>(p);
    EXPECT_EQ(sim_.world().BodyPose(part).position,
              other.world().BodyPose(part).position);
  }
}

}  // namespace
}  // namespace varnock
