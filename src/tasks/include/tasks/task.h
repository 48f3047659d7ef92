#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tasks/goal_specs.h"

namespace varnock {

/// A text of the task file in other languages, by language code ("de"),
/// as the teacher wrote it for pupils who read that language.
using LanguageTexts = std::map<std::string, std::string>;

/// A list of hints in other languages, by language code, one for each of
/// the English hints and in their order.
using LanguageHints = std::map<std::string, std::vector<std::string>>;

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
  /// The task file's line that defines it, for messages.
  int task_file_line = 0;
};

/// A spoken command heard at a given tick: RECO reads code for one second.
struct RecoCue {
  int64_t tick = 0;
  int16_t code = 0;
};

/// When a goal is judged: at the end of the run, at some tick, or at every
/// tick.
enum class WhenJudged { kEnd, kEver, kAlways };

/// One goal of a task: what every kind has, and what its kind asks for.
struct Goal {
  GoalSpec spec;
  /// Names the goal for a variant that changes it; "" for none.
  std::string name;
  /// What the pupil reads: "Stop inside the green box"; "" for words made
  /// from the kind.
  std::string text;
  /// text in other languages.
  LanguageTexts text_in;
  double points = 1;
  WhenJudged when = WhenJudged::kEnd;
  /// Shown to the pupil only after the run, as a check by the teacher.
  bool hidden = false;
  /// What the teacher offers a pupil whose run broke this goal, one after
  /// another.
  std::vector<std::string> hints;
  /// hints in other languages.
  LanguageHints hints_in;
  /// The task file's line that defines it, for messages.
  int task_file_line = 0;
};

/// Everything a variant may change: the arena, the start, the limits, the
/// goals' values.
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
  /// The task's goals as this setting judges them, in the task's order:
  /// each with the values the variant gives it.
  std::vector<Goal> goals;
};

/// What a program must or must not contain, checked without running it.
struct ProgramRules {
  /// Words of the language in capitals: statements, functions, sensors
  /// and operators (GOTO, RANDOM, COMPASS, AND).
  std::vector<std::string> forbidden;
  std::vector<std::string> required;
  /// Most program lines allowed, the header included; 0 for no limit.
  int max_lines = 0;
};

/// One challenge of a lesson.
struct Task {
  std::string id;
  std::string title;
  /// What the pupil reads.
  std::string text;
  /// title and text in other languages.
  LanguageTexts title_in;
  LanguageTexts text_in;
  ProgramRules rules;
  /// The goals as the task file gives them; each variant holds them with
  /// its own values.
  std::vector<Goal> goals;
  /// Every variant with the task's fields overridden; one, named "", when
  /// the task has none.
  std::vector<TaskSetting> variants;
  /// Absolute paths of a program that must solve the task and of programs
  /// that must not.
  std::string solution;
  std::vector<std::string> wrong;
  /// What the teacher offers a pupil whose run failed, one after another,
  /// after the hints of the goals that failed.
  std::vector<std::string> hints;
  /// hints in other languages.
  LanguageHints hints_in;
  /// Failed runs before the first hint is offered: 1 to 1000.
  int hints_after = 1;
  /// Whether the pupil may see the path the solution takes from the same
  /// start, drawn under the run's own.
  bool show_solution_path = false;
  /// The task file's line of its [[task]], for messages.
  int task_file_line = 0;
};

/// A task file: a lesson's title and its tasks in file order.
struct Lesson {
  std::string path;
  /// The lesson's title as written in English; it also names the lesson in
  /// progress files, whatever the language.
  std::string title;
  /// title in other languages.
  LanguageTexts title_in;
  std::vector<Task> tasks;
};

/// text as the pupil reads it in the language in use: its variant in that
/// language when the task file gives one, else text itself.
std::string InLanguage(const std::string& text, const LanguageTexts& in);

}  // namespace varnock
