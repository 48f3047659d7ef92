/*
 * Keeps a folder's record of the tasks run from its programs, as a TOML file, and tells whether a
 * solved mark still holds. Recording reads the file, merges the judged runs into the entry of
 * their lesson and task, and writes the whole text back. Each entry carries a hash of the task
 * and, when solved, one of the program, and the mark holds while both match what is on disk now.
 * Reading is strict: a damaged file throws before anything is written over it. What the writer
 * leaves out of an entry, the reader accepts as missing.
 */
#include "tasks/progress_file.h"

#include <toml++/toml.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "base/files.h"
#include "base/shown_text.h"
#include "base/translation.h"
#include "interpreter/program_text.h"
#include "tasks/task_file.h"

namespace varnock {
namespace {

// The value of format that marks a progress file of this simulator, with
// the version of its layout.
constexpr std::string_view kFormat = "varnock-sim progress 1";

// The view carries its length, so the zero bytes that TaskHash puts between its parts are hashed
// too. The result is 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes) {
  return QCryptographicHash::hash(
             QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
             QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// text as a TOML basic string. TOML holds UTF-8 only, so a byte that is
// none of it is kept as ShownText writes it.
std::string TomlString(std::string_view text) {
  std::string quoted = "\"";
  // Line breaks are kept by ShownText because the switch below escapes them: a basic string must
  // stay on one line.
  for (const char c : ShownText(text, LineBreaks::kKept)) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// Turns the text of one progress file into entries, throwing ProgressFileError at the first fault.
// name goes into the messages and need not be a path.
class ProgressReader {
 public:
  explicit ProgressReader(const std::string& name) : name_(name) {}

  Progress Read(std::string_view text) const {
    toml::table root;
    try {
      root = toml::parse(text, name_);
    } catch (const toml::parse_error& e) {
      Fail(std::to_string(e.source().begin.line) + ": " +
           std::string(e.description()));
    }
    // A missing format gives an empty optional, which differs from kFormat as well. This is tested
    // before the entries, so that some other TOML file is called foreign, not damaged.
    if (root["format"].value<std::string>() != kFormat) {
      throw ProgressFileError(FillTemplate(
          Translate("Tasks", "{0}: not a progress file of varnock-sim"),
          {name_}));
    }
    Progress progress;
    const toml::node* tasks = root.get("task");
    // A file without tasks is valid: ProgressText writes one when there are no entries.
    if (tasks == nullptr) return progress;
    const toml::array* entries = tasks->as_array();
    if (entries == nullptr)
      Fail(Translate("Tasks", "task must be an array of tables"));
    for (const toml::node& entry : *entries) {
      const toml::table* table = entry.as_table();
      if (table == nullptr)
        Fail(Translate("Tasks", "task must be an array of tables"));
      progress.tasks.push_back(ReadEntry(*table));
    }
    return progress;
  }

 private:
  // Being noreturn, it lets callers use a value right after their check without an else.
  [[noreturn]] void Fail(const std::string& why) const {
    throw ProgressFileError(
        FillTemplate(Translate("Tasks", "{0}: damaged ({1})"), {name_, why}));
  }

  // required asks for the key, not for a text in it: an empty lesson passes. An optional key may
  // be missing, but one of the wrong type is still a fault.
  std::string Text(const toml::table& table, std::string_view key,
                   bool required) const {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
      if (required)
        Fail(FillTemplate(Translate("Tasks", "a task without {0}"), {key}));
      return "";
    }
    const std::optional<std::string> text = node->value<std::string>();
    if (!text)
      Fail(FillTemplate(Translate("Tasks", "{0} must be a text"), {key}));
    return *text;
  }

  TaskProgress ReadEntry(const toml::table& table) const {
    TaskProgress entry;
    entry.lesson = Text(table, "lesson", true);
    entry.task = Text(table, "id", true);
    entry.task_hash = Text(table, "task_hash", false);
    entry.program = Text(table, "program", false);
    entry.program_hash = Text(table, "program_hash", false);
    // Unlike hints, runs must be there; a missing or negative count is a fault.
    const std::optional<int64_t> runs = table["runs"].value<int64_t>();
    if (!runs || *runs < 0) Fail(Translate("Tasks", "runs must be a count"));
    entry.runs = *runs;
    // Files written before hints were counted have none.
    if (const toml::node* hints = table.get("hints")) {
      const std::optional<int64_t> count = hints->value<int64_t>();
      if (!count || *count < 0)
        Fail(Translate("Tasks", "hints must be a count"));
      entry.hints = *count;
    }
    const std::optional<bool> solved = table["solved"].value<bool>();
    if (!solved) Fail(Translate("Tasks", "solved must be true or false"));
    entry.solved = *solved;
    if (const toml::node* when = table.get("first_solved")) {
      const std::optional<toml::date_time> moment =
          when->value<toml::date_time>();
      if (!moment)
        Fail(Translate("Tasks", "first_solved must be a date and time"));
      // The moment is kept as TOML's own words, so that ProgressText can put it back as it is.
      std::ostringstream words;
      words << *moment;
      entry.first_solved = words.str();
    }
    // StillSolved needs both to check the mark, and RecordJudgedRuns sets them together with
    // solved.
    if (entry.solved && (entry.program.empty() || entry.program_hash.empty()))
      Fail(Translate("Tasks", "a task solved without its program"));
    return entry;
  }

  std::string name_;
};

}  // namespace

Progress ParseProgress(std::string_view text, const std::string& name) {
  return ProgressReader(name).Read(text);
}

Progress ReadProgressFile(const std::filesystem::path& path) {
  std::error_code error;
  // No file means nothing recorded yet. symlink_status does not follow a link, so a link that
  // leads nowhere counts as present and goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return {};
  std::string text;
  try {
    // A failed read is thrown again as ProgressFileError, so that callers have one type to catch
    // for a file that is unreadable or damaged.
    text = ReadFileBytes(path, kMaxProgressFileBytes);
  } catch (const FileError& e) {
    throw ProgressFileError(e.what());
  }
  return ParseProgress(text, path.string());
}

std::string ProgressText(const Progress& progress) {
  std::string text =
      "# The tasks run in Varnock Simulation Robot from the programs of this\n"
      "# folder, written by the simulator. A task keeps its mark only while\n"
      "# the program named still has the lines of program_hash.\n"
      "format = " +
      TomlString(kFormat) + "\n";
  for (const TaskProgress& entry : progress.tasks) {
    text += "\n[[task]]\nlesson = " + TomlString(entry.lesson) +
            "\nid = " + TomlString(entry.task) +
            "\nsolved = " + (entry.solved ? "true" : "false") +
            "\nruns = " + std::to_string(entry.runs) + "\n";
    if (entry.hints > 0) {
      text += "hints = " + std::to_string(entry.hints) + "\n";
    }
    if (!entry.first_solved.empty()) {
      // Written without quotes, as a TOML date and time; ReadEntry refuses a text here. An empty
      // one is left out for the same reason.
      text += "first_solved = " + entry.first_solved + "\n";
    }
    if (!entry.program.empty()) {
      text += "program = " + TomlString(entry.program) + "\n";
    }
    if (!entry.program_hash.empty()) {
      text += "program_hash = " + TomlString(entry.program_hash) + "\n";
    }
    text += "task_hash = " + TomlString(entry.task_hash) + "\n";
  }
  return text;
}

// Entries are filed under this name, so a lesson given another title starts new ones. Without a
// title, "course/first.toml" gives "first".
std::string LessonName(const Lesson& lesson) {
  if (!lesson.title.empty()) return lesson.title;
  return std::filesystem::path(lesson.path).stem().string();
}

// Empty lines at the end do not count: "A", "B", "" and "A", "B" both hash "A\nB". An empty line
// between others does change the hash.
std::string ProgramHash(const std::vector<std::string>& lines) {
  std::size_t count = lines.size();
  while (count > 0 && lines[count - 1].empty()) --count;
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return Sha256Hex(joined);
}

// Hashes the task's own table from the lesson file, read anew, followed by the wall and floor
// files of its variants. Keys outside that table do not count. Returns "" when the lesson cannot
// be read or parsed or has no such task, which StillSolved takes as not solved.
std::string TaskHash(const Lesson& lesson, const Task& task) {
  toml::table root;
  try {
    root =
        toml::parse(ReadFileBytes(lesson.path, kMaxTaskFileBytes), lesson.path);
  } catch (const FileError&) {
    return "";
  } catch (const toml::parse_error&) {
    return "";
  }
  const toml::array* tasks = root["task"].as_array();
  if (tasks == nullptr) return "";
  std::string hashed;
  for (const toml::node& node : *tasks) {
    const toml::table* table = node.as_table();
    if (table == nullptr || (*table)["id"].value<std::string>() != task.id)
      continue;
    // A table's keys are kept in order, so comments, blanks and the order
    // of keys in the file do not change what is hashed.
    std::ostringstream canonical;
    canonical << toml::toml_formatter(*table);
    hashed = canonical.str();
  }
  if (hashed.empty()) return "";
  std::set<std::string> files;
  for (const TaskSetting& setting : task.variants) {
    for (const std::string& file : {setting.walls, setting.floor}) {
      // A file shared by several variants is hashed once, where it first appears.
      if (!file.empty() && files.insert(file).second) {
        // The zero bytes keep name and contents apart; without them, name "ab" with contents "c"
        // would hash like name "a" with contents "bc".
        hashed += '\0' + file + '\0';
        try {
          hashed += ReadFileBytes(file, std::size_t{64} << 20);
        } catch (const FileError& e) {
          // An unreadable file does not stop the hash: the error message stands in for its
          // contents.
          hashed += e.what();
        }
      }
    }
  }
  return Sha256Hex(hashed);
}

void RecordJudgedRuns(Progress& progress, const Lesson& lesson,
                      const Task& task, const JudgedRuns& judged) {
  const std::string lesson_name = LessonName(lesson);
  auto entry = std::find_if(
      progress.tasks.begin(), progress.tasks.end(), [&](const TaskProgress& p) {
        return p.lesson == lesson_name && p.task == task.id;
      });
  if (entry == progress.tasks.end()) {
    TaskProgress fresh;
    fresh.lesson = lesson_name;
    fresh.task = task.id;
    entry = progress.tasks.insert(progress.tasks.end(), std::move(fresh));
  }
  entry->hints += judged.hints;
  entry->task_hash = judged.task_hash;
  // Without runs there is no verdict, so the solved mark and its program stay as they were.
  if (judged.runs == 0) return;
  entry->runs += judged.runs;
  // Passing from only some of the starts neither gives the mark nor takes it away; the runs are
  // counted all the same.
  if (judged.passed && judged.every_start) {
    entry->solved = true;
    if (entry->first_solved.empty())
      entry->first_solved = UtcTimeWords(judged.when);
    entry->program = judged.program;
    entry->program_hash = judged.program_hash;
  } else if (!judged.passed && entry->program == judged.program) {
    entry->solved = false;
    entry->program.clear();
    entry->program_hash.clear();
  }
}

// lesson is the name LessonName gives. The pointer leads into progress.tasks and holds until that
// list changes; null when the task has no entry.
const TaskProgress* FindTaskProgress(const Progress& progress,
                                     std::string_view lesson,
                                     std::string_view task_id) {
  for (const TaskProgress& entry : progress.tasks) {
    if (entry.lesson == lesson && entry.task == task_id) return &entry;
  }
  return nullptr;
}

bool StillSolved(const TaskProgress& entry, const std::string& task_hash,
                 const std::filesystem::path& folder) {
  // An empty hash is refused first, as TaskHash gives "" on failure and two failures would
  // otherwise compare equal.
  if (!entry.solved || task_hash.empty() || entry.task_hash != task_hash)
    return false;
  // A name with a slash could reach a program of another folder.
  if (entry.program.empty() || entry.program.find('/') != std::string::npos ||
      entry.program == "." || entry.program == "..") {
    return false;
  }
  try {
    const std::string text =
        ReadFileBytes(folder / entry.program, kMaxProgramFileBytes);
    // The program is hashed as it is now, so an edit suspends the mark, and putting the old lines
    // back restores it, since the entry itself is not touched.
    return ProgramHash(SplitProgramText(text)) == entry.program_hash;
  } catch (const FileError&) {
    return false;
  }
}

void RecordInProgressFile(const std::filesystem::path& folder,
                          const Lesson& lesson, const Task& task,
                          const JudgedRuns& judged) {
  const std::filesystem::path path = folder / kProgressFileName;
  // Throws on a damaged file before the write below, so its contents stay as they are.
  Progress progress = ReadProgressFile(path);
  RecordJudgedRuns(progress, lesson, task, judged);
  try {
    ReplaceFileContents(path, ProgressText(progress), AtLink::kReplace);
  } catch (const FileError& e) {
    throw ProgressFileError(e.what());
  }
}

std::string UtcTimeWords(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  // Second 0 gives "1970-01-01T00:00:00Z", a form TOML reads as a date and time, as first_solved
  // needs.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace varnock
