#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace varnock {

/// A point on the floor in wall-file units: X right, Y down the top view
/// (world Z), the origin at the floor's centre.
struct TaskPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(TaskPoint, TaskPoint) = default;
};

/// An arena wall as a report draws it: its two ends in wall-file units.
struct ArenaWall {
  TaskPoint first;
  TaskPoint second;
};

/// Where and how the car stands when a run starts.
struct StartPose {
  TaskPoint at;
  /// Compass degrees, as COMPASS reads them: 0 to 359.
  double heading = 0;
};

/// A named area of the floor that goals refer to.
struct Zone {
  std::string name;
  bool circle = false;
  /// A rectangle's corners (left, top) and (right, bottom); a circle's
  /// centre is `first` and its radius `radius`, in wall-file units.
  TaskPoint first;
  TaskPoint second;
  double radius = 0;
  /// The palette colour (0 to 47) painted into the floor under the zone so
  /// the ground sensors see it; none when it is only watched.
  std::optional<int> paint;
  /// The task file line that defines it, for messages.
  int line = 0;
};

/// A spoken command heard at a given tick: RECO reads code for one second.
struct RecoCue {
  int64_t tick = 0;
  int16_t code = 0;
};

/// Everything a variant may change: the arena, the start, the limits.
struct TaskSetting {
  /// The variant's name; "" for a task without variants.
  std::string name;
  /// Absolute paths; "" for none.
  std::string walls;
  std::string floor;
  StartPose start;
  /// The run stops after this many ticks of 0.01 s.
  int64_t tick_limit = 6000;
  /// Seed of RANDOM's numbers, as `run --seed`.
  uint32_t seed = 1;
  /// The clock's local time; 12:00 on 1 January 2024 when the task names
  /// none, so that the clock says the same on every run.
  std::tm clock{};
  std::vector<RecoCue> reco;
  std::vector<Zone> zones;
};

/// What a program must or must not contain, checked without running it.
struct ProgramRules {
  /// Statement keywords as a pupil writes them (GOTO, FOR).
  std::vector<std::string> forbidden;
  std::vector<std::string> required;
  /// Most program lines allowed, the header included; 0 for no limit.
  int max_lines = 0;
};

enum class GoalKind {
  kReach,        ///< the car in a zone
  kAvoid,        ///< the car never in a zone
  kCheckpoints,  ///< zones visited in order
  kHeading,      ///< the compass within a tolerance of a heading
  kWalls,        ///< at most so many wall touches
  kGround,       ///< the middle ground sensor on a colour for p % of ticks
  kDrawing,      ///< the pen's ink covers a polyline
  kPrint,        ///< a printed line
  kVariable,     ///< a variable's final value
  kSound,        ///< a sound played (PLAY, VOICEX, CLOCK)
  kLed,          ///< the LEDs in a state
  kEnds,         ///< the program ends within the limit
};

/// When a goal is judged: at the end of the run, at some tick, or at every
/// tick.
enum class Judged { kEnd, kEver, kAlways };

/// Which parts of the car count as touching a wall.
enum class TouchBy { kAny, kBumpers, kChassis };

enum class SoundKind { kAny, kPlay, kVoice, kClock };

/// One goal of a task. Only the fields of its kind mean anything.
struct Goal {
  GoalKind kind = GoalKind::kEnds;
  /// What the pupil reads: "Stop inside the green box".
  std::string text;
  double points = 1;
  Judged when = Judged::kEnd;
  /// Shown to the pupil only after the run, as a check by the teacher.
  bool hidden = false;
  /// Reach, avoid, sound and LED goals: the zone ("" for anywhere).
  std::string zone;
  /// Reach: the program ended and the car at rest; held: ticks in a row.
  bool stopped = false;
  int64_t hold = 1;
  /// Checkpoints, in the order to visit them.
  std::vector<std::string> zones;
  /// Heading: compass degrees and the largest difference allowed.
  double heading = 0;
  double tolerance = 0;
  /// Walls: most touches allowed, by what, and which walls (all if empty).
  int max_touches = 0;
  TouchBy by = TouchBy::kAny;
  std::vector<std::string> walls;
  /// Ground: a colour code (0 to 73) or dark (the sensor's dark flag), for
  /// at least percent of the ticks.
  std::optional<int> color;
  bool dark = false;
  double percent = 0;
  /// Drawing: the line to cover, how far ink may lie from it (units), the
  /// share of its length to cover and the most ink elsewhere (percent of
  /// all ink).
  std::vector<TaskPoint> path;
  double coverage = 90;
  double max_stray = 10;
  /// Print: a line printed exactly, or a printed line containing it.
  std::string line;
  bool contains = false;
  /// Variable: letter A to Z and its final value.
  char variable = 'A';
  int value = 0;
  /// Sound: which kind; for VOICEX a clip number (-1 for any).
  SoundKind sound = SoundKind::kAny;
  int voice = -1;
  /// LEDs: LED0 to LED2, 1 lit, 0 dark, -1 either.
  std::array<int, 3> leds{-1, -1, -1};
  /// Ends: the program ends within this many ticks (0: the tick limit).
  int64_t within = 0;
  /// The task file line that defines it, for messages.
  int source_line = 0;
};

/// One challenge of a lesson.
struct Task {
  std::string id;
  std::string title;
  /// What the pupil reads.
  std::string text;
  ProgramRules rules;
  std::vector<Goal> goals;
  /// Every variant with the task's fields overridden; one, named "", when
  /// the task has none.
  std::vector<TaskSetting> variants;
  /// Absolute paths of a program that must solve the task and of programs
  /// that must not.
  std::string solution;
  std::vector<std::string> wrong;
};

/// A task file: a lesson's title and its tasks in file order.
struct Lesson {
  std::string path;
  std::string title;
  std::vector<Task> tasks;
};

}  // namespace varnock
