#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/message_sink.h"
#include "interpreter/run_tape.h"
#include "interpreter/sound_port.h"

namespace varnock {

class Simulator;

/// Ticks a car gets after its program ended to come to rest before its run
/// is over: one second.
inline constexpr int64_t kSettleTicks = 100;

/// Whether the car's chassis barely moves: under 0.05 units and 0.05
/// radians a second.
bool CarAtRest(const Simulator& simulator);

/// Whether no wheel is driven and the car stands so still that it moves less
/// than a pixel of the view in a minute: the chassis and the wheels, and
/// with_bars the bumper bars too, which rock on their springs a while
/// longer.
bool CarStandsStill(const Simulator& simulator, bool with_bars = true);

/// Follows a run tick by tick beside its simulator, as a task's watch does.
class TickWatcher {
 public:
  virtual ~TickWatcher() = default;
  /// Before each tick the simulator runs.
  virtual void BeforeTick() = 0;
  /// After each tick the simulator ran.
  virtual void AfterTick() = 0;
  /// Whether the run is over for the watcher.
  virtual bool Done() const = 0;
};

/// Everything that makes a run: how its simulator starts, its program and
/// what it read from outside. Made again from these, with the simulator's
/// own Tick, a run goes bit for bit as it went.
struct RunRecipe {
  /// Puts a new simulator in the state the run starts from (walls, floor,
  /// car, RANDOM and the clock), before the program starts.
  std::function<void(Simulator&)> start;
  /// The program's lines, as Run got them.
  std::vector<std::string> program;
  /// What the run read from outside; null for a run that reads RANDOM and
  /// the clock from the environment start sets, and its sounds from the
  /// port sound makes.
  std::shared_ptr<const RunTape> tape;
  /// The car's sound port; a silent one when empty. Without a tape its
  /// sounds should last their length in ticks, so that the run repeats.
  std::function<std::unique_ptr<SoundPort>()> sound;
  /// Makes the watcher of the run on a simulator at its start, before the
  /// program starts; none when empty.
  std::function<std::unique_ptr<TickWatcher>(Simulator&)> watch;
  /// Ticks the run lasted; -1 when only the watcher knows when it is over.
  int64_t ticks = -1;
};

/// Makes the first ticks of the run of recipe on simulator, as RunReplay
/// does but without its watcher: the start, the tape, the program, then
/// ticks ticks; the tape is let go after. For a start that continues from
/// where another run left the world.
void MakeRunOn(Simulator& simulator, const RunRecipe& recipe, int64_t ticks);

/// A run made again in a simulator of its own, which can stand at any tick
/// of it: forwards tick by tick, backwards by starting afresh.
class RunReplay {
 public:
  /// The replay stands at the run's start, its program started.
  explicit RunReplay(std::shared_ptr<const RunRecipe> recipe);
  ~RunReplay();
  RunReplay(const RunReplay&) = delete;
  RunReplay& operator=(const RunReplay&) = delete;

  /// Ticks towards target (0 the start, before the first tick), at most
  /// max_ticks of them; from the start again first when target lies before
  /// the tick it stands at. Stops at the run's end. Whether it stands at
  /// target, or at the end before it.
  bool MoveTowards(int64_t target, int64_t max_ticks = INT64_MAX);
  /// Back at the start, its program started, no tick run.
  void Restart();

  /// The tick the replay stands after; 0 at the start.
  int64_t tick() const { return tick_; }
  /// Whether the run is over: its ticks all run, its watcher done, or its
  /// program never started.
  bool over() const;
  /// Whether the program started (it has a header).
  bool started() const { return started_; }
  const Simulator& simulator() const { return *simulator_; }
  /// The run's watcher; null for none. Made anew at each Restart.
  TickWatcher* watcher() const { return watcher_.get(); }
  const RunRecipe& recipe() const { return *recipe_; }

 private:
  std::shared_ptr<const RunRecipe> recipe_;
  NullMessageSink messages_;
  std::unique_ptr<SoundPort> sound_;
  std::unique_ptr<Simulator> simulator_;
  std::unique_ptr<TickWatcher> watcher_;
  int64_t tick_ = 0;
  bool started_ = false;
};

}  // namespace varnock
