#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/simulator.h"

namespace varnock {

/// What a run shows at one tick: every body of the car with its speeds, the
/// variables, the sensors, the LEDs and the ink, kept bit for bit.
struct RunMoment {
  std::vector<double> car;
  Variables variables{};
  std::vector<int64_t> sensors;
  std::array<bool, 3> leds{};
  std::size_t canvas = 0;
  std::size_t texture = 0;

  /// Equal bit for bit, so -0.0 and 0.0 differ and NaN equals itself.
  friend bool operator==(const RunMoment& a, const RunMoment& b) {
    return a.car.size() == b.car.size() &&
           std::memcmp(a.car.data(), b.car.data(),
                       a.car.size() * sizeof(double)) == 0 &&
           a.variables == b.variables && a.sensors == b.sensors &&
           a.leds == b.leds && a.canvas == b.canvas && a.texture == b.texture;
  }
};

inline std::size_t HashBytes(const std::vector<uint8_t>& bytes) {
  return std::hash<std::string_view>()(std::string_view(
      reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// The moment a simulator stands at.
inline RunMoment MomentOf(const Simulator& sim) {
  RunMoment m;
  for (int i = 0; i < kCarPartCount; ++i) {
    const auto part = static_cast<CarPart>(i);
    const Pose pose = sim.world().BodyPose(part);
    for (const Vec3& v : {pose.position, pose.axis_x, pose.up, pose.direction,
                          sim.world().LinearVelocity(part),
                          sim.world().AngularVelocity(part)}) {
      m.car.insert(m.car.end(), {v.x, v.y, v.z});
    }
  }
  m.variables = sim.interpreter().variables();
  const SensorState& s = sim.Sensors();
  m.sensors = {s.WallLeft, s.WallFront, s.WallRight, s.Heading};
  for (std::size_t i = 0; i < 3; ++i) {
    m.sensors.insert(m.sensors.end(),
                     {s.GroundColor[i], s.GroundBright[i], s.ColorCode[i]});
  }
  m.leds = sim.leds();
  m.canvas = HashBytes(sim.floor().canvas().bytes());
  m.texture = HashBytes(sim.floor().texture().bytes());
  return m;
}

/// count different ticks from 1 to last, drawn with a fixed seed so that a
/// failure repeats, in the order drawn: later ones lie before earlier ones
/// as often as after.
inline std::vector<int64_t> TicksAtRandom(int64_t last, int count) {
  std::mt19937 draw(20240601);
  std::uniform_int_distribution<int64_t> tick(1, last);
  std::vector<int64_t> ticks;
  std::set<int64_t> seen;
  while (static_cast<int>(ticks.size()) < count) {
    const int64_t t = tick(draw);
    if (seen.insert(t).second) ticks.push_back(t);
  }
  return ticks;
}

}  // namespace varnock
