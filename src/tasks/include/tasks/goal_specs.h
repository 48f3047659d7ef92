#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace varnock {

/// A point on the floor in wall-file units: X right, Y down the top view
/// (world Z), the origin at the floor's centre.
struct TaskPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(TaskPoint, TaskPoint) = default;
};

/// One kind of goal: its name in the task file, its keys, how it is read,
/// watched and put into words. Its fields are in tasks/goal_kind.h.
struct GoalKind;

/// Which parts of the car count as touching a wall.
enum class TouchBy { kAny, kBumpers, kChassis };

enum class SoundKind { kAny, kPlay, kVoice, kClock };

/// The car in a zone.
struct ReachGoal {
  /// The row of this kind in the table of goal kinds.
  static const GoalKind& Kind();
  std::string zone;
  /// The program ended and the car at rest as well.
  bool stopped = false;
  /// Ticks in a row the car must be inside, when met at some tick.
  int64_t hold_ticks = 1;
};

/// The car never in a zone.
struct AvoidGoal {
  static const GoalKind& Kind();
  std::string zone;
};

/// Zones visited in order.
struct CheckpointsGoal {
  static const GoalKind& Kind();
  /// In the order to visit them.
  std::vector<std::string> zones;
};

/// The compass within a tolerance of a heading.
struct HeadingGoal {
  static const GoalKind& Kind();
  /// Compass degrees, 0 to 360.
  double heading_degrees = 0;
  /// The largest difference allowed, in degrees.
  double tolerance_degrees = 5;
  int64_t hold_ticks = 1;
};

/// At most so many wall touches.
struct WallsGoal {
  static const GoalKind& Kind();
  int max_touches = 0;
  TouchBy by = TouchBy::kAny;
  /// The walls' names that count; every wall when empty.
  std::vector<std::string> walls;
};

/// The middle ground sensor on a colour for a share of the ticks.
struct GroundGoal {
  static const GoalKind& Kind();
  /// A colour code (0 to 73); none for the sensor's dark flag.
  std::optional<int> color;
  bool dark = false;
  /// The least share of the run's ticks, in percent.
  double percent_of_ticks = 100;
};

/// The pen's ink covers a polyline.
struct DrawingGoal {
  static const GoalKind& Kind();
  /// The line to cover, in wall-file units.
  std::vector<TaskPoint> path;
  /// How far ink may lie from the line, in units.
  double tolerance_units = 0.5;
  /// The least share of the line's length to cover, in percent.
  double coverage_percent = 90;
  /// The most ink off the line, in percent of all ink.
  double max_stray_percent = 10;
};

/// A line of the message pane, or the PRINT lines in order.
struct PrintGoal {
  static const GoalKind& Kind();
  /// What the program must print: the whole line, or a part of one.
  std::string printed_text;
  bool contains = false;
  /// The program must never print such a line.
  bool never = false;
  /// When sequence, the values or lines the PRINT statements write, in
  /// order, nothing more and nothing less.
  bool sequence = false;
  std::vector<std::string> lines;
};

/// A variable's final value.
struct VariableGoal {
  static const GoalKind& Kind();
  /// A to Z.
  char variable = 'A';
  int value = 0;
};

/// A sound played (PLAY, VOICEX, CLOCK).
struct SoundGoal {
  static const GoalKind& Kind();
  SoundKind sound = SoundKind::kAny;
  /// VOICEX's clip number; -1 for any.
  int voice = -1;
  /// The zone the car must be in; "" for anywhere.
  std::string zone;
};

/// The LEDs in a state.
struct LedGoal {
  static const GoalKind& Kind();
  /// LED0 to LED2: 1 lit, 0 dark, -1 either.
  std::array<int, 3> leds{-1, -1, -1};
  /// The zone the car must be in; "" for anywhere.
  std::string zone;
  int64_t hold_ticks = 1;
};

/// The program ends within the limit.
struct EndsGoal {
  static const GoalKind& Kind();
  /// The most ticks; 0 for the task's tick limit.
  int64_t within_ticks = 0;
};

/// What one goal asks for, by kind. A kind is this alternative and its own
/// file under src/tasks/goals; the order here is the order the task file's
/// error message lists the kinds in.
using GoalSpec =
    std::variant<ReachGoal, AvoidGoal, CheckpointsGoal, HeadingGoal, WallsGoal,
                 GroundGoal, DrawingGoal, PrintGoal, VariableGoal, SoundGoal,
                 LedGoal, EndsGoal>;

}  // namespace varnock
