#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/evaluator.h"
#include "interpreter/run_tape.h"
#include "simulation/run_replay.h"
#include "simulation/vec3.h"
#include "walls/wall_geometry.h"

namespace varnock {

class Simulator;

/// A run followed from its start to its end, or to the moment the arena
/// was changed under it, as it can be made again.
struct RecordedRun {
  std::shared_ptr<const RunRecipe> recipe;
  /// The chassis and the variables after its last tick, to check the run
  /// made again against.
  Pose car;
  Variables variables{};
};

/// Records the runs of the window's simulator as they can be made again,
/// and keeps, between runs, how the world as it stands can be made again:
/// from the start it was put at, or from the last run recorded and the
/// ticks that followed it without a program, with the walls, floor and LEDs
/// the commands put there meanwhile. The window's runs are never changed by
/// it, but for one thing: when that is not known (something moved the car
/// between ticks, or the runs before are too long to make again) a car that
/// stands still (CarStandsStill) is put down anew where it stands, at rest,
/// when the next run starts.
class RunRecorder {
 public:
  /// simulator must outlive the recorder.
  explicit RunRecorder(Simulator& simulator);

  /// Before Run starts program. recipe: how a watcher put the simulator at
  /// the run's start (a task's), or null for a run that starts from the
  /// world as it stands. A run whose start cannot be made again (the car
  /// still moving after a change the recorder did not see) is not
  /// recorded.
  void Begin(std::shared_ptr<RunRecipe> recipe,
             const std::vector<std::string>& program);
  /// Run did not start after Begin.
  void Abandon();
  /// After each tick the window ran; watcher_done: a watcher says the run
  /// is over. The run, when its recording ends with this tick: when the
  /// watcher says so, or the program ended and the car came to rest, or
  /// had a second to.
  std::optional<RecordedRun> AfterTick(bool watcher_done);
  /// The arena was changed by a command: a recording going on ends with
  /// the tick before, and the world is known again only when it is as a new
  /// world has it.
  std::optional<RecordedRun> ArenaChanged();
  /// Ends a recording going on; none when none does.
  std::optional<RecordedRun> Finish();
  bool recording() const { return recipe_ != nullptr; }

 private:
  /// How a run starting now from the world as it stands can be made again,
  /// what making its start costs in ticks and how many runs it makes
  /// again; an empty start when it cannot.
  std::function<void(Simulator&)> StartHere(int64_t& cost, int& runs);
  /// Keeps the car and the variables after the recording's last tick.
  void KeepEnd();
  /// The world as it stands is made by origin, at cost ticks, from runs
  /// runs.
  void SetOrigin(std::function<void(Simulator&)> origin, int64_t cost,
                 int runs);

  Simulator& simulator_;
  std::shared_ptr<RunRecipe> recipe_;
  std::shared_ptr<RunTape> tape_;
  /// What making the recorded run's start costs, in ticks and in runs.
  int64_t recipe_cost_ = 0;
  int recipe_runs_ = 0;
  /// The recording's tick its program ended at; -1 while it runs.
  int64_t ended_at_ = -1;
  /// The chassis and the variables after the recording's last tick.
  Pose end_car_;
  Variables end_variables_{};
  /// How the world as it stands was made, what that costs in ticks, and
  /// the simulator's ticks and changes then; empty when unknown.
  std::function<void(Simulator&)> origin_;
  int64_t origin_cost_ = 0;
  int origin_runs_ = 0;
  int64_t ticks_at_origin_ = 0;
  uint64_t car_changes_at_origin_ = 0;
  /// The walls put into the arena since the origin, at their tick after it,
  /// and the simulator's count of wall changes with them.
  struct WallsAt {
    int64_t tick = 0;
    std::vector<WallBox> walls;
  };
  std::vector<WallsAt> walls_since_origin_;
  uint64_t wall_changes_seen_ = 0;
};

}  // namespace varnock
