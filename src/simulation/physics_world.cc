#include "simulation/physics_world.h"

#include <ode/ode.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace varnock {
namespace {

constexpr int kMaxContactsPerPair = 8;
constexpr int kSettlingSteps = 50;
// How deep, in units, the chassis lies in a wall while the contact still
// pushes it out at the full correcting speed.
constexpr double kWallPushOutDepth =
    kMaxCorrectingSpeed * kTickSeconds / kWorldErp;

[[noreturn]] void ThrowOdeError(int number, const char* message, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, message, args);
  throw PhysicsError("ODE error " + std::to_string(number) + ": " + text);
}

void IgnoreOdeMessage(int, const char*, va_list) {}

void InitOde() {
  static std::once_flag once;
  std::call_once(once, [] {
    dInitODE2(0);
    // ODE would abort the program; an exception lets the simulator recover.
    dSetErrorHandler(&ThrowOdeError);
    dSetDebugHandler(&ThrowOdeError);
    dSetMessageHandler(&IgnoreOdeMessage);
  });
  dAllocateODEDataForThread(dAllocateMaskAll);
}

Vec3 Normalised(Vec3 v) {
  const double length = Length(v);
  return length > 0 ? (1.0 / length) * v : Vec3{0, 0, 1};
}

// The body rotation whose columns are the body's X, up and direction axes.
void RotationFromAxes(Vec3 direction, Vec3 up, dMatrix3 r) {
  const Vec3 z = Normalised(direction);
  const Vec3 x = Normalised(Cross(up, z));
  const Vec3 y = Cross(z, x);
  r[0] = x.x;
  r[1] = y.x;
  r[2] = z.x;
  r[3] = 0;
  r[4] = x.y;
  r[5] = y.y;
  r[6] = z.y;
  r[7] = 0;
  r[8] = x.z;
  r[9] = y.z;
  r[10] = z.z;
  r[11] = 0;
}

Vec3 ToVec3(const dReal* v) { return {v[0], v[1], v[2]}; }

bool IsChassis(const PhysicsObject& o) {
  return o.kind == ObjectKind::kCarPart && o.part == CarPart::kCarBody;
}

bool IsWheel(const PhysicsObject& o) {
  return o.kind == ObjectKind::kCarPart &&
         (o.part == CarPart::kWheel1 || o.part == CarPart::kWheel2);
}

// What a shape's bounding box covers of the floor.
FloorArea FloorAreaOf(dGeomID geom) {
  dReal box[6];
  dGeomGetAABB(geom, box);
  return {box[0], box[1], box[4], box[5]};
}

// Friction of a contact: the mean of the two surfaces, except where the
// chassis touches the floor. There it glides like the real car's caster: with
// the mean (500) the chassis drags, and the car crawls at 1.5 units/s
// instead of 2.5 and turns at about 40 degrees/s instead of 300.
// Against a wall the mean holds, so a car that meets a wall stops there
// instead of sliding along it or round its end.
double CombinedFriction(const PhysicsObject& a, const PhysicsObject& b) {
  const bool floor_a = a.kind == ObjectKind::kFloor;
  const bool floor_b = b.kind == ObjectKind::kFloor;
  if ((IsChassis(a) && floor_b) || (IsChassis(b) && floor_a)) {
    return kChassisGlideMu;
  }
  return (a.mu + b.mu) / 2;
}

// A wheel is thin: it touches the floor in one point, below its centre. ODE
// finds one or two points along the rim, as the wheel happens to lean by a
// hair; held at two points a wheel's width apart it could not pivot, and a
// contact that jumps from rim to rim makes the car veer.
void TouchBelowCentre(const dReal* wheel_centre, dContact* contacts,
                      int count) {
  dContactGeom& merged = contacts[0].geom;
  for (int i = 1; i < count; ++i) {
    merged.depth = std::max(merged.depth, contacts[i].geom.depth);
  }
  merged.pos[0] = wheel_centre[0];
  merged.pos[1] = 0;
  merged.pos[2] = wheel_centre[2];
}

// The contact of the chassis (a vertical disc at chassis_position) with a wall
// box, worked out in the floor plane, with its normal pointing from the wall
// to the chassis. A wall stands taller than the car, so it only ever pushes
// sideways; a chassis overlapping the wall's centre line is pushed out across
// the nearer face. (ODE's own cylinder-box test pushes such a chassis down
// into the floor, or finds no contact at all.)
bool ChassisWallContact(const dReal* chassis_position, const WallBox& wall,
                        dContactGeom& contact) {
  const double radius =
      kCarLayout[static_cast<std::size_t>(CarPart::kCarBody)].size.x;
  const double turn = wall.angle * M_PI / 180.0;
  // The wall's own axes on the floor: along its length and across it.
  const double along_x = std::cos(turn), along_z = -std::sin(turn);
  const double across_x = std::sin(turn), across_z = std::cos(turn);
  const double dx = chassis_position[0] - wall.x;
  const double dz = chassis_position[2] - wall.y;
  const double a = dx * along_x + dz * along_z;
  const double b = dx * across_x + dz * across_z;
  const double half_length = wall.width / 2;
  const double half_thickness = kWallThickness / 2;
  const double nearest_a = std::clamp(a, -half_length, half_length);
  const double nearest_b = std::clamp(b, -half_thickness, half_thickness);
  double normal_a = 0, normal_b = 0, depth = 0;
  if (a != nearest_a || b != nearest_b) {
    const double distance = std::hypot(a - nearest_a, b - nearest_b);
    if (distance >= radius) return false;
    normal_a = (a - nearest_a) / distance;
    normal_b = (b - nearest_b) / distance;
    depth = radius - distance;
  } else {
    const double out_across = radius + half_thickness - std::abs(b);
    const double out_along = radius + half_length - std::abs(a);
    if (out_across <= out_along) {
      normal_b = b < 0 ? -1 : 1;
      depth = out_across;
    } else {
      normal_a = a < 0 ? -1 : 1;
      depth = out_along;
    }
  }
  const double normal_x = normal_a * along_x + normal_b * across_x;
  const double normal_z = normal_a * along_z + normal_b * across_z;
  contact = dContactGeom{};
  contact.pos[0] = chassis_position[0] - normal_x * (radius - depth);
  contact.pos[1] = chassis_position[1];
  contact.pos[2] = chassis_position[2] - normal_z * (radius - depth);
  contact.normal[0] = normal_x;
  contact.normal[2] = normal_z;
  contact.depth = depth;
  return true;
}

}  // namespace

bool IsWallInReach(const WallBox& wall) {
  if (!std::isfinite(wall.x) || !std::isfinite(wall.y) ||
      !std::isfinite(wall.width) || !std::isfinite(wall.angle)) {
    return false;
  }
  const WallEnds ends = WallEndPoints(wall);
  for (const FloorPoint& p : {ends.first, ends.second}) {
    if (!(std::abs(p.x) <= kWallReach && std::abs(p.y) <= kWallReach)) {
      return false;
    }
  }
  return true;
}

PhysicsWorld::PhysicsWorld() {
  InitOde();
  world_ = dWorldCreate();
  dWorldSetGravity(world_, 0, -9.8, 0);
  dWorldSetERP(world_, kWorldErp);
  dWorldSetCFM(world_, kWorldCfm);
  dWorldSetContactMaxCorrectingVel(world_, kMaxCorrectingSpeed);
  dWorldSetContactSurfaceLayer(world_, kContactSurfaceLayer);
  dWorldSetAutoDisableFlag(world_, 0);
  car_space_ = dSimpleSpaceCreate(nullptr);
  contacts_ = dJointGroupCreate(0);

  floor_object_ = {ObjectKind::kFloor, CarPart::kCarBody, -1, kFloorMu};
  floor_ = dCreatePlane(nullptr, 0, 1, 0, 0);
  dGeomSetData(floor_, &floor_object_);
  CreateCar();
}

PhysicsWorld::~PhysicsWorld() {
  // ODE reports misuse by calling the error handler, which throws; a world
  // that failed half-way through a step may still trip such a check here.
  try {
    dJointGroupDestroy(contacts_);
    ClearWalls();
    dGeomDestroy(floor_);
    dSpaceDestroy(car_space_);
    dWorldDestroy(world_);
  } catch (const PhysicsError&) {
  }
}

void PhysicsWorld::CreateCar() {
  for (int i = 0; i < kCarPartCount; ++i) {
    const CarPartLayout& layout = kCarLayout[static_cast<std::size_t>(i)];
    Part& p = parts_[static_cast<std::size_t>(i)];
    p.object = {ObjectKind::kCarPart, static_cast<CarPart>(i), -1, layout.mu};
    p.body = dBodyCreate(world_);
    dMass mass;
    if (layout.shape == ShapeKind::kCylinder) {
      p.geom = dCreateCylinder(car_space_, layout.size.x, layout.size.y);
      // ODE's cylinders stand along their local Z; ours along the body's
      // local Y.
      dMatrix3 offset;
      RotationFromAxes({0, 1, 0}, {0, 0, -1}, offset);
      dGeomSetBody(p.geom, p.body);
      dGeomSetOffsetRotation(p.geom, offset);
      // The inertia is that of a cylinder along the body's Z axis, as the
      // car was always modelled.
      dMassSetCylinder(&mass, 1, 3, layout.size.x, layout.size.y);
    } else {
      p.geom =
          dCreateBox(car_space_, layout.size.x, layout.size.y, layout.size.z);
      dGeomSetBody(p.geom, p.body);
      dMassSetBox(&mass, 1, layout.size.x, layout.size.y, layout.size.z);
    }
    dBodySetMass(p.body, &mass);
    dGeomSetData(p.geom, &p.object);
    ResetBodyPose(static_cast<CarPart>(i));
  }

  dBodyID chassis = part(CarPart::kCarBody).body;
  const CarPart wheels[2] = {CarPart::kWheel1, CarPart::kWheel2};
  for (int i = 0; i < 2; ++i) {
    const CarPartLayout& layout =
        kCarLayout[static_cast<std::size_t>(wheels[i])];
    dJointID hinge = dJointCreateHinge(world_, nullptr);
    dJointAttach(hinge, chassis, part(wheels[i]).body);
    dJointSetHingeAnchor(hinge, layout.start_position.x,
                         layout.start_position.y, layout.start_position.z);
    dJointSetHingeAxis(hinge, 1, 0, 0);
    dJointSetHingeParam(hinge, dParamFMax, kFreeWheelFriction);
    hinges_[static_cast<std::size_t>(i)] = hinge;
  }
  // A sixth joint keeps the chassis level: it may turn about the vertical
  // only. Stopping within a tick needs many times gravity, which would pitch
  // a free car over its front rim and lift its wheels off the floor for a
  // seventh of a second, so that a turn just after a drive would lose a
  // quarter of its angle.
  dJointID level = dJointCreateAMotor(world_, nullptr);
  dJointAttach(level, chassis, nullptr);
  dJointSetAMotorMode(level, dAMotorUser);
  dJointSetAMotorNumAxes(level, 2);
  dJointSetAMotorAxis(level, 0, 0, 1, 0, 0);
  dJointSetAMotorAxis(level, 1, 0, 0, 0, 1);
  for (const int param : {dParamVel, dParamVel2}) {
    dJointSetAMotorParam(level, param, 0);
  }
  for (const int param : {dParamFMax, dParamFMax2}) {
    dJointSetAMotorParam(level, param, dInfinity);
  }
  const std::pair<CarPart, Vec3> bars[3] = {{CarPart::kSenserL, {1, 0, 0}},
                                            {CarPart::kSenserF, {0, 0, 1}},
                                            {CarPart::kSenserR, {-1, 0, 0}}};
  for (const auto& [bar, axis] : bars) {
    dJointID slider = dJointCreateSlider(world_, nullptr);
    dJointAttach(slider, chassis, part(bar).body);
    dJointSetSliderAxis(slider, axis.x, axis.y, axis.z);
    dJointSetSliderParam(slider, dParamLoStop, -0.001);
    dJointSetSliderParam(slider, dParamHiStop, 0.001);
  }
}

void PhysicsWorld::NearCallback(void* data, dGeomID a, dGeomID b) {
  auto* self = static_cast<PhysicsWorld*>(data);
  if (self->collision_error_) return;
  // An exception must not pass through ODE's collide call: the space would
  // stay locked, and every later change of it would fail.
  try {
    self->Collide(a, b);
  } catch (...) {
    self->collision_error_ = std::current_exception();
  }
}

template <typename CollideCall>
void PhysicsWorld::CollideSafely(CollideCall call) {
  call();
  if (collision_error_)
    std::rethrow_exception(std::exchange(collision_error_, {}));
}

void PhysicsWorld::Collide(dGeomID a, dGeomID b) {
  dBodyID body_a = dGeomGetBody(a);
  dBodyID body_b = dGeomGetBody(b);
  if (body_a != nullptr && body_b != nullptr &&
      dAreConnectedExcluding(body_a, body_b, dJointTypeContact)) {
    return;
  }
  const auto* object_a = static_cast<const PhysicsObject*>(dGeomGetData(a));
  const auto* object_b = static_cast<const PhysicsObject*>(dGeomGetData(b));
  const bool wall_a = object_a->kind == ObjectKind::kWall;
  const bool wall_b = object_b->kind == ObjectKind::kWall;
  // The wheels lie inside the chassis's outline: a wall reaches them only
  // through the chassis.
  if ((wall_a && IsWheel(*object_b)) || (wall_b && IsWheel(*object_a))) return;

  dContact contacts[kMaxContactsPerPair];
  int count = 0;
  bool chassis_on_wall = false;
  if ((wall_a && IsChassis(*object_b)) || (wall_b && IsChassis(*object_a))) {
    const PhysicsObject& wall = wall_a ? *object_a : *object_b;
    dContactGeom& contact = contacts[0].geom;
    if (!ChassisWallContact(dGeomGetPosition(wall_a ? b : a),
                            walls_[static_cast<std::size_t>(wall.wall_index)],
                            contact)) {
      return;
    }
    // ODE's normal points the way the first shape must move to get free.
    if (wall_a) {
      for (int k = 0; k < 3; ++k) contact.normal[k] = -contact.normal[k];
    }
    contact.g1 = a;
    contact.g2 = b;
    count = 1;
    chassis_on_wall = true;
    if (contact.depth > kWallThickness / 2) chassis_in_wall_ = true;
  } else {
    count = dCollide(a, b, kMaxContactsPerPair, &contacts[0].geom,
                     sizeof(dContact));
    if (count <= 0) return;
    const bool wheel_on_floor =
        (IsWheel(*object_a) && object_b->kind == ObjectKind::kFloor) ||
        (IsWheel(*object_b) && object_a->kind == ObjectKind::kFloor);
    if (wheel_on_floor) {
      TouchBelowCentre(dGeomGetPosition(IsWheel(*object_a) ? a : b), contacts,
                       count);
      count = 1;
    }
  }
  double mu = CombinedFriction(*object_a, *object_b);
  // A car put down inside a wall is pushed straight out: braked wheels that
  // gripped would make it lurch and twist as they gave way.
  if (chassis_in_wall_ && (IsWheel(*object_a) || IsWheel(*object_b))) mu = 0;
  int mode = 0;
  if (chassis_on_wall) {
    // The wall holds the chassis as hard as the car presses against it, so a
    // car that drives into a wall stops there, and one that merely touches
    // it drives on along it. (ODE's plain friction would hold a touching
    // chassis with the full force.)
    mode = dContactApprox1;
    // A chassis still being pushed out of the wall at the full correcting
    // speed slides out: held at the rim, it would be twisted round the wheels.
    if (contacts[0].geom.depth > kWallPushOutDepth) mu = 0;
  }
  for (int i = 0; i < count; ++i) {
    dContact& contact = contacts[i];
    contact.surface = dSurfaceParameters{};
    contact.surface.mode = mode;
    contact.surface.mu = mu;
    bool handle = true;
    if (contact_event_) contact_event_(*object_a, *object_b, handle);
    if (!handle) continue;
    dJointID joint = dJointCreateContact(world_, contacts_, &contact);
    dJointAttach(joint, body_a, body_b);
  }
}

void PhysicsWorld::CollideWithWalls() {
  FloorArea car = FloorAreaOf(parts_[0].geom);
  for (const Part& p : parts_) {
    const FloorArea area = FloorAreaOf(p.geom);
    car = {std::min(car.min_x, area.min_x), std::max(car.max_x, area.max_x),
           std::min(car.min_z, area.min_z), std::max(car.max_z, area.max_z)};
  }
  for (const int index : wall_grid_.Near(car)) {
    dGeomID wall = wall_geoms_[static_cast<std::size_t>(index)];
    const FloorArea wall_area = FloorAreaOf(wall);
    for (const Part& p : parts_) {
      if (Overlaps(FloorAreaOf(p.geom), wall_area)) Collide(p.geom, wall);
    }
  }
}

void PhysicsWorld::StepWorld(double dt) {
  // The walls first: whether the chassis is inside one decides the wheels'
  // grip on the floor.
  chassis_in_wall_ = false;
  CollideWithWalls();
  CollideSafely([this] {
    dSpaceCollide2(reinterpret_cast<dGeomID>(car_space_), floor_, this,
                   &NearCallback);
  });
  CollideSafely([this] { dSpaceCollide(car_space_, this, &NearCallback); });
  // ODE's exact solver: the iterative quick-step does not converge, in any
  // affordable number of iterations, for a heavy chassis held by firm joints
  // to light wheels; what it leaves over acts as softness and the brakes slip.
  // The exact step is no slower for a car of six bodies.
  dWorldStep(world_, dt);
  dJointGroupEmpty(contacts_);
}

void PhysicsWorld::ResetBodyPose(CarPart which, double x, double z,
                                 double compass_degrees) {
  const CarPartLayout& layout = kCarLayout[static_cast<std::size_t>(which)];
  dBodyID body = part(which).body;
  // The compass counts the other way round from a turn about world Y.
  const double turn = -compass_degrees * M_PI / 180.0;
  const auto turned = [turn, c = std::cos(turn), s = std::sin(turn)](Vec3 v) {
    // Unturned poses stay bit for bit as they always were.
    if (turn == 0) return v;
    return Vec3{v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
  };
  dMatrix3 rotation;
  RotationFromAxes(turned(layout.start_direction), turned(layout.start_up),
                   rotation);
  dBodySetRotation(body, rotation);
  const Vec3 at = turned(layout.start_position);
  dBodySetPosition(body, at.x + x, at.y, at.z + z);
  dBodySetLinearVel(body, 0, 0, 0);
  dBodySetAngularVel(body, 0, 0, 0);
  dBodySetForce(body, 0, 0, 0);
  dBodySetTorque(body, 0, 0, 0);
}

void PhysicsWorld::PlaceCar(double x, double z, double compass_degrees) {
  for (int round = 0; round < 2; ++round) {
    for (CarPart p : kPlacementOrder) {
      ResetBodyPose(p, x, z, compass_degrees);
    }
    for (int i = 0; i < kSettlingSteps; ++i) StepWorld(kTickSeconds);
  }
}

void PhysicsWorld::SetMotor(int wheel, float velocity, float max_force) {
  MotorSetting& setting = motors_[static_cast<std::size_t>(wheel)];
  dJointID hinge = hinges_[static_cast<std::size_t>(wheel)];
  if (setting.max_force != max_force) {
    setting.max_force = max_force;
    dJointSetHingeParam(hinge, dParamFMax,
                        max_force > 0 ? max_force : kFreeWheelFriction);
    ++motor_parameter_writes_;
  }
  if (setting.velocity != velocity) {
    setting.velocity = velocity;
    dJointSetHingeParam(hinge, dParamVel, velocity);
    ++motor_parameter_writes_;
  }
}

Pose PhysicsWorld::BodyPose(CarPart which) const {
  dBodyID body = part(which).body;
  const dReal* r = dBodyGetRotation(body);
  Pose pose;
  pose.position = ToVec3(dBodyGetPosition(body));
  pose.axis_x = {r[0], r[4], r[8]};
  pose.up = {r[1], r[5], r[9]};
  pose.direction = {r[2], r[6], r[10]};
  return pose;
}

Vec3 PhysicsWorld::LinearVelocity(CarPart which) const {
  return ToVec3(dBodyGetLinearVel(part(which).body));
}

Vec3 PhysicsWorld::AngularVelocity(CarPart which) const {
  return ToVec3(dBodyGetAngularVel(part(which).body));
}

void PhysicsWorld::SetBodyVelocity(CarPart which, Vec3 linear, Vec3 angular) {
  dBodyID body = part(which).body;
  dBodySetLinearVel(body, linear.x, linear.y, linear.z);
  dBodySetAngularVel(body, angular.x, angular.y, angular.z);
}

bool PhysicsWorld::IsSane() const {
  const auto within = [](Vec3 v, double bound) {
    return varnock::IsFinite(v) && std::abs(v.x) < bound &&
           std::abs(v.y) < bound && std::abs(v.z) < bound;
  };
  for (int i = 0; i < kCarPartCount; ++i) {
    const auto which = static_cast<CarPart>(i);
    const Pose pose = BodyPose(which);
    if (!within(pose.position, 1e6) || !within(pose.axis_x, 2) ||
        !within(pose.up, 2) || !within(pose.direction, 2) ||
        !within(LinearVelocity(which), 1e4) ||
        !within(AngularVelocity(which), 1e4)) {
      return false;
    }
  }
  return true;
}

void PhysicsWorld::ClearWalls() {
  for (dGeomID geom : wall_geoms_) {
    if (geom != nullptr) dGeomDestroy(geom);
  }
  wall_geoms_.clear();
  wall_grid_.Clear();
  wall_objects_.clear();
  walls_.clear();
}

std::size_t PhysicsWorld::wall_box_count() const {
  return static_cast<std::size_t>(
      std::count_if(wall_geoms_.begin(), wall_geoms_.end(),
                    [](dGeomID geom) { return geom != nullptr; }));
}

void PhysicsWorld::AddArenaWall(const WallBox& wall) {
  const int index = static_cast<int>(walls_.size());
  walls_.push_back(wall);
  auto object = std::make_unique<PhysicsObject>(
      PhysicsObject{ObjectKind::kWall, CarPart::kCarBody, index, kWallMu});
  dGeomID geom = nullptr;
  if (IsWallInReach(wall) && wall.width > 0) {
    geom = dCreateBox(nullptr, wall.width, kWallHeight, kWallThickness);
    dGeomSetPosition(geom, wall.x, kWallCentreHeight, wall.y);
    dMatrix3 rotation;
    dRFromAxisAndAngle(rotation, 0, 1, 0, wall.angle * M_PI / 180.0);
    dGeomSetRotation(geom, rotation);
    dGeomSetData(geom, object.get());
    wall_grid_.Add(index, FloorAreaOf(geom));
  }
  wall_geoms_.push_back(geom);
  wall_objects_.push_back(std::move(object));
}

}  // namespace varnock
