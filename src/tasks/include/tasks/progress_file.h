#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// The name of the progress file kept in a folder of a pupil's programs.
inline constexpr char kProgressFileName[] = "varnock-progress.toml";

/// The largest progress file read: a lesson of a hundred tasks takes some
/// 40 KiB.
inline constexpr std::size_t kMaxProgressFileBytes = std::size_t{1} << 20;

/// What the judged runs of one task came to.
struct TaskProgress {
  /// The lesson's name (LessonName) and the task's id.
  std::string lesson;
  std::string task;
  /// TaskHash of the task at its last judged run.
  std::string task_hash;
  /// Runs judged: one for a run in the window, one for each start Check all
  /// variants ran.
  int64_t runs = 0;
  /// Whether the program named solved it at its last judged runs.
  bool solved = false;
  /// When it was first solved, as "2027-01-05T10:31:00Z" (UTC); "" for
  /// never. Kept when a later run no longer solves it.
  std::string first_solved;
  /// The file name, in the folder, of the program that solves it, and the
  /// ProgramHash of its lines then; both "" while it is not solved.
  std::string program;
  std::string program_hash;
  /// Hints the pupil was offered on the task in the window, in all.
  int64_t hints = 0;
};

/// The progress file of one folder: an entry per task run there.
struct Progress {
  std::vector<TaskProgress> tasks;
};

/// A progress file that cannot be used: damaged, or no progress file of
/// this simulator. The message names the file and says why, on one line.
class ProgressFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The progress in the text of a progress file; name names it in messages.
/// Throws ProgressFileError.
Progress ParseProgress(std::string_view text, const std::string& name);

/// The progress file at path; none there is no progress. Throws
/// ProgressFileError, also when the file cannot be read.
Progress ReadProgressFile(const std::filesystem::path& path);

/// The text of a progress file: TOML, a comment saying what it is, then a
/// [[task]] per entry.
std::string ProgressText(const Progress& progress);

/// The name progress keeps a lesson by: its title, or its file's name
/// without the extension when it has none.
std::string LessonName(const Lesson& lesson);

/// SHA-256 of a program's lines, in hex: the lines joined by LF, empty lines
/// at its end left out, so that a file and the editor holding it agree.
std::string ProgramHash(const std::vector<std::string>& lines);

/// SHA-256, in hex, of what decides a task: its table in the lesson's task
/// file and the wall files and floor pictures of its starts. "" when the
/// task file cannot be read, which matches no hash.
std::string TaskHash(const Lesson& lesson, const Task& task);

/// Runs of a task just judged.
struct JudgedRuns {
  /// The program's file name in the folder, and ProgramHash of the lines
  /// that ran.
  std::string program;
  std::string program_hash;
  /// TaskHash of the task run.
  std::string task_hash;
  int64_t runs = 1;
  /// Whether every one of them passed, and whether they ran every start of
  /// the task: they solve it when both are true.
  bool passed = false;
  bool every_start = true;
  /// When they were judged.
  std::time_t when = 0;
  /// Hints offered since the last runs recorded; with runs 0, only these
  /// are recorded.
  int64_t hints = 0;
};

/// Adds runs and hints to the task's entry (made when there is none). Runs
/// that solve it make their program its solver; runs of its solver that
/// fail leave it unsolved; runs that pass some starts only, and runs of
/// another program that fail, change nothing but the count.
void RecordJudgedRuns(Progress& progress, const Lesson& lesson,
                      const Task& task, const JudgedRuns& judged);

/// The entry of task task_id of lesson (a LessonName); null when none.
const TaskProgress* FindTaskProgress(const Progress& progress,
                                     std::string_view lesson,
                                     std::string_view task_id);

/// Whether the entry's task counts as solved for the programs of folder:
/// the entry says so, the task is still the one solved (task_hash), and the
/// program that solved it is still there with the same lines.
bool StillSolved(const TaskProgress& entry, const std::string& task_hash,
                 const std::filesystem::path& folder);

/// Reads the progress file of folder, records judged runs and writes it
/// back through a temporary file, replacing a link in its place. Throws
/// ProgressFileError, and leaves the file as it was, when it is damaged or
/// foreign or cannot be written.
void RecordInProgressFile(const std::filesystem::path& folder,
                          const Lesson& lesson, const Task& task,
                          const JudgedRuns& judged);

/// seconds since 1970 as a moment in UTC: "2027-01-05T10:31:00Z".
std::string UtcTimeWords(std::time_t seconds);

}  // namespace varnock
