#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tasks/goal_kind.h"
#include "tasks/goal_result.h"
#include "tasks/goal_status.h"
#include "tasks/task.h"

namespace varnock {

/// How much nearer a measure (units, degrees) must come for a moment to
/// count as a nearer one: a car at rest creeps by millionths of a unit,
/// and the moment that counts is the one it first came that near.
inline constexpr double kCloser = 1e-3;

/// A wall touched by a part of the car during a tick.
struct WallTouch {
  bool bumper = false;  ///< a bumper bar, else the chassis or a wheel
  int wall = 0;         ///< index in the arena's walls
};

enum class SoundEventKind { kPlay, kVoice, kClock };

/// A sound a statement started during a tick.
struct SoundEvent {
  SoundEventKind kind = SoundEventKind::kPlay;
  int number = 0;  ///< VOICEX's clip
};

/// What the goals see of the run after one tick.
struct TickView {
  int64_t tick = 0;
  /// The program line executed last; -1 before the first.
  int program_line = -1;
  /// The program line whose statement last set the wheels going another
  /// way (FD, RTX, MOTOR, STX); -1 before one.
  int driving_line = -1;
  TaskPoint car;
  int heading = 0;
  /// The car barely moves and the program has ended.
  bool at_rest = false;
  /// The pen is down: the car inks the floor at its centre.
  bool pen_down = false;
  bool running = true;
  std::array<bool, 3> leds{};
  int middle_color = 0;
  bool middle_dark = false;
  /// Walls touched during this tick, each part-wall pair once.
  std::vector<WallTouch> touches;
  std::vector<SoundEvent> sounds;
  /// Every line of the message pane so far: START, the PRINT lines
  /// ("> 7 <") and END.
  const std::vector<std::string>* printed = nullptr;
  std::array<int16_t, 26> variables{};
};

/// The floor at the start and at the end of a run, for drawing goals.
struct FloorBytes {
  const std::vector<uint8_t>* start = nullptr;
  const std::vector<uint8_t>* end = nullptr;
};

/// Watches one goal through a run and judges it.
class GoalWatcher {
 public:
  virtual ~GoalWatcher() = default;
  /// After each tick.
  virtual void Observe(const TickView& view) = 0;
  /// After the last tick, whose view is last.
  virtual GoalResult Finish(const TickView& last, const FloorBytes& floor) = 0;
  /// Where the goal stands after the tick now, for a live checklist; floor
  /// holds the floor as it is now.
  virtual GoalStatus Status(const TickView& now,
                            const FloorBytes& floor) const = 0;
};

/// The watcher of goal in a run; goal and context must outlive it.
std::unique_ptr<GoalWatcher> MakeGoalWatcher(const Goal& goal,
                                             const WatchContext& context);

/// The verdict of a goal decided at the tick of view.
GoalResult VerdictAt(bool passed, std::string measured, double margin,
                     const TickView& view);

/// The zone of setting with that name; null for none.
const Zone* FindZone(const TaskSetting& setting, const std::string& name);

}  // namespace varnock
