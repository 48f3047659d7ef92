#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/floor_canvas.h"
#include "simulation/run_replay.h"
#include "tasks/goal_status.h"
#include "tasks/task.h"
#include "tasks/variant_run.h"
#include "walls/wall_record.h"

namespace varnock {

class Simulator;
class GoalWatcher;
struct WatchContext;

/// What lies in the arena of one setting of a task.
struct TaskArena {
  std::vector<WallRecord> walls;
  /// The floor picture with the painted zones on it.
  FloorCanvas floor;
};

/// Reads the setting's wall file and floor picture and paints its zones.
/// Throws TaskRunError when a file cannot be read.
TaskArena LoadTaskArena(const TaskSetting& setting);

/// The walls of arena by their two ends, as reports draw them.
std::vector<ArenaWall> ArenaWallsOf(const TaskArena& arena);

/// Puts simulator in the state a new one has with the setting's arena in it
/// and the car at the setting's start; RANDOM and the clock follow the
/// setting, and no spoken command is heard. A run started on it next goes
/// as it goes in grading, tick for tick.
void PrepareTaskRun(Simulator& simulator, const TaskArena& arena,
                    const TaskSetting& setting);

/// Watches a program run on a simulator under one setting of a task, tick
/// by tick, as grading does: the window and RunVariant both use it, so a
/// run judged in one is judged the same in the other. It reads what each
/// tick did from the simulator's record, beside any other reader.
class TaskWatch : public TickWatcher {
 public:
  /// simulator was prepared with PrepareTaskRun(arena, setting), and its
  /// program starts after the watch is made; task, setting and simulator
  /// must outlive the watch. trace, when not null, receives one line per
  /// statement, operation and message ("tick T: ...") until it holds
  /// kMaxTraceBytes, and the simulator records operations from then on.
  TaskWatch(const Task& task, const TaskSetting& setting, Simulator& simulator,
            const TaskArena& arena, std::string* trace = nullptr);
  ~TaskWatch() override;
  TaskWatch(const TaskWatch&) = delete;
  TaskWatch& operator=(const TaskWatch&) = delete;

  /// Before each tick the simulator runs: what was logged since the tick
  /// before, and the spoken commands heard.
  void BeforeTick() override;
  /// After each tick the simulator ran: every goal sees it.
  void AfterTick() override;
  /// Whether the run is over: the tick limit reached with the program
  /// still running, or the program ended and the car came to rest (or had
  /// a second to).
  bool Done() const override;

  /// Ticks watched so far.
  int64_t tick() const { return tick_; }
  /// The task judged.
  const Task& task() const { return task_; }
  /// The program line executed last; -1 before the first.
  int program_line() const;
  /// The arena's walls, end to end.
  const std::vector<ArenaWall>& walls() const { return walls_; }
  /// Each goal's state so far, in the task's order.
  std::vector<GoalStatus> Status() const;
  /// The state of the goal at index, alone.
  GoalStatus StatusOf(std::size_t goal) const;

  /// Judges every goal on the run so far. The path is kept, the floor as
  /// keep asks; a trace cut short gets its last line saying so.
  VariantRun Finish(RunKeep keep = {});

 private:
  struct Seen;

  /// Lines for the trace, at the current tick.
  void Trace(std::string_view text);
  /// The log's lines since the last call: the trace and the printed lines.
  void ReadLog();

  const Task& task_;
  const TaskSetting& setting_;
  Simulator& simulator_;
  std::string* trace_;
  int64_t tick_ = 0;
  int64_t ended_at_ = -1;
  int64_t lines_left_out_ = 0;
  std::vector<uint8_t> start_floor_;
  std::vector<ArenaWall> walls_;
  std::vector<std::string> wall_names_;
  std::unique_ptr<WatchContext> context_;
  std::vector<std::unique_ptr<GoalWatcher>> watchers_;
  std::unique_ptr<Seen> seen_;
};

}  // namespace varnock
