// Speed of the simulator's tick, against the bare physics step of the same
// scene and against the number of walls in the arena, and the figures of the
// car's drive and brakes.
//
// The reference scene: the car driving a square with the pen down, in an
// arena of 20 walls. The bare step is PhysicsWorld::StepWorld alone with the
// motors driving the same square: collision, ODE's step, nothing else.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

constexpr int kRingWalls = 20;

// Walls stand 18 degrees apart on a circle of radius 15: i = 0 is at (15, 0) with angle 90, and i
// = 5 at (0, 15) with angle 0.
WallRecord RingWall(int i) {
  const double a = i * 2 * M_PI / kRingWalls;
  return {"", 15 * std::cos(a), 15 * std::sin(a), 4.5, 90 - a * 180 / M_PI};
}

std::vector<WallRecord> Ring() {
  std::vector<WallRecord> walls;
  for (int i = 0; i < kRingWalls; ++i) walls.push_back(RingWall(i));
  return walls;
}

// Where the walls of the wall-count benchmark stand: all on one spot in a
// corner of the arena, or strewn over a square of 80 units, clear of the
// middle where the car drives.
enum Layout { kStacked, kSpread };

std::vector<WallRecord> ManyWalls(int count, Layout layout) {
  // A fixed seed, so that every run measures the same walls.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-40, 40);
  std::vector<WallRecord> walls;
  while (static_cast<int>(walls.size()) < count) {
    if (layout == kStacked) {
      walls.push_back({"", 17, 17, 3, 0});
      continue;
    }
    const double x = coordinate(random);
    const double y = coordinate(random);
    // Both coordinates must be near the middle for a point to be dropped: (5, -8) goes, (5, 12)
    // stays. The loop counts walls and not draws, so a dropped point is drawn again.
    if (std::abs(x) < 9 && std::abs(y) < 9) continue;
    // Scales a draw from -40..40 to an angle from -180 to 180 degrees.
    walls.push_back({"", x, y, 3, coordinate(random) * 4.5});
  }
  return walls;
}

std::vector<std::string> SquareProgram() {
  return {R"(10 REM "VIDIZAV")", R"(20 REM "PD")", R"(30 REM "FD 200")",
          R"(40 REM "RT 38")", R"(50 REM "GOTO 30")"};
}

// Sets up the simulator and starts the program outside the timed loop, so only Tick is measured.
// The drawing program never ends by itself, as its last line jumps back to 30.
void RunTicks(benchmark::State& state, const std::vector<WallRecord>& walls) {
  NullMessageSink messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  sim.SetArenaWalls(walls);
  sim.interpreter().Run(SquareProgram());
  for (auto _ : state) sim.Tick();
  // SummaryReporter looks this counter up by name with at(), which throws when it is absent, so
  // every benchmark registered here has to set it.
  state.counters["ticks_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SimulatorTick(benchmark::State& state) { RunTicks(state, Ring()); }
BENCHMARK(BM_SimulatorTick)->MinTime(3.0);

void BM_BareWorldStep(benchmark::State& state) {
  PhysicsWorld world;
  for (const WallRecord& w : Ring()) {
    world.AddArenaWall({w.x, w.y, w.width, w.angle});
  }
  int tick = 0;
  for (auto _ : state) {
    // The same square: drive, brake, turn on the spot, brake.
    const int phase = tick++ % 242;
    const bool braking = (phase >= 200 && phase < 202) || phase >= 240;
    world.SetMotor(0, braking ? 0 : 5, braking ? 300 : 10);
    // Only this motor is reversed after phase 200, which turns the car on the spot; the braking
    // test comes first and overrides both directions.
    world.SetMotor(1, braking ? 0 : phase < 200 ? 5 : -5, braking ? 300 : 10);
    world.StepWorld(kTickSeconds);
  }
  state.counters["ticks_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareWorldStep)->MinTime(3.0);

// Arguments: how many walls, and their Layout.
void BM_TickWithWalls(benchmark::State& state) {
  RunTicks(state, ManyWalls(static_cast<int>(state.range(0)),
                            static_cast<Layout>(state.range(1))));
}
// Gives eight runs named count first, then layout, such as BM_TickWithWalls/1000/1.
// SummaryReporter builds the same names, so the order of the arguments must match there.
BENCHMARK(BM_TickWithWalls)
    ->ArgsProduct({{0, 20, 1000, 10000}, {kStacked, kSpread}})
    ->MinTime(1.0);

// Clockwise bearing of the car's front, in degrees, not rounded.
double Bearing(const Simulator& sim) {
  const Vec3 d = sim.world().BodyPose(CarPart::kCarBody).direction;
  // Facing +z gives 0 and facing -x gives 90. The result jumps between 180 and -180, so callers
  // take differences through std::remainder.
  return std::atan2(-d.x, d.z) * 180.0 / M_PI;
}

Vec3 Centre(const Simulator& sim) {
  return sim.world().BodyPose(CarPart::kCarBody).position;
}

// Leaves out y, the height, so a car settling on its wheels does not count as having moved.
double Planar(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// What the car does after being driven by drive for ticks and then braked:
// how far it turns and rolls on, over two seconds.
struct AfterBrake {
  double degrees;
  double units;
};

AfterBrake DriveThenBrake(void (Simulator::*drive)(), int ticks) {
  NullMessageSink messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  (sim.*drive)();
  for (int i = 0; i < ticks; ++i) sim.Tick();
  const double bearing = Bearing(sim);
  const Vec3 centre = Centre(sim);
  sim.MotorsBrake();
  for (int i = 0; i < 200; ++i) sim.Tick();
  // The remainder brings the difference into -180..180: from 170 to -175 is -345, which becomes
  // 15. A turn of more than half a circle would be reported too small.
  return {std::abs(std::remainder(Bearing(sim) - bearing, 360)),
          Planar(Centre(sim), centre)};
}

// Drives the car through set manoeuvres and prints what it did. Each one gets a new Simulator, so
// no speed or position carries over from the one before.
void PrintDriveFigures() {
  NullMessageSink messages;
  SilentSoundPort sound;
  {
    Simulator sim(messages, sound);
    sim.MotorsForward();
    // The first second brings the car up to speed. The next 100 ticks are also one second, so the
    // distance they cover is printed directly as units per second.
    for (int i = 0; i < 100; ++i) sim.Tick();
    const Vec3 a = Centre(sim);
    for (int i = 0; i < 100; ++i) sim.Tick();
    std::printf("FDX: %.3f units/s forward, %.4f sideways\n",
                Planar(Centre(sim), a), std::abs(Centre(sim).x));
  }
  {
    Simulator sim(messages, sound);
    // Halfway between the two wheels is the point a turn on the spot should pivot about, so its
    // drift shows how clean the turn is.
    const auto axle = [&] {
      return 0.5 * (sim.world().BodyPose(CarPart::kWheel1).position +
                    sim.world().BodyPose(CarPart::kWheel2).position);
    };
    const Vec3 start = axle();
    sim.MotorsTurnRight();
    for (int i = 0; i < 100; ++i) sim.Tick();
    double turned = 0, farthest = 0, last = Bearing(sim);
    for (int i = 0; i < 200; ++i) {
      sim.Tick();
      // Adds up the small step of each tick, so the total may pass 360 degrees; comparing only the
      // first and last bearing would lose whole turns.
      turned += std::remainder(Bearing(sim) - last, 360);
      last = Bearing(sim);
      farthest = std::max(farthest, Planar(axle(), start));
    }
    std::printf(
        "RTX: %.1f degrees/s; the axle midpoint stays within %.3f units\n",
        turned / 2, farthest);
  }
  const struct {
    const char* name;
    void (Simulator::*drive)();
    int ticks;
  } brakes[] = {{"STX after RTX", &Simulator::MotorsTurnRight, 100},
                {"STX after LTX", &Simulator::MotorsTurnLeft, 100},
                {"STX after FDX", &Simulator::MotorsForward, 100},
                {"STX after BKX", &Simulator::MotorsBackward, 100},
                {"end of FD 100", &Simulator::MotorsForward, 100},
                {"end of RT 38", &Simulator::MotorsTurnRight, 38}};
  // FD 100 and RT 38 are reproduced here as 100 and 38 ticks of the motor call, without running a
  // program.
  for (const auto& b : brakes) {
    const AfterBrake after = DriveThenBrake(b.drive, b.ticks);
    std::printf("%s: turns on %.2f degrees, rolls on %.4f units\n", b.name,
                after.degrees, after.units);
  }
  {
    Simulator sim(messages, sound);
    for (int i = 0; i < 5; ++i) sim.Tick();
    // Gives the speed to the chassis alone; the wheels are not set and have to be dragged along.
    sim.world().SetBodyVelocity(CarPart::kCarBody, {0, 0, -1.4}, {0, 0, 0});
    const Vec3 start = Centre(sim);
    for (int i = 0; i < 500; ++i) sim.Tick();
    std::printf("nudged at 1.4 units/s with free wheels: rolls %.2f units\n",
                Planar(Centre(sim), start));
  }
  for (const double angle : {90.0, 30.0, 0.0}) {
    for (const bool braked : {false, true}) {
      Simulator sim(messages, sound);
      if (braked) sim.MotorsBrake();
      // The wall is placed 0.3 units from the origin, where the car stands, so the two overlap
      // from the first tick. The distance printed below is measured from that origin.
      sim.SetArenaWalls(std::vector<WallRecord>{{"", 0.3, 0, 10, angle}});
      // The y of the up axis is 1 for an upright car and falls as it tips: 0.9 is a tilt of about
      // 26 degrees.
      double fastest = 0, lowest_up = 1;
      for (int i = 0; i < 300; ++i) {
        sim.Tick();
        fastest = std::max(
            fastest, Length(sim.world().LinearVelocity(CarPart::kCarBody)));
        lowest_up =
            std::min(lowest_up, sim.world().BodyPose(CarPart::kCarBody).up.y);
      }
      std::printf(
          "put down across a wall at %.0f degrees, %s: pushed out %.2f units "
          "at most %.2f units/s, up axis at least %.3f upright\n",
          angle, braked ? "braked" : "free wheels",
          Planar(Centre(sim), {0, 0, 0}), fastest, lowest_up);
    }
  }
  {
    Simulator sim(messages, sound);
    sim.MotorsTurnRight();
    for (int i = 0; i < 38; ++i) sim.Tick();
    sim.MotorsBrake();
    for (int i = 0; i < 100; ++i) sim.Tick();
    std::printf("RT 38 from rest: %.1f degrees\n", Bearing(sim));
    // Taken after a full second of braking, so what is measured from here is creep and not the end
    // of the turn.
    const Vec3 rest = Centre(sim);
    for (int i = 0; i < 1000; ++i) sim.Tick();
    std::printf("braked car at rest, 1000 ticks: moves %.5f units\n",
                Planar(Centre(sim), rest));
  }
}

// Prints the summary lines once all benchmarks have run.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // The base class prints the usual table; the rates are only noted here for the summary.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      rates_.push_back({run.benchmark_name(), run.counters.at("ticks_per_s")});
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double tick = Rate("BM_SimulatorTick");
    const double bare = Rate("BM_BareWorldStep");
    // A rate of 0 means that the benchmark was not run, for instance because of a filter, and the
    // comparison is left out.
    if (tick > 0 && bare > 0) {
      std::printf(
          "simulator tick: %.0f ticks/s; bare ODE step: %.0f steps/s; a "
          "tick costs %.2f bare steps\n",
          tick, bare, bare / tick);
    }
    for (const int layout : {kStacked, kSpread}) {
      const std::string suffix = "/" + std::to_string(layout);
      const double none = Rate("BM_TickWithWalls/0" + suffix);
      // Every figure in the row is relative to the arena without walls, so without that run the
      // row is dropped.
      if (none <= 0) continue;
      std::printf("walls %s:", layout == kStacked ? "stacked" : "spread");
      for (const int count : {0, 20, 1000, 10000}) {
        const double rate =
            Rate("BM_TickWithWalls/" + std::to_string(count) + suffix);
        if (rate > 0) {
          // At 50,000 ticks/s a tick takes 20.0 us; with 100,000 ticks/s for no walls that prints
          // as 2.00x.
          std::printf("  %d: %.1f us (%.2fx)", count, 1e6 / rate, none / rate);
        }
      }
      std::printf("\n");
    }
    PrintDriveFigures();
  }

 private:
  double Rate(const std::string& prefix) const {
    for (const auto& [name, rate] : rates_) {
      // Matches the start of the name because the library appends settings such as the minimum
      // time. The slash after the count keeps 1000 from matching 10000. With repetitions the first
      // rate stored is used.
      if (name.rfind(prefix, 0) == 0) return rate;
    }
    return 0;
  }
  std::vector<std::pair<std::string, double>> rates_;
};

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  varnock::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
