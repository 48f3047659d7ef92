/*
 * Moves a simulated car on tick by tick under a running program. In each tick the interpreter
 * steps the program, whose commands come back here as motor, pen, LED and sound calls; then the
 * physics world takes its step, its contacts set the wall sensors, and the ground sensors and the
 * pen follow the car's new place. What happened in a tick gathers in events_, which the next tick
 * clears, so it has to be read in between. Steps and placements of the car go through Guarded,
 * which repairs or replaces a world whose state has gone bad.
 */
#include "simulation/simulator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "base/translation.h"
#include "simulation/floor_picture.h"
#include "simulation/floor_units.h"
#include "simulation/ground_sensors.h"

namespace varnock {
namespace {

constexpr float kDriveSpeed = 5;  // radians per second
// 10 rather than 5: with 5 the motors cannot hold their speed against the
// chassis swinging round in a turn on the spot, and the car turns about a
// point well off its axle.
constexpr float kDriveForce = 10;
// 300 rather than 100: with 100 a car spinning at full speed takes two more
// ticks to stop and turns on by three degrees, and a drive started meanwhile
// veers off by eight.
constexpr float kBrakeForce = 300;

constexpr const char* kPhysicsRecoveredMessage = VARNOCK_TEXT(
    "Simulator",
    "The car's physics went wrong; the car was put back at the start.");

std::string LeftOutWallsMessage(int count) {
  const std::string reach = std::to_string(static_cast<int>(kWallReach));
  if (count == 1) {
    return FillTemplate(
        Translate("Simulator",
                  "Left out 1 wall that lies beyond {0} units or has a number "
                  "that is not finite."),
        {reach});
  }
  return FillTemplate(
      Translate("Simulator",
                "Left out {0} walls that lie beyond {1} units or have numbers "
                "that are not finite."),
      {std::to_string(count), reach});
}

bool IsBar(const PhysicsObject& o, CarPart bar) {
  return o.kind == ObjectKind::kCarPart && o.part == bar;
}

}  // namespace

// Floor y and world z run opposite ways, hence the minus.
WorldXZ XYToWorld(int16_t x, int16_t y) {
  return {FloorPixelsToUnits(x), FloorPixelsToUnits(-y)};
}

// The world's contact callback and the tracing layer both hold this simulator's address, so it
// must stay where it was made. The message sink and the sound port must outlive it.
Simulator::Simulator(MessageSink& messages, SoundPort& sound,
                     Environment environment)
    : messages_(messages),
      sound_(sound),
      world_(NewWorld()),
      tracing_(*this, nullptr),
      interpreter_(tracing_, *this, std::move(environment)) {}

void Simulator::set_records_operations(bool on) {
  records_operations_ = on;
  if (on) {
    tracing_.set_sink([this](const std::string& operation) {
      Log(TickLogLine::Kind::kOperation, operation);
    });
  } else {
    tracing_.set_sink(nullptr);
  }
}

void Simulator::LogOperation(std::string_view line) {
  if (records_operations_) Log(TickLogLine::Kind::kOperation, line);
}

void Simulator::Log(TickLogLine::Kind kind, std::string_view text) {
  events_.log.push_back({kind, std::string(text)});
}

void Simulator::ClearMessages() { messages_.ClearMessages(); }

void Simulator::AddMessage(std::string_view line) {
  Log(TickLogLine::Kind::kMessage, line);
  messages_.AddMessage(line);
}

// The swap keeps the last tick's contacts, still sorted, for FinishContacts to compare with.
// log_start numbers the first line of the log across all clearings: with log_start 10 and 3 lines
// it becomes 13, so a reader that remembers its next line number still finds its place.
void Simulator::ClearRecord() {
  contacts_before_.swap(events_.contacts);
  events_.contacts.clear();
  events_.contacts_begun.clear();
  events_.contacts_ended.clear();
  events_.statement.reset();
  events_.sounds.clear();
  events_.log_start += events_.log.size();
  events_.log.clear();
}

std::unique_ptr<PhysicsWorld> Simulator::NewWorld() {
  auto world = std::make_unique<PhysicsWorld>();
  world->set_contact_event([this](const PhysicsObject& a,
                                  const PhysicsObject& b,
                                  bool& handle) { OnContact(a, b, handle); });
  return world;
}

// Runs an operation on the world and mends the world afterwards in two stages: first a reset of
// the same world, then, if that is not enough or a PhysicsError was thrown, a new world with the
// old walls and motor settings. Either way the caller goes on with a usable world and one message
// is added. Other exceptions pass through.
template <typename Operation>
void Simulator::Guarded(Operation operation) {
  CarTouched();
  world_as_made_ = false;
  try {
    // Every change of the world goes through here, so checking after the
    // operation is enough: a broken state never reaches the next one.
    operation();
    if (world_->IsSane()) return;
    world_->Reset();
    if (world_->IsSane()) {
      AddMessage(Translate("Simulator", kPhysicsRecoveredMessage));
      return;
    }
  } catch (const PhysicsError&) {
    // Fall through: a world that failed inside ODE is not touched again.
  }
  RebuildWorld();
  AddMessage(Translate("Simulator", kPhysicsRecoveredMessage));
}

// Reads the walls from the present world, so it has to run before world_ is replaced.
std::unique_ptr<PhysicsWorld> Simulator::NewWorldWithTheseWalls() {
  std::unique_ptr<PhysicsWorld> fresh = NewWorld();
  for (const WallBox& wall : world_->walls()) fresh->AddArenaWall(wall);
  return fresh;
}

void Simulator::RebuildWorld() {
  std::unique_ptr<PhysicsWorld> fresh = NewWorldWithTheseWalls();
  // The motor settings are carried over because the program goes on running and would not set them
  // again.
  for (int wheel = 0; wheel < 2; ++wheel) {
    const MotorSetting m = world_->motor(wheel);
    fresh->SetMotor(wheel, m.velocity, m.max_force);
  }
  world_ = std::move(fresh);
}

void Simulator::Tick() {
  // A held tick changes nothing: the count stands still and the record of the last tick stays
  // readable.
  if (minimized_ || interpreter_.paused()) return;
  ++ticks_;
  ClearRecord();
  events_.tick = ticks_;
  // A SETXY inside the step settles the car with physics steps of its own,
  // whose contacts count with the tick's.
  in_tick_ = true;
  sound_.Tick();
  // The statement runs before the physics step, so a motor command already acts in this tick,
  // while the sensors it reads are those of the tick before.
  interpreter_.StepProgram();
  events_.statement = interpreter_.stepped_statement();
  // Cleared only now, after the statement has read them; OnContact sets them again during the
  // step. Flags raised by a SETXY in the statement are dropped here too, though its contacts stay
  // in the record.
  sensors_.WallLeft = sensors_.WallFront = sensors_.WallRight = false;
  Guarded([this] { world_->StepWorld(kTickSeconds); });
  in_tick_ = false;
  FinishContacts();
  // The ground is sampled before the pen is updated for this tick.
  UpdateSensors();
  pen_.Update(CarFloorPixel());
}

void Simulator::RecordContact(CarPart part, int wall) {
  const WallContact contact{part, wall};
  std::vector<WallContact>& contacts = events_.contacts;
  // A pair meets at several points in a step and again in every step.
  if (std::find(contacts.begin(), contacts.end(), contact) == contacts.end()) {
    contacts.push_back(contact);
  }
}

// set_difference needs both lists sorted, and contacts_before_ was sorted here a tick ago. If the
// car touched walls 1 and 2 with one part before and touches 2 and 3 now, the contact with 3 has
// begun and that with 1 has ended.
void Simulator::FinishContacts() {
  std::sort(events_.contacts.begin(), events_.contacts.end());
  std::set_difference(events_.contacts.begin(), events_.contacts.end(),
                      contacts_before_.begin(), contacts_before_.end(),
                      std::back_inserter(events_.contacts_begun));
  std::set_difference(contacts_before_.begin(), contacts_before_.end(),
                      events_.contacts.begin(), events_.contacts.end(),
                      std::back_inserter(events_.contacts_ended));
}

// Called by the world while it steps, with the two objects in either order. A bar raises its flag
// on touching anything, not just a wall, and also outside a tick; only the record of contacts is
// kept to ticks. Where two bars meet, only the first in the order front, left, right is flagged.
void Simulator::OnContact(const PhysicsObject& a, const PhysicsObject& b,
                          bool& handle) {
  if (in_tick_) {
    if (a.kind == ObjectKind::kCarPart && b.kind == ObjectKind::kWall) {
      RecordContact(a.part, b.wall_index);
    } else if (b.kind == ObjectKind::kCarPart && a.kind == ObjectKind::kWall) {
      RecordContact(b.part, a.wall_index);
    }
  }
  bool* flag = nullptr;
  if (IsBar(a, CarPart::kSenserF) || IsBar(b, CarPart::kSenserF)) {
    flag = &sensors_.WallFront;
  } else if (IsBar(a, CarPart::kSenserL) || IsBar(b, CarPart::kSenserL)) {
    flag = &sensors_.WallLeft;
  } else if (IsBar(a, CarPart::kSenserR) || IsBar(b, CarPart::kSenserR)) {
    flag = &sensors_.WallRight;
  } else {
    return;
  }
  // The bars only feel: they pass through what they touch.
  handle = false;
  *flag = true;
}

// Refreshes the ground colours and the heading only; the wall flags belong to OnContact.
void Simulator::UpdateSensors() {
  const Pose car = world_->BodyPose(CarPart::kCarBody);
  const std::array<Rgb, 3> colors = SampleGround(pen_.texture(), car);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    sensors_.GroundColor[i] = ToColorRef(colors[i]);
    sensors_.ColorCode[i] = ColorClass(colors[i]);
    // Bit 7 splits dark from bright: a luma of 127 is dark, 128 is bright.
    sensors_.GroundBright[i] = (Luma(colors[i]) & 0x80) != 0;
  }
  sensors_.Heading = CompassHeading(car);
}

FloorPixel Simulator::CarFloorPixel() const {
  const Vec3 p = world_->BodyPose(CarPart::kCarBody).position;
  return NearestFloorPixel(p.x, p.z);
}

void Simulator::SetArenaWalls(std::span<const WallRecord> walls) {
  // Counts only changes made from outside a tick, not those the program makes in its own
  // statement.
  if (!in_tick_) ++wall_changes_;
  world_->ClearWalls();
  int left_out = 0;
  for (const WallRecord& r : walls) {
    const WallBox box{r.x, r.y, r.width, r.angle};
    world_->AddArenaWall(box);
    // Counted for a single message after the loop, however many walls are concerned.
    if (!IsWallInReach(box)) ++left_out;
  }
  if (left_out > 0) AddMessage(LeftOutWallsMessage(left_out));
}

// The new world has no walls. The contacts cleared here are not reported as ended later: the next
// tick's ClearRecord swaps in the empty list.
void Simulator::ResetWorld() {
  CarTouched();
  ClearRecord();
  world_ = NewWorld();
  world_as_made_ = true;
  pen_.Reset();
  sensors_ = SensorState();
  leds_ = {};
}

SimulatorStart Simulator::DescribeStart() const {
  SimulatorStart start;
  start.walls = world_->walls();
  start.pen = pen_;
  // A car still as the world made it is left out, so that PutStart leaves the new world's car
  // untouched rather than placing it anew.
  if (!world_as_made_) {
    const Pose car = world_->BodyPose(CarPart::kCarBody);
    // The chassis' direction axis points to its back: (-sin h, 0, cos h)
    // at compass heading h.
    double degrees =
        std::atan2(-car.direction.x, car.direction.z) * 180.0 / M_PI;
    // atan2 gives -180 to 180: a direction of (1, 0, 0) yields -90, which becomes heading 270.
    if (degrees < 0) degrees += 360;
    start.car = CarPlace{car.position.x, car.position.z, degrees};
  }
  start.motors = {world_->motor(0), world_->motor(1)};
  start.leds = leds_;
  start.sensors = sensors_;
  start.loops = interpreter_.loop_table();
  return start;
}

// The order matters: walls and floor come before the car, because placing it samples the ground,
// and the motors come after, so that they do not drive the car while it is being placed.
void Simulator::PutStart(const SimulatorStart& start) {
  ResetWorld();
  ReplaceWallBoxes(start.walls);
  RestoreFloorAndReadings(start);
  if (start.car) {
    PlaceCar(start.car->x, start.car->z, start.car->compass_degrees);
    // What the program's first statement reads, as it would have read it.
    sensors_ = start.sensors;
  }
  for (int wheel = 0; wheel < 2; ++wheel) {
    const MotorSetting& m = start.motors[static_cast<std::size_t>(wheel)];
    world_->SetMotor(wheel, m.velocity, m.max_force);
  }
  interpreter_.set_loop_table(start.loops);
}

void Simulator::ReplaceWallBoxes(std::span<const WallBox> walls) {
  if (!in_tick_) ++wall_changes_;
  world_->ClearWalls();
  for (const WallBox& wall : walls) world_->AddArenaWall(wall);
}

void Simulator::RestoreFloorAndReadings(const SimulatorStart& start) {
  pen_ = start.pen;
  leds_ = start.leds;
  sensors_ = start.sensors;
}

// The ground readings and the heading keep their old values until the next tick.
void Simulator::ResetCar() {
  Guarded([this] { world_->Reset(); });
}

// Gives the car a wholly new world but keeps walls, floor, pen and LEDs. The motor settings must
// be read before the old world goes.
void Simulator::RenewCar(bool keep_drive) {
  CarTouched();
  const std::array<MotorSetting, 2> before = {world_->motor(0),
                                              world_->motor(1)};
  world_ = NewWorldWithTheseWalls();
  world_as_made_ = true;
  if (keep_drive) {
    // Only a turning wheel is set again: a braked wheel at rest and a free
    // one behave alike, and a free one leaves the new world exactly as a
    // new simulator has it.
    for (int wheel = 0; wheel < 2; ++wheel) {
      const MotorSetting& motor = before[static_cast<std::size_t>(wheel)];
      if (motor.velocity != 0) {
        world_->SetMotor(wheel, motor.velocity, motor.max_force);
      }
    }
  }
  sensors_ = SensorState();
  UpdateSensors();
}

void Simulator::PlaceCar(double x, double z, double compass_degrees) {
  Guarded([this, x, z, compass_degrees] {
    world_->PlaceCar(x, z, compass_degrees);
  });
  UpdateSensors();
}

void Simulator::LoadFloorPicture(const std::string& path) {
  // The namespace is needed: inside the class the bare name would find this method. The picture is
  // loaded first, so a load that throws leaves the floor as it was.
  pen_.ReplaceCanvas(varnock::LoadFloorPicture(path));
}

void Simulator::SetFloorPicture(const FloorCanvas& picture) {
  pen_.ReplaceCanvas(picture);
}

void Simulator::ClearFloor() { pen_.ClearFloor(); }

void Simulator::RemoveArenaWalls() {
  if (!in_tick_) ++wall_changes_;
  world_->ClearWalls();
}

// world_as_made_ stays as it is, since setting motors does not move the car; DescribeStart gives
// the motors separately.
void Simulator::SetBothMotors(float left, float right, float max_force) {
  CarTouched();
  world_->SetMotor(0, left, max_force);
  world_->SetMotor(1, right, max_force);
}

void Simulator::MotorsBrake() { SetBothMotors(0, 0, kBrakeForce); }

void Simulator::MotorsForward() {
  SetBothMotors(kDriveSpeed, kDriveSpeed, kDriveForce);
}

void Simulator::MotorsBackward() {
  SetBothMotors(-kDriveSpeed, -kDriveSpeed, kDriveForce);
}

void Simulator::MotorsTurnLeft() {
  SetBothMotors(-kDriveSpeed, kDriveSpeed, kDriveForce);
}

void Simulator::MotorsTurnRight() {
  SetBothMotors(kDriveSpeed, -kDriveSpeed, kDriveForce);
}

// Scales -255 to 255 onto the drive speed and clamps what lies beyond: 300 counts as 255 and gives
// 5 radians a second, 51 gives 1.
void Simulator::MotorsSet(int16_t left, int16_t right) {
  const auto speed = [](int16_t v) {
    const int limited = std::clamp<int>(v, -255, 255);
    return static_cast<float>(limited / 255.0 * kDriveSpeed);
  };
  SetBothMotors(speed(left), speed(right), kDriveForce);
}

std::array<int, 2> Simulator::MotorSpeeds() const {
  std::array<int, 2> speeds{};
  for (int wheel = 0; wheel < 2; ++wheel) {
    // Rounded, not cut off, so that a value given to MotorsSet comes back unchanged despite the
    // float between.
    speeds[static_cast<std::size_t>(wheel)] = static_cast<int>(
        std::lround(world_->motor(wheel).velocity / kDriveSpeed * 255.0));
  }
  return speeds;
}

void Simulator::SetCarXY(int16_t x, int16_t y) {
  const WorldXZ at = XYToWorld(x, y);
  // The sensors are not refreshed here; within a tick, Tick does so after its physics step.
  Guarded([this, at] { world_->PlaceCar(at.x, at.z); });
}

void Simulator::SetLeds(int16_t bits) {
  for (std::size_t i = 0; i < leds_.size(); ++i) {
    // A clear bit sets the LED's entry to true: bits 5 makes entries 0 and 2 false and the others
    // true.
    leds_[i] = (bits & (1 << i)) == 0;
  }
}

void Simulator::PenDown() { pen_.PenDown(CarFloorPixel()); }
void Simulator::PenUp() { pen_.PenUp(); }
void Simulator::PenResetForRun() { pen_.ResetForRun(); }
void Simulator::SetPenColor(int16_t index) { pen_.SetPenColor(index); }
void Simulator::FillFloor(int16_t index) { pen_.FillFloor(index); }
void Simulator::SetPenWidth(int16_t width) { pen_.SetPenWidth(width); }

// Sounds are noted in the tick's record as well as played, so the record holds them whatever the
// sound port does.
void Simulator::PlayVoiceClip(int16_t number) {
  events_.sounds.push_back({CarSound::kVoiceClip, number});
  sound_.PlayVoiceClip(number);
}
void Simulator::PlayDigits(std::string_view digits, int pairs, int16_t key) {
  events_.sounds.push_back({CarSound::kMelody, 0});
  sound_.PlayDigits(digits, pairs, key);
}
bool Simulator::IsMelodyPlaying() { return sound_.IsMelodyPlaying(); }
void Simulator::StartClock() {
  events_.sounds.push_back({CarSound::kClock, 0});
  sound_.StartClock();
}
bool Simulator::IsClockRunning() { return sound_.IsClockRunning(); }

}  // namespace varnock
