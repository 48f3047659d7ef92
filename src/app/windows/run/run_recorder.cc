#include "windows/run/run_recorder.h"

#include <utility>

#include "simulation/simulator.h"

namespace varnock {
namespace {

// The most ticks a run's start may take to make again when it continues
// from the runs before it: a minute of simulated time, some 60 ms to make
// again each time the playback starts afresh, which the window waits for.
constexpr int64_t kLongestStart = 6'000;
// The most runs a start may be made again from: each keeps the floor it
// started on.
constexpr int kMostRunsBefore = 8;

std::function<void(Simulator&)> PutAt(const SimulatorStart& start) {
  return [start](Simulator& sim) { sim.PutStart(start); };
}

}  // namespace

RunRecorder::RunRecorder(Simulator& simulator) : simulator_(simulator) {
  if (simulator_.world_as_made()) {
    SetOrigin(PutAt(simulator_.DescribeStart()), 0, 0);
  }
}

void RunRecorder::SetOrigin(std::function<void(Simulator&)> origin,
                            int64_t cost, int runs) {
  origin_ = std::move(origin);
  origin_cost_ = cost;
  origin_runs_ = runs;
  ticks_at_origin_ = simulator_.ticks();
  car_changes_at_origin_ = simulator_.car_changes();
  wall_changes_seen_ = simulator_.wall_changes();
  walls_since_origin_.clear();
}

std::function<void(Simulator&)> RunRecorder::StartHere(int64_t& cost,
                                                       int& runs) {
  cost = 0;
  runs = 0;
  if (simulator_.world_as_made()) return PutAt(simulator_.DescribeStart());
  // The run goes on from the world as the runs before left it, and is made
  // again from there, as long as nothing but the walls, the floor and the
  // LEDs changed between ticks since.
  const int64_t idle = simulator_.ticks() - ticks_at_origin_;
  if (origin_ && simulator_.car_changes() == car_changes_at_origin_ &&
      simulator_.wall_changes() == wall_changes_seen_ &&
      origin_cost_ + idle <= kLongestStart && origin_runs_ < kMostRunsBefore) {
    cost = origin_cost_ + idle;
    runs = origin_runs_;
    return [origin = origin_, walls = walls_since_origin_, idle,
            now = simulator_.DescribeStart()](Simulator& sim) {
      origin(sim);
      int64_t tick = 0;
      for (const WallsAt& change : walls) {
        for (; tick < change.tick; ++tick) sim.Tick();
        sim.ReplaceWallBoxes(change.walls);
      }
      for (; tick < idle; ++tick) sim.Tick();
      sim.RestoreFloorAndReadings(now);
    };
  }
  // A world the window no longer ticks, standing still, is put down anew
  // where it stands, which no one sees, so that its start can be made in a
  // new world at once.
  if (!CarStandsStill(simulator_)) return {};
  const SimulatorStart start = simulator_.DescribeStart();
  simulator_.PutStart(start);
  return PutAt(start);
}

void RunRecorder::Begin(std::shared_ptr<RunRecipe> recipe,
                        const std::vector<std::string>& program) {
  recipe_ = std::move(recipe);
  recipe_cost_ = 0;
  recipe_runs_ = 0;
  if (!recipe_) {
    std::function<void(Simulator&)> start =
        StartHere(recipe_cost_, recipe_runs_);
    if (!start) {
      origin_ = nullptr;
      return;
    }
    recipe_ = std::make_shared<RunRecipe>();
    recipe_->start = std::move(start);
  }
  recipe_->program = program;
  tape_ = std::make_shared<RunTape>();
  ended_at_ = -1;
  KeepEnd();
  simulator_.interpreter().RecordInputs(tape_.get());
}

void RunRecorder::KeepEnd() {
  end_car_ = simulator_.world().BodyPose(CarPart::kCarBody);
  end_variables_ = simulator_.interpreter().variables();
}

void RunRecorder::Abandon() {
  simulator_.interpreter().RecordInputs(nullptr);
  recipe_.reset();
  tape_.reset();
}

std::optional<RecordedRun> RunRecorder::AfterTick(bool watcher_done) {
  if (!recipe_) return std::nullopt;
  KeepEnd();
  if (ended_at_ < 0 && !simulator_.interpreter().running()) {
    ended_at_ = tape_->steps;
  }
  const bool settled =
      ended_at_ >= 0 &&
      (CarAtRest(simulator_) || tape_->steps - ended_at_ >= kSettleTicks);
  if (watcher_done || settled) return Finish();
  return std::nullopt;
}

std::optional<RecordedRun> RunRecorder::Finish() {
  if (!recipe_) return std::nullopt;
  simulator_.interpreter().RecordInputs(nullptr);
  recipe_->tape = tape_;
  recipe_->ticks = tape_->steps;
  RecordedRun run;
  run.recipe = recipe_;
  run.car = end_car_;
  run.variables = end_variables_;
  SetOrigin([recipe = recipe_](
                Simulator& sim) { MakeRunOn(sim, *recipe, recipe->ticks); },
            recipe_cost_ + recipe_->ticks, recipe_runs_ + 1);
  recipe_.reset();
  tape_.reset();
  return run;
}

std::optional<RecordedRun> RunRecorder::ArenaChanged() {
  std::optional<RecordedRun> run = Finish();
  if (simulator_.world_as_made()) {
    SetOrigin(PutAt(simulator_.DescribeStart()), 0, 0);
  } else if (origin_ && simulator_.car_changes() == car_changes_at_origin_ &&
             simulator_.wall_changes() != wall_changes_seen_) {
    // New walls under a car the runs before left: the run after them is
    // made again with them from this tick on.
    walls_since_origin_.push_back(
        {simulator_.ticks() - ticks_at_origin_, simulator_.world().walls()});
    wall_changes_seen_ = simulator_.wall_changes();
  }
  return run;
}

}  // namespace varnock
