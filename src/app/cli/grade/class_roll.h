#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tasks/grading.h"
#include "tasks/task.h"

namespace varnock::cli {

/// A file handed in that is not graded, and why.
struct NotGraded {
  /// Its name in reports: "ben/notes.txt".
  std::string name;
  /// "no task of this lesson is called notes".
  std::string reason;
};

/// One pupil of a class: a folder of programs named after tasks, or one
/// program graded against every task.
struct Pupil {
  /// Its name in reports, told apart from every other pupil's: the folder's
  /// name, or the program's.
  std::string name;
  /// The pupil's folder; "" for a pupil who is one program.
  std::string folder;
  /// Its programs, as indexes into ClassRoll::programs, in the order of
  /// their names.
  std::vector<std::size_t> programs;
  /// The files of the pupil's folder that are not graded.
  std::vector<NotGraded> not_graded;
  /// Runs judged in the window, by task id, from the progress file of the
  /// pupil's folder.
  std::map<std::string, int64_t> window_runs;
  /// Hints the pupil was offered in the window, by task id, from the same
  /// file; a task without any is not there.
  std::map<std::string, int64_t> window_hints;
  /// Whether the pupil's folder had a progress file that was read.
  bool has_progress = false;
};

/// What a class handed in.
struct ClassRoll {
  /// Every program to grade, in the order of the reports; each has a name
  /// of its own.
  std::vector<Submission> programs;
  /// Programs not to read, by path, with the reason ("cannot read ...").
  std::map<std::string, std::string> refused;
  /// The pupils, in the order of the reports.
  std::vector<Pupil> pupils;
  /// Whether some folder could not be listed; its pupil names the reason.
  bool unreadable = false;
  /// Whether some pupil hands in a folder, so that a task without a file is
  /// not handed in.
  bool by_task = false;
  /// Lines for standard error: the progress files left out and why.
  std::vector<std::string> notes;
};

/// The programs of the names given on the command line. A file is one
/// pupil's program graded against every task. A folder's .txt files
/// (whatever the case of .txt) are such programs too, named by their path
/// in the folder, and each folder inside it is a pupil whose .txt files are
/// graded against the task they are named after (ignoring case, with - and
/// _ alike); a file named after no task is not graded. task_id, when given,
/// leaves out the files of other tasks. Links in a folder that lead out of
/// it are refused; the folder skip (the evidence) and hidden folders are
/// passed over. The progress file of each pupil's folder gives its window
/// runs; one damaged, foreign or leading out of the folder is named in
/// notes. Throws UsageError when the folders given hold no program.
ClassRoll ReadClassRoll(const std::vector<std::string>& names,
                        const Lesson& lesson, const std::string& task_id,
                        const std::string& skip);

/// The task a file name hands a program in for: the id its name without
/// .txt matches, ignoring case, with - and _ alike; null for none.
const Task* TaskNamed(const Lesson& lesson, const std::string& file_name);

/// names made distinct: each name two entries share becomes its fallback,
/// and one still shared gets " (2)", " (3)" after the first.
void MakeDistinct(std::vector<std::string>& names,
                  const std::vector<std::string>& fallbacks);

}  // namespace varnock::cli
