#include "simulation/physics_world.h"

#include <ode/ode.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace varnock {
namespace {

constexpr int kMaxContactsPerPair = 8;
constexpr int kSettlingSteps = 50;
constexpr double kStepSeconds = 0.01;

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

// Friction of a contact: the mean of the two surfaces, except where the
// chassis rests on the floor. There it glides like the real car's caster:
// with the mean (500) the chassis drags and the car crawls and barely turns.
double CombinedFriction(const PhysicsObject& a, const PhysicsObject& b) {
  if ((IsChassis(a) && b.kind == ObjectKind::kFloor) ||
      (IsChassis(b) && a.kind == ObjectKind::kFloor)) {
    return kChassisFloorMu;
  }
  return (a.mu + b.mu) / 2;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  InitOde();
  world_ = dWorldCreate();
  dWorldSetGravity(world_, 0, -9.8, 0);
  dWorldSetCFM(world_, 0.00001);
  dWorldSetERP(world_, kWorldErp);
  dWorldSetCFM(world_, kWorldCfm);
  dWorldSetQuickStepNumIterations(world_, kSolverIterations);
  dWorldSetAutoDisableFlag(world_, 0);
  space_ = dHashSpaceCreate(nullptr);
  contacts_ = dJointGroupCreate(0);

  floor_object_ = {ObjectKind::kFloor, CarPart::kCarBody, -1, kFloorMu};
  floor_ = dCreatePlane(space_, 0, 1, 0, 0);
  dGeomSetData(floor_, &floor_object_);
  CreateCar();
}

PhysicsWorld::~PhysicsWorld() {
  dJointGroupDestroy(contacts_);
  dSpaceDestroy(space_);
  dWorldDestroy(world_);
}

void PhysicsWorld::CreateCar() {
  for (int i = 0; i < kCarPartCount; ++i) {
    const CarPartLayout& layout = kCarLayout[static_cast<std::size_t>(i)];
    Part& p = parts_[static_cast<std::size_t>(i)];
    p.object = {ObjectKind::kCarPart, static_cast<CarPart>(i), -1, layout.mu};
    p.body = dBodyCreate(world_);
    dMass mass;
    if (layout.shape == ShapeKind::kCylinder) {
      p.geom = dCreateCylinder(space_, layout.size.x, layout.size.y);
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
      p.geom = dCreateBox(space_, layout.size.x, layout.size.y, layout.size.z);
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
    hinges_[static_cast<std::size_t>(i)] = hinge;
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
  static_cast<PhysicsWorld*>(data)->Collide(a, b);
}

void PhysicsWorld::Collide(dGeomID a, dGeomID b) {
  dBodyID body_a = dGeomGetBody(a);
  dBodyID body_b = dGeomGetBody(b);
  // Two static shapes (floor, walls) never move, so their contacts could not
  // change anything.
  if (body_a == nullptr && body_b == nullptr) return;
  if (body_a != nullptr && body_b != nullptr &&
      dAreConnectedExcluding(body_a, body_b, dJointTypeContact)) {
    return;
  }
  dContact contacts[kMaxContactsPerPair];
  const int count =
      dCollide(a, b, kMaxContactsPerPair, &contacts[0].geom, sizeof(dContact));
  if (count <= 0) return;
  const auto* object_a = static_cast<const PhysicsObject*>(dGeomGetData(a));
  const auto* object_b = static_cast<const PhysicsObject*>(dGeomGetData(b));
  const double mu = CombinedFriction(*object_a, *object_b);
  for (int i = 0; i < count; ++i) {
    dContact& contact = contacts[i];
    contact.surface = dSurfaceParameters{};
    contact.surface.mode = 0;
    contact.surface.mu = mu;
    bool handle = true;
    if (contact_event_) contact_event_(*object_a, *object_b, handle);
    if (!handle) continue;
    dJointID joint = dJointCreateContact(world_, contacts_, &contact);
    dJointAttach(joint, body_a, body_b);
  }
}

void PhysicsWorld::StepWorld(double dt) {
  // The solver shuffles its constraints with ODE's one random generator;
  // each world keeps its own seed so that it plays out the same whatever
  // other worlds do.
  dRandSetSeed(random_seed_);
  dSpaceCollide(space_, this, &PhysicsWorld::NearCallback);
  dWorldQuickStep(world_, dt);
  dJointGroupEmpty(contacts_);
  random_seed_ = dRandGetSeed();
}

void PhysicsWorld::ResetBodyPose(CarPart which, double x, double z) {
  const CarPartLayout& layout = kCarLayout[static_cast<std::size_t>(which)];
  dBodyID body = part(which).body;
  dMatrix3 rotation;
  RotationFromAxes(layout.start_direction, layout.start_up, rotation);
  dBodySetRotation(body, rotation);
  dBodySetPosition(body, layout.start_position.x + x, layout.start_position.y,
                   layout.start_position.z + z);
  dBodySetLinearVel(body, 0, 0, 0);
  dBodySetAngularVel(body, 0, 0, 0);
  dBodySetForce(body, 0, 0, 0);
  dBodySetTorque(body, 0, 0, 0);
}

void PhysicsWorld::PlaceCar(double x, double z) {
  for (int round = 0; round < 2; ++round) {
    for (CarPart p : kPlacementOrder) ResetBodyPose(p, x, z);
    for (int i = 0; i < kSettlingSteps; ++i) StepWorld(kStepSeconds);
  }
}

void PhysicsWorld::SetMotor(int wheel, float velocity, float max_force) {
  MotorSetting& setting = motors_[static_cast<std::size_t>(wheel)];
  dJointID hinge = hinges_[static_cast<std::size_t>(wheel)];
  if (setting.max_force != max_force) {
    setting.max_force = max_force;
    dJointSetHingeParam(hinge, dParamFMax, max_force);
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
  wall_objects_.clear();
  walls_.clear();
}

void PhysicsWorld::AddArenaWall(const WallBox& wall) {
  const int index = static_cast<int>(walls_.size());
  walls_.push_back(wall);
  auto object = std::make_unique<PhysicsObject>(
      PhysicsObject{ObjectKind::kWall, CarPart::kCarBody, index, kWallMu});
  dGeomID geom = nullptr;
  const bool buildable = std::isfinite(wall.x) && std::isfinite(wall.y) &&
                         std::isfinite(wall.width) &&
                         std::isfinite(wall.angle) && wall.width > 0;
  if (buildable) {
    geom = dCreateBox(space_, wall.width, kWallHeight, kWallThickness);
    dGeomSetPosition(geom, wall.x, kWallCentreHeight, wall.y);
    dMatrix3 rotation;
    dRFromAxisAndAngle(rotation, 0, 1, 0, wall.angle * M_PI / 180.0);
    dGeomSetRotation(geom, rotation);
    dGeomSetData(geom, object.get());
  }
  wall_geoms_.push_back(geom);
  wall_objects_.push_back(std::move(object));
}

}  // namespace varnock
