#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "simulation/car_layout.h"
#include "simulation/vec3.h"
#include "simulation/wall_grid.h"
#include "walls/wall_geometry.h"

// ODE's handles, kept out of this header.
struct dxWorld;
struct dxSpace;
struct dxJointGroup;
struct dxBody;
struct dxGeom;
struct dxJoint;

namespace varnock {

/// Length of one tick, and of one physics step, in simulated seconds.
inline constexpr double kTickSeconds = 0.01;

/// Walls beyond this distance from the centre, in units along X or Z, are left
/// out of the physics world.
inline constexpr double kWallReach = 1000;

/// Whether every number of a wall is finite and both its ends lie within
/// kWallReach; the physics world builds no box for a wall that is not.
bool IsWallInReach(const WallBox& wall);

/// What a collision shape belongs to.
enum class ObjectKind { kCarPart, kFloor, kWall };

/// A registered physics object: its kind, which car part or wall it is, and
/// the friction of its contact surface.
struct PhysicsObject {
  ObjectKind kind = ObjectKind::kFloor;
  CarPart part = CarPart::kCarBody;  ///< for kCarPart
  int wall_index = -1;               ///< for kWall
  double mu = 0;
};

/// The two wheel motors' settings.
struct MotorSetting {
  float velocity = 0;   ///< target hinge rate, radians per second
  float max_force = 0;  ///< largest torque the motor may apply
};

/// An internal error that ODE reported while stepping; the world that raised
/// it must not be stepped again.
class PhysicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The arena's physics: one ODE world with the floor, the car's six bodies
/// joined by six joints, and the walls. The car's shapes are collided with
/// each other, with the floor and with the walls near the car, never the
/// walls with each other. It knows nothing of views.
class PhysicsWorld {
 public:
  /// Called for every contact point during StepWorld with the two objects;
  /// setting handle to false drops the point.
  using ContactEvent = std::function<void(
      const PhysicsObject& first, const PhysicsObject& second, bool& handle)>;

  PhysicsWorld();
  /// Never throws, even for a world that failed inside ODE.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void set_contact_event(ContactEvent event) {
    contact_event_ = std::move(event);
  }

  /// Advances the world by dt seconds (the system always passes 0.01).
  /// Throws PhysicsError when ODE fails inside the step.
  void StepWorld(double dt);

  /// Puts every body back to its start pose at rest; settles in two rounds
  /// of 50 steps. Motor settings are kept.
  void Reset() { PlaceCar(0, 0); }
  /// Places the car with its centre at world (x, z), facing compass_degrees
  /// (the compass's heading, 0 at start), in the same two rounds as Reset.
  void PlaceCar(double x, double z, double compass_degrees = 0);
  /// Sets one body to its start pose turned to compass_degrees about the
  /// centre and shifted by (x, 0, z), at rest.
  void ResetBodyPose(CarPart part, double x = 0, double z = 0,
                     double compass_degrees = 0);

  /// Sets a wheel motor (0 left, 1 right), force first; a value goes to ODE
  /// only when it differs from the last one set.
  void SetMotor(int wheel, float velocity, float max_force);
  MotorSetting motor(int wheel) const {
    return motors_[static_cast<std::size_t>(wheel)];
  }
  /// How many motor parameters were handed to ODE so far.
  long motor_parameter_writes() const { return motor_parameter_writes_; }

  /// Pose and velocities of a car body after the last step.
  Pose BodyPose(CarPart part) const;
  Vec3 LinearVelocity(CarPart part) const;
  Vec3 AngularVelocity(CarPart part) const;
  /// Sets a body's velocities (a push from outside the simulation).
  void SetBodyVelocity(CarPart part, Vec3 linear, Vec3 angular);
  /// Whether every body's position, rotation and velocities are finite and
  /// within bounds no car can reach (speeds of 10^4 units a second, places
  /// 10^6 units away).
  bool IsSane() const;

  /// Removes every wall.
  void ClearWalls();
  /// Adds one wall as a static box; a wall of no length or one that
  /// IsWallInReach refuses is kept in the list but has no box.
  void AddArenaWall(const WallBox& wall);
  const std::vector<WallBox>& walls() const { return walls_; }
  /// How many of the walls have a box in the physics world.
  std::size_t wall_box_count() const;

 private:
  struct Part {
    dxBody* body = nullptr;
    dxGeom* geom = nullptr;
    PhysicsObject object;
  };

  void CreateCar();
  static void NearCallback(void* data, dxGeom* a, dxGeom* b);
  void Collide(dxGeom* a, dxGeom* b);
  /// Collides the car's shapes with the walls near it.
  void CollideWithWalls();
  /// Runs one of ODE's collide calls; an error inside the near callback is
  /// kept until ODE has unlocked its spaces and thrown then.
  template <typename CollideCall>
  void CollideSafely(CollideCall call);
  Part& part(CarPart p) { return parts_[static_cast<std::size_t>(p)]; }
  const Part& part(CarPart p) const {
    return parts_[static_cast<std::size_t>(p)];
  }

  dxWorld* world_ = nullptr;
  /// The car's six shapes.
  dxSpace* car_space_ = nullptr;
  dxJointGroup* contacts_ = nullptr;
  /// The floor plane, in no space.
  dxGeom* floor_ = nullptr;
  PhysicsObject floor_object_;
  std::array<Part, kCarPartCount> parts_;
  std::array<dxJoint*, 2> hinges_{};
  std::array<MotorSetting, 2> motors_{};
  long motor_parameter_writes_ = 0;
  std::exception_ptr collision_error_;
  /// Whether the chassis lies deeper in a wall than half its thickness, as
  /// found by this step's collision.
  bool chassis_in_wall_ = false;
  std::vector<WallBox> walls_;
  /// The walls' boxes, in no space, one for each wall (null for a wall
  /// without a box), filed in wall_grid_.
  std::vector<dxGeom*> wall_geoms_;
  WallGrid wall_grid_;
  // Stable addresses for the geoms' user data.
  std::vector<std::unique_ptr<PhysicsObject>> wall_objects_;
  ContactEvent contact_event_;
};

}  // namespace varnock
