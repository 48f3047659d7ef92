#pragma once

#include <array>
#include <cstdint>

#include "simulation/color.h"
#include "simulation/floor_canvas.h"
#include "simulation/vec3.h"

namespace varnock {

/// What the sensor camera shows where there is no floor: the view's
/// background, a light grey.
inline constexpr Rgb kBackgroundColor{240, 240, 240};

/// The three sample points of the ground sensors in the car's own axes:
/// 0.99 ahead of its centre (its direction axis points back), 0.49 to the
/// left, 0.01 and 0.51 to the right.
inline constexpr std::array<Vec3, 3> kGroundSamplePoints = {
    Vec3{-0.49, 0, -0.99}, Vec3{0.01, 0, -0.99}, Vec3{0.51, 0, -0.99}};

/// Colour of the floor texture at world (x, z) with bilinear filtering; the
/// background beyond the floor square.
Rgb FloorColorAt(const FloorCanvas& texture, double x, double z);

/// The colours seen by the left, middle and right ground sensor of a car in
/// the given pose, looking straight down along the car's own axis.
std::array<Rgb, 3> SampleGround(const FloorCanvas& texture, const Pose& car);

/// Clockwise bearing 0..360 of the car's front as seen on the arena view,
/// from the direction axis of the car's body.
int16_t CompassHeading(const Pose& car);

}  // namespace varnock
