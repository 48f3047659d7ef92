// The progress file a folder of a pupil's programs keeps: what judged runs
// make of it, the hashes that keep a mark only while it is true, and the
// files it refuses to read.
#include "tasks/progress_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files.h"
#include "tasks/task_file.h"
#include "test_files.h"

namespace varnock {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// The title matters as well as the ids: an entry is found by lesson title and task id together.
// Only "box" names a wall file, so its hash also depends on room.wls.
constexpr const char* kLesson = R"(title = "Lesson"
# Two tasks, the first with a wall file.
[[task]]
id = "box"
walls = "room.wls"
[[task.goal]]
kind = "ends"

[[task]]
id = "count"
[[task.goal]]
kind = "print"
line = "3"
)";

constexpr const char* kWalls =
    "<?xml version=\"1.0\"?><ZAVAVerev></ZAVAVerev>\n";

// Gives each test its own folder with the lesson and its wall file on disk, because the hashes and
// marks tested here depend on what the files hold at the moment of the call.
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    WriteBytes(folder_.File("lesson.toml"), kLesson);
    WriteBytes(folder_.File("room.wls"), kWalls);
    lesson_ = ReadLessonFile(folder_.File("lesson.toml"));
  }
  const Task& Box() const { return lesson_.tasks[0]; }
  // Worked out anew on each call, so a test that rewrites room.wls sees another hash although
  // lesson_ is not read again.
  std::string BoxHash() const { return TaskHash(lesson_, Box()); }

  TempFolder folder_;
  Lesson lesson_;
};

// Runs of a program: its file, whether they passed, and its lines' hash;
// whether they ran every start of the task.
struct Judged {
  const char* program;
  bool passed;
  const char* hash;
  bool every_start = true;
};

// The runs are recorded in order, and the other fields describe the single entry they leave. The
// program is empty when the task does not stand as solved; first_solved says whether a date is
// expected.
struct RecordCase {
  const char* what;
  std::vector<Judged> runs;
  bool solved;
  const char* program;
  bool first_solved;
};

TEST_F(ProgressTest, JudgedRunsMakeTheEntry) {
  // Passing counts as solving only when every start was run, but failing even one start takes the
  // mark from the program that holds it. A failure of another program leaves the mark alone, and
  // another program that solves the task takes over as the one named.
  const RecordCase cases[] = {
      {"a failed run", {{"a.txt", false, "1"}}, false, "", false},
      {"a solving run", {{"a.txt", true, "1"}}, true, "a.txt", true},
      {"the solver changed and failing",
       {{"a.txt", true, "1"}, {"a.txt", false, "2"}},
       false,
       "",
       true},
      {"another program failing",
       {{"a.txt", true, "1"}, {"b.txt", false, "3"}},
       true,
       "a.txt",
       true},
      {"another program solving",
       {{"a.txt", true, "1"}, {"b.txt", true, "3"}},
       true,
       "b.txt",
       true},
      {"passing one start of several",
       {{"a.txt", true, "1", false}},
       false,
       "",
       false},
      {"the solver passing one start of several",
       {{"a.txt", true, "1"}, {"a.txt", true, "1", false}},
       true,
       "a.txt",
       true},
      {"the solver failing one start of several",
       {{"a.txt", true, "1"}, {"a.txt", false, "2", false}},
       false,
       "",
       true},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    // This is 2027-01-15T08:00:00Z. Later runs come 60 seconds apart, so a date wrongly renewed by
    // a second solving run would read 08:01:00 and fail the check below.
    std::time_t when = 1'800'000'000;
    for (const Judged& run : c.runs) {
      // In order: the program's file, the hash of its lines, the task's hash, the number of runs,
      // whether they passed, whether every start was run, and the time. A count of hints may
      // follow.
      RecordJudgedRuns(
          progress, lesson_, Box(),
          {run.program, run.hash, "t", 1, run.passed, run.every_start, when});
      when += 60;
    }
    // All runs of one task add to the same entry rather than making new ones.
    ASSERT_EQ(progress.tasks.size(), 1u);
    const TaskProgress& entry = progress.tasks[0];
    EXPECT_EQ(entry.lesson, "Lesson");
    EXPECT_EQ(entry.task, "box");
    EXPECT_EQ(entry.runs, static_cast<int64_t>(c.runs.size()));
    EXPECT_EQ(entry.solved, c.solved);
    EXPECT_EQ(entry.program, c.program);
    // The first time it was solved stays, whatever came after.
    EXPECT_EQ(entry.first_solved, c.first_solved ? "2027-01-15T08:00:00Z" : "");
  }
}

TEST_F(ProgressTest, TheTextReadsBackAsWritten) {
  Progress progress;
  // Quotes and a backslash in the file name must be escaped in the text, or it would not read back
  // the same.
  RecordJudgedRuns(progress, lesson_, Box(),
                   {"Anna \"the\" \\ best.txt", "h1", "t1", 3, true, true, 0});
  RecordJudgedRuns(progress, lesson_, lesson_.tasks[1],
                   {"count.txt", "h2", "t2", 1, false, true, 0});
  const std::string text = ProgressText(progress);
  const Progress read = ParseProgress(text, "p.toml");
  ASSERT_EQ(read.tasks.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TaskProgress& a = progress.tasks[i];
    const TaskProgress& b = read.tasks[i];
    EXPECT_EQ(a.lesson, b.lesson);
    EXPECT_EQ(a.task, b.task);
    EXPECT_EQ(a.task_hash, b.task_hash);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(a.solved, b.solved);
    EXPECT_EQ(a.first_solved, b.first_solved);
    EXPECT_EQ(a.program, b.program);
    EXPECT_EQ(a.program_hash, b.program_hash);
  }
  // Time 0 is a real date here and must not be taken for a task never solved, whose first_solved
  // is empty.
  EXPECT_EQ(read.tasks[0].first_solved, "1970-01-01T00:00:00Z");
}

TEST_F(ProgressTest, HintsAddUpWithOrWithoutARunAndReadBack) {
  Progress progress;
  // A hint asked for before any run was kept, then a solving run.
  RecordJudgedRuns(progress, lesson_, Box(),
                   {"a.txt", "h", "t", 0, false, true, 0, 1});
  ASSERT_EQ(progress.tasks.size(), 1u);
  // A hint with no run still makes an entry, with its run count at 0.
  EXPECT_EQ(progress.tasks[0].runs, 0);
  EXPECT_EQ(progress.tasks[0].hints, 1);
  RecordJudgedRuns(progress, lesson_, Box(),
                   {"a.txt", "h", "t", 1, true, true, 0, 2});
  EXPECT_TRUE(progress.tasks[0].solved);
  // A hint alone leaves the mark as it was.
  RecordJudgedRuns(progress, lesson_, Box(),
                   {"b.txt", "g", "t", 0, false, true, 0, 1});
  EXPECT_TRUE(progress.tasks[0].solved);
  EXPECT_EQ(progress.tasks[0].runs, 1);
  const std::string text = ProgressText(progress);
  // The three calls brought 1, 2 and 1 hints.
  EXPECT_NE(text.find("\nhints = 4\n"), std::string::npos) << text;
  EXPECT_EQ(ParseProgress(text, "p.toml").tasks[0].hints, 4);
  // A file of no hints says none, and is read as none.
  RecordJudgedRuns(progress, lesson_, lesson_.tasks[1],
                   {"c.txt", "h", "t", 1, false, true, 0});
  const std::string without = ProgressText(progress);
  // The search starts at the second task, because the first one's entry rightly has a hints line.
  const std::size_t second = without.find("id = \"count\"");
  EXPECT_EQ(without.find("hints", second), std::string::npos);
  EXPECT_EQ(ParseProgress(without, "p.toml").tasks[1].hints, 0);
}

// The message is only the beginning of what is expected, so that the parser's own words after
// "damaged (1: " may vary.
struct RefusedCase {
  const char* text;
  const char* message;
};

TEST_F(ProgressTest, ADamagedOrForeignFileIsRefusedInOneLine) {
  // Two kinds of refusal: text that parses but lacks the exact format line is not a progress file
  // at all, even when it names format 2, while text that cannot be parsed, or has the right format
  // line and a bad entry, is damaged.
  const RefusedCase cases[] = {
      {"", "p.toml: not a progress file of varnock-sim"},
      {"title = \"Lesson\"\n[[task]]\nid = \"box\"\n",
       "p.toml: not a progress file of varnock-sim"},
      {"format = \"varnock-sim progress 2\"\n",
       "p.toml: not a progress file of varnock-sim"},
      {"\x89PNG\r\n\x1a\n", "p.toml: damaged (1: "},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n",
       "p.toml: damaged (a task without id)"},
      {"format = \"varnock-sim progress 1\"\ntask = 3\n",
       "p.toml: damaged (task must be an array of tables)"},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n"
       "id = \"a\"\nsolved = true\nruns = 1\n",
       "p.toml: damaged (a task solved without its program)"},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n"
       "id = \"a\"\nsolved = false\nruns = -4\n",
       "p.toml: damaged (runs must be a count)"},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n"
       "id = \"a\"\nsolved = false\nruns = 1\nhints = 1.5\n",
       "p.toml: damaged (hints must be a count)"},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n"
       "id = \"a\"\nsolved = \"yes\"\nruns = 1\n",
       "p.toml: damaged (solved must be true or false)"},
      {"format = \"varnock-sim progress 1\"\n[[task]]\nlesson = \"L\"\n"
       "id = \"a\"\nsolved = false\nruns = 1\nfirst_solved = \"today\"\n",
       "p.toml: damaged (first_solved must be a date and time)"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseProgress(c.text, "p.toml");
      // Reached only when nothing was thrown, which means that the bad text was accepted.
      ADD_FAILURE() << "read";
    } catch (const ProgressFileError& e) {
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with(c.message)) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

TEST_F(ProgressTest, AFileThatIsNoProgressFileIsNeverWrittenOver) {
  const std::string foreign = "format = \"mine\"\nnotes = \"keep me\"\n";
  WriteBytes(folder_.File(kProgressFileName), foreign);
  // The existing file is read before anything is written, so the refusal comes out as an exception
  // and the bytes stay as they were.
  EXPECT_THROW(
      RecordInProgressFile(folder_.path(), lesson_, Box(),
                           {"a.txt", "h", BoxHash(), 1, true, true, 0}),
      ProgressFileError);
  EXPECT_EQ(ReadFileBytes(folder_.File(kProgressFileName), 1 << 10), foreign);
}

TEST_F(ProgressTest, AMarkStaysOnlyWhileTheProgramStillSolvesTheTask) {
  // CRLF line ends on disk, while the hash recorded below is made from bare lines. The mark can
  // hold only if both give the same hash.
  const std::string program = "10 REM \"VIDIZAV\"\r\n20 REM \"END\"\r\n";
  WriteBytes(folder_.File("box.txt"), program);
  // The editor's lines of the same program: LF, no empty last line.
  RecordInProgressFile(
      folder_.path(), lesson_, Box(),
      {"box.txt", ProgramHash({"10 REM \"VIDIZAV\"", "20 REM \"END\""}),
       BoxHash(), 1, true, true, 0});
  const Progress progress = ReadProgressFile(folder_.File(kProgressFileName));
  // Points into progress, which must outlive it; null when there is no entry for that lesson and
  // task.
  const TaskProgress* entry = FindTaskProgress(progress, "Lesson", "box");
  ASSERT_NE(entry, nullptr);
  // Two things must still match the entry: the task's hash passed in, and the hash of the named
  // program as it now stands in the folder.
  EXPECT_TRUE(StillSolved(*entry, BoxHash(), folder_.path()));
  // Another folder holds no such program.
  TempFolder elsewhere;
  EXPECT_FALSE(StillSolved(*entry, BoxHash(), elsewhere.path()));

  // The task's walls change: it is another task.
  WriteBytes(folder_.File("room.wls"),
             "<?xml version=\"1.0\"?><ZAVAVerev> </ZAVAVerev>\n");
  // One blank inside the wall file is enough to change the task's hash.
  EXPECT_FALSE(StillSolved(*entry, BoxHash(), folder_.path()));
  WriteBytes(folder_.File("room.wls"), kWalls);
  // Putting the old walls back brings the mark back, since the hash follows the file's contents
  // and not when it was written.
  EXPECT_TRUE(StillSolved(*entry, BoxHash(), folder_.path()));

  // The program changes.
  WriteBytes(folder_.File("box.txt"), program + "30 REM \"PRINT 1\"\r\n");
  EXPECT_FALSE(StillSolved(*entry, BoxHash(), folder_.path()));

  // A name that leads out of the folder is never followed.
  TaskProgress outside = *entry;
  outside.program = "../box.txt";
  EXPECT_FALSE(StillSolved(outside, BoxHash(), folder_.path() / "x"));
}

TEST_F(ProgressTest, TheTaskHashFollowsTheTaskOnly) {
  const std::string box = BoxHash();
  const std::string count = TaskHash(lesson_, lesson_.tasks[1]);
  EXPECT_EQ(box.size(), 64u);
  EXPECT_NE(box, count);
  // Writes the text over the lesson, reads it again and returns the hashes of both tasks. The wall
  // file stays the same, so any difference comes from the lesson's text.
  const auto hashes_after = [&](const std::string& text) {
    WriteBytes(folder_.File("lesson.toml"), text);
    const Lesson changed = ReadLessonFile(folder_.File("lesson.toml"));
    return std::pair(TaskHash(changed, changed.tasks[0]),
                     TaskHash(changed, changed.tasks[1]));
  };
  std::string text = kLesson;
  // Comments, blanks and the order of keys are no change.
  std::string reordered = text;
  // Swaps the two keys and adds a comment; the values stay the same, and so must both hashes.
  reordered.replace(reordered.find("id = \"box\"\nwalls = \"room.wls\""),
                    std::string("id = \"box\"\nwalls = \"room.wls\"").size(),
                    "walls = \"room.wls\"   # the room\nid = \"box\"");
  EXPECT_EQ(hashes_after(reordered), std::pair(box, count));
  // A goal of the second task changes that task only.
  std::string other = text;
  // 10 is the length of line = "3" with its quotes, so exactly that setting is replaced.
  other.replace(other.find("line = \"3\""), 10, "line = \"4\"");
  const auto [box_after, count_after] = hashes_after(other);
  EXPECT_EQ(box_after, box);
  EXPECT_NE(count_after, count);
}

}  // namespace
}  // namespace varnock
