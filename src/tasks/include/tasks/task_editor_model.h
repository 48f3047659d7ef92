#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task.h"
#include "tasks/toml_tree.h"

namespace varnock {

/// A start of a task as the editor lists it: a variant's, or the task's
/// own when it has no variants.
struct EditorStart {
  /// The variant's name; "" for the start of a task without variants.
  std::string name;
  StartPose pose;
  /// The wall the car's body stands across at this start; "" for none.
  std::string across_wall;
};

/// A zone of a task as the editor shows it at the start chosen.
struct EditorZone {
  /// Its name, place and paint; a zone that cannot be read has its name
  /// alone.
  Zone zone;
  /// Why it cannot be read ("zone 'a' needs rect = ..."); "" when it can.
  std::string fault;
  /// Whether the start's variant gives the zone a place of its own, which
  /// moving it changes.
  bool from_variant = false;
};

/// A goal of a task as the editor lists it.
struct EditorGoal {
  /// Its kind as the file names it ("reach"); "" when it names none.
  std::string kind;
  /// The goal read as grading reads it; none when its table has a fault.
  std::optional<Goal> goal;
  /// What the pupil reads (GoalText); the kind when it cannot be read.
  std::string words;
  /// Why it cannot be read; "" when it can.
  std::string fault;
  /// The zones it names that the task does not have.
  std::vector<std::string> missing_zones;
};

/// What the task editor shows of the chosen task at the chosen start: its
/// lists, and the task as the pupil sees it there.
struct TaskSketch {
  std::vector<EditorZone> zones;
  std::vector<EditorStart> starts;
  std::vector<EditorGoal> goals;
  /// The walls and floor picture of the start chosen: absolute paths, ""
  /// for none.
  std::string walls;
  std::string floor;
  /// The task as the window's overlay draws it: its goals that can be
  /// read, and a variant for each start with the zones as it sees them.
  Task task;
  /// The first fault the task file's reader finds in the chosen task,
  /// without its file and line; "" when it reads.
  std::string problem;
  /// The first fault it finds in the whole lesson, which may lie in
  /// another task; "" when the file reads.
  std::string lesson_problem;
};

/// The lesson in the editor at one moment, for undo.
struct TaskEditorState {
  TomlFile file;
  std::size_t task = 0;
  std::size_t start = 0;
  friend bool operator==(const TaskEditorState&,
                         const TaskEditorState&) = default;
};

/// The task editor without its window: a lesson file as its tree of
/// values, the task and start chosen, and every change the editor makes,
/// each keeping the values it does not touch as the file gave them. What
/// the lesson means is read by the task file's own reader after each
/// change (sketch()).
class TaskEditorModel {
 public:
  /// A new lesson with one task.
  TaskEditorModel();

  // --- The file ------------------------------------------------------------

  /// A new, untitled lesson of one task with no goal yet.
  void NewLesson();
  /// Opens a task file; the first task and start are chosen. Throws
  /// TaskFileError when it cannot be read or is no TOML, keeping the
  /// lesson as it was.
  void Open(const std::string& path);
  /// Writes the lesson to path (ReplaceFileContents), paths of files made
  /// relative to its folder, and makes path the lesson's file. Throws
  /// FileError when it cannot be written, keeping the lesson as it was.
  void SaveTo(const std::string& path);
  /// The lesson's file; "" while untitled.
  const std::string& path() const { return path_; }
  /// Changed since it was opened, made or saved.
  bool modified() const { return state_.file != saved_; }
  /// The file had comments, besides the one it opens with, that saving
  /// leaves out; false once it was saved.
  bool loses_comments() const { return state_.file.other_comments; }
  /// What SaveTo writes to the lesson's own file.
  std::string Text() const;
  /// The lesson's title and its chosen task alone as a file of its own,
  /// every path absolute, for a check in another folder.
  std::string CheckText() const;

  const TaskEditorState& state() const { return state_; }
  /// Puts the lesson back as it was (undo, redo).
  void Restore(const TaskEditorState& state);

  // --- Tasks ---------------------------------------------------------------

  std::size_t task_count() const;
  /// The task's title, or its id without one.
  std::string TaskLabel(std::size_t task) const;
  std::size_t chosen_task() const { return state_.task; }
  /// Chooses a task and its first start.
  void ChooseTask(std::size_t task);
  /// A new task after the chosen one, with a new id, and chooses it.
  void AddTask();
  /// A copy of the chosen task after it, with a new id, and chooses it.
  void DuplicateTask();
  /// Takes out the chosen task, unless it is the only one.
  void RemoveTask();
  /// Moves the chosen task up (-1) or down (+1) the list.
  void MoveTask(int delta);

  /// The lesson's title.
  std::string LessonTitle() const;
  void SetLessonTitle(const std::string& title);

  /// A text of the chosen task (id, title, text, walls, floor, solution);
  /// "" without it. A path as the file writes it.
  std::string TaskText(std::string_view key) const;
  /// Sets it; "" takes the key out (an id stays).
  void SetTaskText(std::string_view key, const std::string& text);
  /// The file a path of the chosen task names (walls, floor, solution), as
  /// an absolute path; "" for none.
  std::string TaskFile(std::string_view key) const;
  /// Sets a path of the chosen task to a file, written relative to the
  /// lesson's folder when it has one; "" takes it out.
  void SetTaskFile(std::string_view key, const std::string& file);
  /// The wrong programs of the chosen task, as absolute paths.
  std::vector<std::string> WrongFiles() const;
  void SetWrongFiles(const std::vector<std::string>& files);
  /// A list of texts of the chosen task (hints) or of its rules (forbid,
  /// require when rules is true).
  std::vector<std::string> TaskTexts(std::string_view key,
                                     bool rules = false) const;
  /// Sets it; an empty list takes the key out.
  void SetTaskTexts(std::string_view key, const std::vector<std::string>& texts,
                    bool rules = false);
  /// A flag of the chosen task (show_solution_path): whether it is true.
  bool TaskFlag(std::string_view key) const;
  /// Sets it true, or takes it out for false.
  void SetTaskFlag(std::string_view key, bool on);
  /// A whole number of the chosen task (ticks, seed) or of its rules
  /// (max_lines); none without it.
  std::optional<int64_t> TaskWhole(std::string_view key,
                                   bool rules = false) const;
  /// Sets it; none takes the key out.
  void SetTaskWhole(std::string_view key, std::optional<int64_t> value,
                    bool rules = false);

  // --- What the task shows -------------------------------------------------

  /// The chosen task at the chosen start, read after the last change.
  const TaskSketch& sketch() const { return sketch_; }
  std::size_t chosen_start() const { return state_.start; }
  void ChooseStart(std::size_t start);

  // --- Zones ---------------------------------------------------------------

  /// Adds a zone of the chosen task with zone's shape and paint, named
  /// zone.name or, when that is empty or taken, "zone N"; its index.
  std::size_t AddZone(const Zone& zone);
  /// Gives a zone zone's place (rect or circle): the chosen start's
  /// variant's own zone of its name when it has one, else the task's.
  void SetZoneShape(std::size_t zone, const Zone& shape);
  /// Renames a zone and every use of its name; false when name is empty or
  /// another zone has it.
  bool RenameZone(std::size_t zone, const std::string& name);
  /// Paints it in a SETPC colour, or none.
  void SetZonePaint(std::size_t zone, std::optional<int> paint);
  /// Takes a zone out, with the variants' zones of its name; goals that
  /// name it stay, and say that it is missing.
  void RemoveZone(std::size_t zone);

  // --- Starts --------------------------------------------------------------

  /// Adds a start, as a variant (the task's own start becomes the first
  /// one, "start 1"), and chooses it; its index.
  std::size_t AddStart(const StartPose& pose);
  void SetStartPose(std::size_t start, const StartPose& pose);
  /// Renames a start's variant; false when name is empty, another start
  /// has it, or the task has no variants.
  bool RenameStart(std::size_t start, const std::string& name);
  /// Takes a start's variant out; the task's only start stays.
  void RemoveStart(std::size_t start);

  // --- Goals ---------------------------------------------------------------

  /// Adds a goal of a kind (its name in the task file) to the chosen task;
  /// a kind that names a zone names zone when given, a kind that names
  /// zones in order names it first. Its index.
  std::size_t AddGoal(std::string_view kind, const std::string& zone = {});
  /// Takes a goal out, with the variants' changes to it.
  void RemoveGoal(std::size_t goal);
  /// Moves a goal up (-1) or down (+1); variants that change goals by
  /// their place follow.
  void MoveGoal(std::size_t goal, int delta);
  /// A value of a goal's table; null without it.
  const TomlValue* GoalValue(std::size_t goal, std::string_view key) const;
  /// Sets a value of a goal's table; none takes the key out.
  void SetGoalValue(std::size_t goal, std::string_view key,
                    std::optional<TomlValue> value);

  /// Adds a point at the end of a drawing goal's line.
  void AddPathPoint(std::size_t goal, TaskPoint point);
  void SetPathPoint(std::size_t goal, std::size_t index, TaskPoint point);
  void RemovePathPoint(std::size_t goal, std::size_t index);

  /// Adds a round zone at point, "checkpoint N", to the end of a
  /// checkpoints goal's order; the zone's index.
  std::size_t AddCheckpoint(std::size_t goal, TaskPoint point);
  /// Moves a checkpoint of a goal's order up (-1) or down (+1).
  void MoveCheckpoint(std::size_t goal, std::size_t index, int delta);
  /// Takes a checkpoint out of a goal's order, and its zone when no other
  /// goal names it.
  void RemoveCheckpoint(std::size_t goal, std::size_t index);

  /// A new task after the chosen one, from a run in the window: its walls
  /// and floor (absolute paths, "" for none), the car's start, the program
  /// as its solution, and a goal to stop in a round zone around end, where
  /// the run ended; it is chosen.
  void AddTaskFromRun(const std::string& walls, const std::string& floor,
                      const StartPose& start, const std::string& solution,
                      TaskPoint end);

 private:
  TomlTable& Root() { return state_.file.root; }
  const TomlTable& Root() const { return state_.file.root; }
  TomlArray& Tasks();
  const TomlArray* TaskList() const;
  TomlTable& TaskTable();
  const TomlTable& TaskTable() const;
  /// The chosen task's [[task.KEY]] tables; the key is made when missing.
  TomlArray& TaskArray(std::string_view key);
  const TomlArray* FindTaskArray(std::string_view key) const;
  TomlTable* ZoneTable(std::size_t zone);
  TomlTable* GoalTable(std::size_t goal);
  const TomlTable* GoalTable(std::size_t goal) const;
  TomlTable* VariantTable(std::size_t start);
  /// A goal's list of points or names, made when missing.
  TomlArray& GoalList(std::size_t goal, std::string_view key);
  /// The path as the file writes it: relative to the lesson's folder when
  /// it has one.
  std::string Written(const std::string& file) const;
  /// A path as the file writes it, resolved.
  std::string Resolved(const std::string& written) const;
  /// Every path of the lesson rewritten: from relative to the old folder
  /// to relative to the new one, or to absolute for "".
  void Rebase(TomlTable& root, const std::string& old_folder,
              const std::string& new_folder) const;
  std::string Folder() const;
  /// The lesson with the chosen task alone.
  TomlFile ChosenTaskFile() const;
  std::string NewTaskId() const;
  std::string FreeZoneName(const std::string& wanted) const;
  /// Reads the sketch anew after a change.
  void Changed();
  TaskSketch MakeSketch() const;

  TaskEditorState state_;
  TomlFile saved_;
  std::string path_;
  TaskSketch sketch_;
};

}  // namespace varnock
