/*
 * Puts a simulator's present state into one line of JSON. The ordered object keeps the fields as
 * they are listed, so the order here is the order in the output.
 */
#include "cli/run/car_state_json.h"

#include <array>

#include "cli/json_line.h"
#include "simulation/simulator.h"

namespace varnock::cli {
namespace {

template <typename T>
nlohmann::ordered_json WholeNumbers(const T& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  // The cast makes every element a number: a true becomes 1 where JSON would otherwise say true,
  // and a fraction loses its decimals.
  for (const auto value : values) array.push_back(static_cast<int64_t>(value));
  return array;
}

}  // namespace

std::string CarStateJson(int64_t ticks, const Simulator& sim) {
  const SensorState& s = sim.Sensors();
  const Vec3 car = sim.world().BodyPose(CarPart::kCarBody).position;
  nlohmann::ordered_json vars = nlohmann::ordered_json::object();
  const Variables& values = sim.interpreter().variables();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Variables are named by position: index 0 is A, 1 is B and so on.
    vars[std::string(1, static_cast<char>('A' + i))] = values[i];
  }
  // A list of pairs that each start with a string becomes a JSON object, not an array.
  const nlohmann::ordered_json state = {
      {"ticks", ticks},
      {"running", sim.interpreter().running()},
      {"vars", vars},
      {"x", car.x},
      {"z", car.z},
      {"heading", s.Heading},
      {"wall", WholeNumbers(std::array{s.WallLeft, s.WallFront, s.WallRight})},
      {"color", WholeNumbers(s.ColorCode)},
      {"bright", WholeNumbers(s.GroundBright)},
      {"jkx", JkPortValue(s)},
      {"leds", WholeNumbers(sim.leds())},
      {"pen_down", sim.floor().pen_is_down()},
  };
  return JsonLine(state);
}

}  // namespace varnock::cli
