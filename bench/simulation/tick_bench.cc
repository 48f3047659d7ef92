// Speed of the simulator's tick against a bare ODE loop of the same scene.
//
// The reference scene: the car driving a square with the pen down, in an
// arena of 20 walls. The bare loop holds the same six bodies, five joints,
// floor and walls and does only what ODE must do each step: collide
// (skipping pairs of two static shapes), quick-step, empty the contact group.

#include <benchmark/benchmark.h>
#include <ode/ode.h>

#include <cmath>
#include <cstdio>

#include "interpreter/sound_port.h"
#include "simulation/car_layout.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

constexpr int kWalls = 20;

WallBox RingWall(int i) {
  const double a = i * 2 * M_PI / kWalls;
  return {15 * std::cos(a), 15 * std::sin(a), 4.5, 90 - a * 180 / M_PI};
}


std::vector<std::string> SquareProgram() {
  return {R"(10 REM "VIDIZAV")", R"(20 REM "PD")", R"(30 REM "FD 200")",
          R"(40 REM "RT 32")", R"(50 REM "GOTO 30")"};
}

void BM_SimulatorTick(benchmark::State& state) {
  NullMessageSink messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  for (int i = 0; i < kWalls; ++i) sim.world().AddArenaWall(RingWall(i));
  sim.interpreter().Run(SquareProgram());
  for (auto _ : state) sim.Tick();
  state.counters["ticks_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorTick)->MinTime(3.0);

// The bare scene, built with ODE calls only.
struct BareScene {
  dWorldID world;
  dSpaceID space;
  dJointGroupID contacts;
  dBodyID bodies[kCarPartCount];
  dJointID hinges[2];
  // Friction of each shape, by the same rule as the simulator's world.
  double floor_mu = kFloorMu;
  double wall_mu = kWallMu;
  double part_mu[kCarPartCount];

  BareScene() {
    dInitODE2(0);
    world = dWorldCreate();
    dWorldSetGravity(world, 0, -9.8, 0);
    dWorldSetERP(world, kWorldErp);
    dWorldSetCFM(world, kWorldCfm);
    dWorldSetQuickStepNumIterations(world, kSolverIterations);
    space = dHashSpaceCreate(nullptr);
    contacts = dJointGroupCreate(0);
    dGeomSetData(dCreatePlane(space, 0, 1, 0, 0), &floor_mu);
    for (int i = 0; i < kCarPartCount; ++i) {
      const CarPartLayout& l = kCarLayout[static_cast<std::size_t>(i)];
      dBodyID b = dBodyCreate(world);
      dMass mass;
      dGeomID g;
      if (l.shape == ShapeKind::kCylinder) {
        g = dCreateCylinder(space, l.size.x, l.size.y);
        dMassSetCylinder(&mass, 1, 3, l.size.x, l.size.y);
      } else {
        g = dCreateBox(space, l.size.x, l.size.y, l.size.z);
        dMassSetBox(&mass, 1, l.size.x, l.size.y, l.size.z);
      }
      dGeomSetBody(g, b);
      part_mu[i] = l.mu;
      dGeomSetData(g, &part_mu[i]);
      dBodySetMass(b, &mass);
      dBodySetPosition(b, l.start_position.x, l.start_position.y,
                       l.start_position.z);
      bodies[i] = b;
    }
    for (int i = 0; i < 2; ++i) {
      hinges[i] = dJointCreateHinge(world, nullptr);
      dJointAttach(hinges[i], bodies[0], bodies[1 + i]);
      const Vec3 a = kCarLayout[static_cast<std::size_t>(1 + i)].start_position;
      dJointSetHingeAnchor(hinges[i], a.x, a.y, a.z);
      dJointSetHingeAxis(hinges[i], 1, 0, 0);
      dJointSetHingeParam(hinges[i], dParamFMax, 10);
      dJointSetHingeParam(hinges[i], dParamVel, 5);
    }
    for (int i = 3; i < 6; ++i) {
      dJointID s = dJointCreateSlider(world, nullptr);
      dJointAttach(s, bodies[0], bodies[i]);
      dJointSetSliderAxis(s, 1, 0, 0);
      dJointSetSliderParam(s, dParamLoStop, -0.001);
      dJointSetSliderParam(s, dParamHiStop, 0.001);
    }
    for (int i = 0; i < kWalls; ++i) {
      const WallBox w = RingWall(i);
      dGeomID g = dCreateBox(space, w.width, 3, 0.1);
      dGeomSetPosition(g, w.x, 1.5, w.y);
      dMatrix3 r;
      dRFromAxisAndAngle(r, 0, 1, 0, w.angle * M_PI / 180);
      dGeomSetRotation(g, r);
      dGeomSetData(g, &wall_mu);
    }
  }
  ~BareScene() {
    dJointGroupDestroy(contacts);
    dSpaceDestroy(space);
    dWorldDestroy(world);
  }

  static void Near(void* data, dGeomID a, dGeomID b) {
    auto* scene = static_cast<BareScene*>(data);
    dBodyID ba = dGeomGetBody(a), bb = dGeomGetBody(b);
    if (!ba && !bb) return;
    if (ba && bb && dAreConnectedExcluding(ba, bb, dJointTypeContact)) return;
    dContact c[8];
    const int n = dCollide(a, b, 8, &c[0].geom, sizeof(dContact));
    const double mu_a = *static_cast<double*>(dGeomGetData(a));
    const double mu_b = *static_cast<double*>(dGeomGetData(b));
    const bool chassis_on_floor =
        (ba == scene->bodies[0] && dGeomGetClass(b) == dPlaneClass) ||
        (bb == scene->bodies[0] && dGeomGetClass(a) == dPlaneClass);
    for (int i = 0; i < n; ++i) {
      c[i].surface = dSurfaceParameters{};
      c[i].surface.mu = chassis_on_floor ? kChassisFloorMu : (mu_a + mu_b) / 2;
      dJointID j = dJointCreateContact(scene->world, scene->contacts, &c[i]);
      dJointAttach(j, ba, bb);
    }
  }

  void Step() {
    dSpaceCollide(space, this, &Near);
    dWorldQuickStep(world, 0.01);
    dJointGroupEmpty(contacts);
  }
};

void BM_BareOdeStep(benchmark::State& state) {
  BareScene scene;
  int tick = 0;
  for (auto _ : state) {
    // The same square: drive, then turn on the spot.
    const int phase = tick++ % 233;
    const double right = phase < 200 ? 5 : -5;
    dJointSetHingeParam(scene.hinges[1], dParamVel, right);
    scene.Step();
  }
  state.counters["ticks_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareOdeStep)->MinTime(3.0);

// Prints the summary line once both benchmarks have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double rate = run.counters.at("ticks_per_s");
      if (run.benchmark_name().find("SimulatorTick") != std::string::npos) {
        tick_rate_ = rate;
      } else {
        bare_rate_ = rate;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (tick_rate_ > 0 && bare_rate_ > 0) {
      std::printf(
          "simulator tick: %.0f ticks/s; bare ODE step: %.0f steps/s; a tick "
          "costs %.2f bare steps\n",
          tick_rate_, bare_rate_, bare_rate_ / tick_rate_);
    }
  }

 private:
  double tick_rate_ = 0;
  double bare_rate_ = 0;
};

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  varnock::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
