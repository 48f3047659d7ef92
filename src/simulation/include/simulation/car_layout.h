#pragma once

#include <array>

#include "simulation/vec3.h"

namespace varnock {

/// The six rigid bodies of the car.
enum class CarPart { kCarBody, kWheel1, kWheel2, kSenserL, kSenserF, kSenserR };

inline constexpr int kCarPartCount = 6;

/// Shape of a body's collision geometry.
enum class ShapeKind { kCylinder, kBox };

/// One body of the car as it stands at the start, heading 0 at the origin.
struct CarPartLayout {
  const char* name;
  ShapeKind shape;
  /// Cylinder: radius and length along the axis; box: X, Y, Z sides.
  Vec3 size;
  Vec3 start_position;
  Vec3 start_direction;
  Vec3 start_up;
  /// Friction of its contact surface.
  double mu;
};

/// The car's bodies in CarPart order.
inline constexpr std::array<CarPartLayout, kCarPartCount> kCarLayout = {{
    {"CarBody",
     ShapeKind::kCylinder,
     {1.0, 0.5, 0},
     {0, 0.25, 0},
     {0, 0, 1},
     {0, 1, 0},
     0},
    {"wheel1",
     ShapeKind::kCylinder,
     {0.5, 0.1, 0},
     {-0.4, 0.5, 0.3},
     {0, 0, 1},
     {1, 0, 0},
     1000},
    {"wheel2",
     ShapeKind::kCylinder,
     {0.5, 0.1, 0},
     {0.4, 0.5, 0.3},
     {0, 0, 1},
     {1, 0, 0},
     1000},
    {"SenserL",
     ShapeKind::kBox,
     {0.1, 0.1, 0.5},
     {-1.25, 0.45, 0},
     {1, 0, 0},
     {0, 1, 0},
     1000},
    {"SenserF",
     ShapeKind::kBox,
     {0.1, 0.1, 0.5},
     {0, 0.45, -1.25},
     {0, 0, 1},
     {0, 1, 0},
     1000},
    {"SenserR",
     ShapeKind::kBox,
     {0.1, 0.1, 0.5},
     {1.25, 0.45, 0},
     {1, 0, 0},
     {0, 1, 0},
     1000},
}};

/// Error reduction of the physics world.
inline constexpr double kWorldErp = 0.8;
/// Constraint force mixing of the physics world: how soft every contact and
/// joint is; the value ODE creates a world with. Softer worlds (the design's
/// 0.2, or 0.05) make each joint a spring: the heavy chassis swings on the
/// hinges of its light wheels and a braked car coasts on (by 29 degrees
/// after a spin, by 0.07 units after FDX).
inline constexpr double kWorldCfm = 0.00001;
/// The fastest, in units a second, that a contact pushes two overlapping
/// shapes apart: a car put down across a wall is pushed out gently. ODE
/// sets no limit, and pushed such a car out at up to 16 units/s, over the
/// walls.
inline constexpr double kMaxCorrectingSpeed = 0.5;
/// How deep, in units, shapes may sink into each other before a contact
/// pushes them apart. Without it a resting car bounces on contacts that are
/// made and broken every other step, gliding whenever they are broken.
inline constexpr double kContactSurfaceLayer = 0.001;

/// Friction where the chassis meets the floor: it glides (see
/// CombinedFriction in physics_world.cc).
inline constexpr double kChassisGlideMu = 0;

/// Friction of the floor and of the walls.
inline constexpr double kFloorMu = 1000;
inline constexpr double kWallMu = 1000;

/// Torque, in the hinge's units, that turns a free wheel (a motor with no
/// force) against its bearing: a car pushed with free wheels rolls to rest.
inline constexpr double kFreeWheelFriction = 0.3;

/// Order in which Reset places the bodies.
inline constexpr std::array<CarPart, kCarPartCount> kPlacementOrder = {
    CarPart::kCarBody, CarPart::kWheel1,  CarPart::kWheel2,
    CarPart::kSenserF, CarPart::kSenserL, CarPart::kSenserR};

}  // namespace varnock
