// Wall files built into the arena and driven against: the physics must stay
// sound whatever the walls are.
//
// The first four bytes set the car's wheel speeds and where it is put down;
// the rest is a wall file. The car is placed, the walls are built, and the
// world runs a few hundred ticks with the motors on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "interpreter/message_sink.h"
#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"

namespace {

constexpr int kTicks = 300;

int16_t Scaled(uint8_t byte, int factor) {
  return static_cast<int16_t>(static_cast<int8_t>(byte) * factor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  if (size < 4) return 0;
  const std::string_view wall_bytes(reinterpret_cast<const char*>(data) + 4,
                                    size - 4);
  std::vector<WallRecord> walls;
  try {
    const WallFile file = ParseWallFile(wall_bytes, "fuzz");
    for (const pugi::xml_node& node : file.walls) {
      walls.push_back(ReadWallValues(node));
    }
  } catch (const WallFileError&) {
    return 0;
  }
  NullMessageSink messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  sim.SetArenaWalls(walls);
  sim.SetCarXY(Scaled(data[2], 2), Scaled(data[3], 2));
  sim.MotorsSet(Scaled(data[0], 2), Scaled(data[1], 2));
  for (int i = 0; i < kTicks; ++i) sim.Tick();
  const Vec3 car = sim.world().BodyPose(CarPart::kCarBody).position;
  // The physics guard puts a broken car back, so it is always somewhere.
  if (!std::isfinite(car.x) || !std::isfinite(car.y) || !std::isfinite(car.z)) {
    std::abort();
  }
  return 0;
}
