#include "simulation/run_replay.h"

#include <utility>

#include "simulation/simulator.h"

namespace varnock {
namespace {

// Below these speeds, in units and radians a second, a car counts as at
// rest: far less than the pen's pixel in the time a pupil looks.
constexpr double kRestSpeed = 0.05;

// Speeds below which a body stands still: far less than a pixel of the view
// in a minute, in units a second and radians a second.
constexpr double kStillSpeed = 1e-3;
constexpr double kStillTurn = 1e-2;

bool IsBar(CarPart part) {
  return part == CarPart::kSenserL || part == CarPart::kSenserF ||
         part == CarPart::kSenserR;
}

}  // namespace

bool CarStandsStill(const Simulator& simulator, bool with_bars) {
  const PhysicsWorld& world = simulator.world();
  if (world.motor(0).velocity != 0 || world.motor(1).velocity != 0) {
    return false;
  }
  for (const CarPart part : kPlacementOrder) {
    if (!with_bars && IsBar(part)) continue;
    if (Length(world.LinearVelocity(part)) > kStillSpeed ||
        Length(world.AngularVelocity(part)) > kStillTurn) {
      return false;
    }
  }
  return true;
}

bool CarAtRest(const Simulator& simulator) {
  const PhysicsWorld& world = simulator.world();
  return Length(world.LinearVelocity(CarPart::kCarBody)) < kRestSpeed &&
         Length(world.AngularVelocity(CarPart::kCarBody)) < kRestSpeed;
}

void MakeRunOn(Simulator& simulator, const RunRecipe& recipe, int64_t ticks) {
  if (recipe.start) recipe.start(simulator);
  simulator.interpreter().PlayInputs(recipe.tape.get());
  simulator.interpreter().Run(recipe.program);
  for (int64_t i = 0; i < ticks; ++i) simulator.Tick();
  simulator.interpreter().PlayInputs(nullptr);
}

RunReplay::RunReplay(std::shared_ptr<const RunRecipe> recipe)
    : recipe_(std::move(recipe)) {
  Restart();
}

RunReplay::~RunReplay() = default;

void RunReplay::Restart() {
  // The watcher holds on to the simulator, which holds on to the sound.
  watcher_.reset();
  simulator_.reset();
  sound_ = recipe_->sound ? recipe_->sound() : nullptr;
  if (!sound_) sound_ = std::make_unique<SilentSoundPort>();
  simulator_ = std::make_unique<Simulator>(messages_, *sound_);
  if (recipe_->start) recipe_->start(*simulator_);
  if (recipe_->watch) watcher_ = recipe_->watch(*simulator_);
  simulator_->interpreter().PlayInputs(recipe_->tape.get());
  started_ = simulator_->interpreter().Run(recipe_->program);
  tick_ = 0;
}

bool RunReplay::over() const {
  if (!started_) return true;
  if (recipe_->ticks >= 0 && tick_ >= recipe_->ticks) return true;
  return watcher_ != nullptr && watcher_->Done();
}

bool RunReplay::MoveTowards(int64_t target, int64_t max_ticks) {
  if (target < tick_) Restart();
  for (int64_t run = 0; tick_ < target && run < max_ticks && !over(); ++run) {
    if (watcher_) watcher_->BeforeTick();
    simulator_->Tick();
    ++tick_;
    if (watcher_) watcher_->AfterTick();
  }
  return tick_ == target || over();
}

}  // namespace varnock
