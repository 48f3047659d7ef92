/*
 * Turns the files and folders named for grading into a roll of pupils and their programs. A single
 * file, or a .txt file directly in a class folder, becomes one pupil with one program; a folder
 * inside a class folder becomes one pupil whose files are matched to the lesson's tasks by name.
 * The builder keeps display names in lists parallel to the roll, and its last step makes them
 * distinct and writes them back. That step moves the roll out, so it is called once, after all
 * input.
 */
#include "cli/grade/class_roll.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include "base/ascii.h"
#include "base/shown_text.h"
#include "base/translation.h"
#include "cli/command_line.h"
#include "tasks/progress_file.h"

namespace varnock::cli {
namespace {

namespace fs = std::filesystem;

// Why a file found in folder is not read: it, or a folder on its way, is a
// link that leads out of the folder, where a pupil could reach the
// teacher's solution or any file of the machine; "" when it may be read.
std::string LinkOutOfFolder(const fs::path& entry, const std::string& folder) {
  std::error_code error;
  const fs::path target = fs::canonical(entry, error);
  // A link to nothing: reading it says so.
  if (error) return "";
  // The folder is resolved too, since it may itself be reached through a link. When that fails,
  // error is set and the file is refused.
  const fs::path inside = fs::canonical(folder, error);
  const fs::path relative = target.lexically_relative(inside);
  // For a folder /class, /class/anna/a.txt gives anna/a.txt and is let through, while
  // /class2/a.txt gives ../class2/a.txt and is refused; a plain text prefix would take /class2 for
  // /class.
  if (!error && !relative.empty() && *relative.begin() != "..") return "";
  return FillTemplate(
      Translate(
          "CommandLine",
          "cannot read {0}: it is a link that leads out of the folder {1}"),
      {entry.string(), folder});
}

bool IsProgramFile(const fs::directory_entry& entry) {
  std::error_code error;
  return EqualsIgnoringCase(entry.path().extension().string(), ".txt") &&
         !entry.is_directory(error);
}

// A task id or a file's name as they are compared: ASCII letters in small
// letters, _ as -.
std::string Comparable(std::string_view name) {
  std::string comparable(name);
  for (char& c : comparable) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '_') c = '-';
  }
  return comparable;
}

// The entries of folder in the order of their paths; throws
// std::filesystem::filesystem_error when it cannot be listed.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries{fs::directory_iterator(folder),
                                           fs::directory_iterator()};
  // Directory iteration has no fixed order; sorting makes the roll repeatable and decides which of
  // two files for one task is graded. The comparison is by byte, so B.txt comes before a.txt.
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) {
              return a.path().string() < b.path().string();
            });
  return entries;
}

// Builds the roll, keeping beside each name the longer one it falls back
// on when two share it.
class RollBuilder {
 public:
  RollBuilder(const Lesson& lesson, const std::string& task_id,
              const std::string& skip)
      : lesson_(lesson), task_id_(task_id), skip_(skip) {}

  void AddFile(const std::string& path, const std::string& name) {
    Pupil pupil;
    pupil.programs.push_back(AddProgram({path, name, ""}, path));
    AddPupil(std::move(pupil), name, path);
  }

  void AddFolder(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    try {
      entries = SortedEntries(folder);
    } catch (const fs::filesystem_error& e) {
      throw UsageError(folder + ": " + e.code().message());
    }
    const std::size_t before = roll_.programs.size();
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      std::error_code error;
      if (entry.is_directory(error)) {
        if (!name.starts_with(".") && !IsSkipped(entry.path())) {
          AddPupilFolder(folder, entry.path());
        }
      } else if (IsProgramFile(entry)) {
        const std::string path = entry.path().string();
        if (const std::string reason = LinkOutOfFolder(path, folder);
            !reason.empty()) {
          roll_.refused[path] = reason;
        }
        AddFile(path, name);
      }
    }
    // Only programs count: a folder whose files are all set aside as not graded is remembered here
    // too, which matters if no other name yields a program.
    if (roll_.programs.size() == before) empty_folders_.push_back(folder);
  }

  ClassRoll Finish() {
    if (roll_.programs.empty() && !empty_folders_.empty()) {
      std::string folders;
      for (const std::string& folder : empty_folders_) {
        folders += (folders.empty() ? "" : ", ") + folder;
      }
      throw UsageError(FillTemplate(
          Translate("CommandLine",
                    "{0}: no program to grade: no .txt file in it, and none "
                    "named after a task in the folders inside it"),
          {folders}));
    }
    // Files not graded take their names after all programs, in the order they were met. Reading
    // the names back below depends on this: programs first, then each pupil's files in roll order.
    for (const auto& [name, fallback] : not_graded_names_) {
      program_names_.push_back(name);
      program_fallbacks_.push_back(fallback);
    }
    MakeDistinct(program_names_, program_fallbacks_);
    std::size_t next = 0;
    for (Submission& program : roll_.programs) {
      program.name = program_names_[next++];
    }
    for (Pupil& pupil : roll_.pupils) {
      for (NotGraded& file : pupil.not_graded) {
        file.name = program_names_[next++];
      }
    }
    MakeDistinct(pupil_names_, pupil_fallbacks_);
    for (std::size_t i = 0; i < roll_.pupils.size(); ++i) {
      roll_.pupils[i].name = pupil_names_[i];
    }
    return std::move(roll_);
  }

 private:
  bool IsSkipped(const fs::path& folder) const {
    std::error_code error;
    // equivalent compares the folders themselves, so another spelling of the path or a link still
    // matches; an error gives false and the folder is not skipped.
    return !skip_.empty() && fs::equivalent(folder, skip_, error);
  }

  // Returns the program's index, which a pupil keeps because the vector may move its elements as
  // it grows. Name, fallback and program must be appended together so that they share one
  // position.
  std::size_t AddProgram(Submission program, const std::string& fallback) {
    program_names_.push_back(ShownText(program.name));
    program_fallbacks_.push_back(ShownText(fallback));
    roll_.programs.push_back(std::move(program));
    return roll_.programs.size() - 1;
  }

  void AddPupil(Pupil pupil, const std::string& name,
                const std::string& fallback) {
    pupil_names_.push_back(ShownText(name));
    pupil_fallbacks_.push_back(ShownText(fallback));
    roll_.pupils.push_back(std::move(pupil));
  }

  void AddPupilFolder(const std::string& class_folder, const fs::path& folder) {
    roll_.by_task = true;
    const std::string pupil_name = folder.filename().string();
    Pupil pupil;
    pupil.folder = folder.string();
    std::vector<fs::directory_entry> entries;
    try {
      entries = SortedEntries(folder);
    } catch (const fs::filesystem_error& e) {
      // The failed listing leaves entries empty, so the pupil stays on the roll with this one
      // entry and the other folders are still read.
      roll_.unreadable = true;
      NotGradedFile(
          pupil, pupil_name + "/", folder.string() + "/",
          FillTemplate(Translate("CommandLine", "cannot read the folder: {0}"),
                       {e.code().message()}));
    }
    std::set<const Task*> handed_in;
    for (const fs::directory_entry& entry : entries) {
      if (!IsProgramFile(entry)) continue;
      const std::string file = entry.path().filename().string();
      const std::string name = pupil_name + "/" + file;
      const std::string path = entry.path().string();
      const Task* task = TaskNamed(lesson_, file);
      if (task == nullptr) {
        NotGradedFile(
            pupil, name, path,
            FillTemplate(Translate("CommandLine",
                                   "no task of this lesson is called {0}"),
                         {entry.path().stem().string()}));
        continue;
      }
      // Files for known tasks other than the requested one are passed over without an entry,
      // whereas a name that matches no task is reported even then.
      if (!task_id_.empty() && task->id != task_id_) continue;
      // T1.txt and t1.txt both match a task t1; T1.txt sorts first and claims it, even if its link
      // is then refused, and t1.txt is listed as not graded.
      if (!handed_in.insert(task).second) {
        NotGradedFile(
            pupil, name, path,
            FillTemplate(Translate("CommandLine",
                                   "a second program for the task {0}; the "
                                   "first by name is graded"),
                         {task->id}));
        continue;
      }
      // Checked against the class folder, not the pupil's, so that a pupil folder which is itself
      // a link leading out is caught as well.
      if (const std::string reason = LinkOutOfFolder(path, class_folder);
          !reason.empty()) {
        roll_.refused[path] = reason;
      }
      pupil.programs.push_back(AddProgram({path, name, task->id}, path));
    }
    ReadProgress(class_folder, pupil);
    AddPupil(std::move(pupil), pupil_name, folder.string());
  }

  // A file of the pupil's that is no program to grade; its name joins the
  // programs' so that it is told apart from theirs.
  void NotGradedFile(Pupil& pupil, const std::string& name,
                     const std::string& fallback, const std::string& reason) {
    not_graded_names_.emplace_back(ShownText(name), ShownText(fallback));
    pupil.not_graded.push_back({"", reason});
  }

  // Adds a count of a progress file to a sum, which stops at the largest.
  static void AddCount(int64_t& sum, int64_t count) {
    // Comparing with the room left avoids an overflowing addition: with sum 5 below the largest
    // value, a count of 9 exceeds 5 and gives the largest.
    sum = count > std::numeric_limits<int64_t>::max() - sum
              ? std::numeric_limits<int64_t>::max()
              : sum + count;
  }

  void ReadProgress(const std::string& class_folder, Pupil& pupil) {
    const fs::path path = fs::path(pupil.folder) / kProgressFileName;
    std::error_code error;
    // symlink_status does not follow the link, so a link to nothing goes on to the read instead of
    // passing for a pupil without a progress file.
    if (!fs::exists(fs::symlink_status(path, error))) return;
    if (const std::string reason = LinkOutOfFolder(path, class_folder);
        !reason.empty()) {
      roll_.notes.push_back(FillTemplate(
          Translate("CommandLine", "{0}; its runs are left out"), {reason}));
      return;
    }
    try {
      const Progress progress = ReadProgressFile(path);
      const std::string lesson = LessonName(lesson_);
      for (const TaskProgress& entry : progress.tasks) {
        if (entry.lesson != lesson) continue;
        if (!task_id_.empty() && entry.task != task_id_) continue;
        // A file written by hand may name a task twice with any count.
        AddCount(pupil.window_runs[entry.task], entry.runs);
        if (entry.hints > 0) {
          AddCount(pupil.window_hints[entry.task], entry.hints);
        }
      }
      pupil.has_progress = true;
    } catch (const ProgressFileError& e) {
      roll_.notes.push_back(FillTemplate(
          Translate("CommandLine", "{0}; its runs are left out"), {e.what()}));
    }
  }

  // These three are references: the caller's lesson, task id and skip path must outlive the
  // builder.
  const Lesson& lesson_;
  const std::string& task_id_;
  const std::string& skip_;
  ClassRoll roll_;
  std::vector<std::string> program_names_;
  std::vector<std::string> program_fallbacks_;
  std::vector<std::pair<std::string, std::string>> not_graded_names_;
  std::vector<std::string> pupil_names_;
  std::vector<std::string> pupil_fallbacks_;
  std::vector<std::string> empty_folders_;
};

}  // namespace

ClassRoll ReadClassRoll(const std::vector<std::string>& names,
                        const Lesson& lesson, const std::string& task_id,
                        const std::string& skip) {
  RollBuilder builder(lesson, task_id, skip);
  for (const std::string& name : names) {
    std::error_code error;
    if (fs::is_directory(name, error)) {
      builder.AddFolder(name);
    } else {
      // A name that cannot be examined is taken as a file too; nothing here opens it, so a missing
      // file still gets on the roll.
      builder.AddFile(name, fs::path(name).filename().string());
    }
  }
  return builder.Finish();
}

// The result points into lesson.tasks and holds only while that list is unchanged; null means no
// match. Task_1.TXT loses its ending whatever the case, is compared as task-1 and so finds the id
// task-1.
const Task* TaskNamed(const Lesson& lesson, const std::string& file_name) {
  std::string stem = file_name;
  if (stem.size() >= 4 &&
      EqualsIgnoringCase(std::string_view(stem).substr(stem.size() - 4),
                         ".txt")) {
    stem.resize(stem.size() - 4);
  }
  // The id written exactly comes before one that matches it only when case
  // and - or _ are ignored.
  for (const Task& task : lesson.tasks) {
    if (task.id == stem) return &task;
  }
  for (const Task& task : lesson.tasks) {
    if (Comparable(task.id) == Comparable(stem)) return &task;
  }
  return nullptr;
}

void MakeDistinct(std::vector<std::string>& names,
                  const std::vector<std::string>& fallbacks) {
  // Uses are counted before any renaming so that every sharer of a name changes: a.txt from x and
  // a.txt from y become x/a.txt and y/a.txt.
  std::map<std::string, int> uses;
  for (const std::string& name : names) ++uses[name];
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (uses[names[i]] > 1) names[i] = fallbacks[i];
  }
  std::set<std::string> taken;
  for (std::string& name : names) {
    if (taken.insert(name).second) continue;
    // Fallbacks can clash too, as when one file is given twice: the first keeps the name, the
    // second gets (2). Numbered names already in the list are skipped, so a, a, a (2) ends as a, a
    // (3), a (2).
    for (int count = 2;; ++count) {
      const std::string numbered = name + " (" + std::to_string(count) + ")";
      if (std::find(names.begin(), names.end(), numbered) == names.end() &&
          taken.insert(numbered).second) {
        name = numbered;
        break;
      }
    }
  }
}

}  // namespace varnock::cli
