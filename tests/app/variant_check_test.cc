/*
 * Runs a program against the variants of a task through the grader's own executable and compares
 * what VariantCheck reports with what the grader says when run directly. A CheckRecord is
 * connected before a check starts and collects its Finished and Failed signals; the tests then
 * turn the event loop until one arrives, as none may come from inside Start. Cancelling,
 * restarting and destroying a check are tested by waiting a little longer for signals that must
 * not come. The last tests need no process: they feed the report's parser bad input and drive the
 * results list by itself.
 */
#include "windows/task/variant_check.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "windows/task/variant_results_list.h"

namespace varnock {
namespace {

// Generous: the machine may be busy, and the course's variants run in full.
constexpr int kWaitMs = 120000;

const QString kGrader = VARNOCK_SIM;
// Objects at this level are built in the order they are written, so kTasks must stay above
// kCourse, which is made from it.
const QString kTasks = VARNOCK_EXAMPLES_DIR "/tasks/";
const QString kCourse = kTasks + "course.toml";

// A file that cannot be opened fails the test but still returns, with empty text: gtest's ASSERT
// macros cannot be used in a function that returns a value.
QString ReadText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The variants of grading's own JSON report, from a direct run of grade.
nlohmann::json GradeDirectly(const QString& task, const QString& program) {
  // Blocks until the grader ends, unlike the check under test. One program and one task are
  // passed, hence the two at(0). Output that is not such a report throws, which gtest counts as a
  // failure.
  QProcess grade;
  grade.start(kGrader,
              {"grade", kCourse, "--task", task, "--format", "json", program});
  EXPECT_TRUE(grade.waitForFinished(kWaitMs));
  const QByteArray output = grade.readAllStandardOutput();
  return nlohmann::json::parse(output.begin(), output.end())
      .at("programs")
      .at(0)
      .at("tasks")
      .at(0)
      .at("variants");
}

// What a check delivered.
struct CheckRecord {
  // The lambdas hold this, but the connections end with the check, not with the record. A record
  // must therefore not be copied or moved, and the check must not signal once the record is gone.
  explicit CheckRecord(VariantCheck& check) {
    QObject::connect(
        &check, &VariantCheck::Finished, &check,
        [this](const QVector<VariantCheckRow>& r) { rows.push_back(r); });
    QObject::connect(&check, &VariantCheck::Failed, &check,
                     [this](const QString& reason) { failures << reason; });
  }
  qsizetype signals_received() const { return rows.size() + failures.size(); }
  // Returns at once when a signal is already recorded, so a test that waits again on the same
  // record must first take out what it has read.
  bool WaitForEnd() {
    return QTest::qWaitFor([this] { return signals_received() > 0; }, kWaitMs);
  }

  // One entry for each Finished signal, holding all the rows it carried: rows.size() counts checks
  // ended, rows[0].size() counts variants.
  QVector<QVector<VariantCheckRow>> rows;
  QStringList failures;
};

class VariantCheckTest : public testing::Test {
 protected:
  // Checks the course's program file, saved (graded in place) or as text.
  void StartCourseCheck(VariantCheck& check, const QString& task,
                        const QString& program, bool saved = false) {
    const QString path = kTasks + program;
    // The text is passed either way; an empty path marks it as not saved.
    check.Start(kCourse, task, ReadText(path), saved ? path : QString());
  }

  // Declared before record_, whose constructor connects to it.
  VariantCheck check_{kGrader};
  CheckRecord record_{check_};
};

struct GradeCase {
  const char* task;
  const char* program;
  bool saved;
  // The expected result of each variant, in the order the grader reports them.
  std::vector<bool> solved;
  /// The first unsolved row's problem; "" when every row is solved.
  const char* problem;
};

TEST_F(VariantCheckTest, GivesGradingsResultForEveryVariant) {
  const GradeCase cases[] = {
      {"park-bay", "solutions/park_bay.txt", true, {true, true, true}, ""},
      {"park-bay",
       "wrong/park_bay_fixed.txt",
       false,
       {false, false, false},
       "Touch no wall: 1 touch (at most 0); line 20 was running at 3.86 s "
       "(tick 386)"},
      {"stop-wall",
       "wrong/stop_wall_fixed.txt",
       false,
       {false, false, false},
       "Stop close to the wall: 0.1 units from zone 'close', behind the car, "
       "after being inside it; line 20 was running at 1.44 s (tick 144)"},
      // Drawn right but without FOR: the broken rule fails the one run.
      {"square",
       "wrong/square_unrolled.txt",
       false,
       {false},
       "the program must use FOR"},
  };
  for (const GradeCase& c : cases) {
    SCOPED_TRACE(c.program);
    StartCourseCheck(check_, c.task, c.program, c.saved);
    ASSERT_TRUE(record_.WaitForEnd());
    ASSERT_EQ(record_.failures, QStringList());
    // Taken out, not just read, so that the next round's WaitForEnd waits for its own signal.
    const QVector<VariantCheckRow> rows = record_.rows.takeFirst();
    const nlohmann::json graded = GradeDirectly(c.task, kTasks + c.program);
    // Both sizes are asserted before the loop, which uses one index for the rows, the report and
    // the expected results.
    ASSERT_EQ(rows.size(), static_cast<int>(graded.size()));
    ASSERT_EQ(rows.size(), static_cast<int>(c.solved.size()));
    QString first_problem;
    for (int i = 0; i < rows.size(); ++i) {
      const nlohmann::json& run = graded[i];
      EXPECT_EQ(rows[i].variant.toStdString(), run.at("variant"));
      EXPECT_EQ(rows[i].ticks, run.at("ticks").get<int>());
      EXPECT_EQ(rows[i].solved, c.solved[i]) << i;
      EXPECT_EQ(rows[i].problem.isEmpty(), rows[i].solved) << i;
      if (rows[i].solved) {
        EXPECT_EQ(rows[i].points, run.at("points").get<double>());
      }
      // The row must quote the measured text of the first goal the run failed, and the loop stops
      // there. When a rule of the task was broken but every goal passed, nothing is compared here
      // and c.problem alone decides.
      for (const nlohmann::json& goal : run.at("goals")) {
        if (goal.at("passed").get<bool>() || c.solved[i]) continue;
        EXPECT_TRUE(rows[i].problem.contains(
            QString::fromStdString(goal.at("measured").get<std::string>())))
            << rows[i].problem.toStdString();
        break;
      }
      // Stays empty over solved rows and then keeps the first problem met, to match
      // GradeCase::problem.
      if (first_problem.isEmpty()) first_problem = rows[i].problem;
    }
    EXPECT_EQ(first_problem.toStdString(), c.problem);
  }
}

TEST_F(VariantCheckTest, AProgramThatDoesNotRunGivesOneRowSayingWhy) {
  // The check itself succeeds here: a program that cannot run is a result, sent by Finished as one
  // row without a variant's name, not a Failed signal.
  check_.Start(kCourse, "park-bay", "PRINT 1\n", "");
  ASSERT_TRUE(record_.WaitForEnd());
  ASSERT_EQ(record_.rows.size(), 1);
  ASSERT_EQ(record_.rows[0].size(), 1);
  const VariantCheckRow& row = record_.rows[0][0];
  EXPECT_EQ(row.variant, "");
  EXPECT_FALSE(row.solved);
  EXPECT_TRUE(row.problem.contains("header")) << row.problem.toStdString();
}

TEST_F(VariantCheckTest, FailsWhenTheCheckCannotBeMade) {
  const struct {
    const char* grader;
    const char* task;
    const char* reason;
  } cases[] = {
      {"/nonexistent/varnock-sim", "park-bay",
       "the checker could not be started"},
      {VARNOCK_SIM, "no-such-task", "no task 'no-such-task'"},
      // Prints its arguments: not a report.
      {"/bin/echo", "park-bay", "the checker gave no result it could read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grader);
    // The grader is given to the constructor, so each case makes its own check instead of using
    // the fixture's.
    VariantCheck check(c.grader);
    CheckRecord record(check);
    check.Start(kCourse, c.task, ReadText(kTasks + "solutions/park_bay.txt"),
                "");
    // The record was connected before Start, so a signal sent within it would already be counted.
    // Even a grader that cannot be started must be reported later, from the event loop.
    EXPECT_EQ(record.signals_received(), 0) << "signalled inside Start";
    ASSERT_TRUE(record.WaitForEnd());
    EXPECT_FALSE(check.running());
    ASSERT_EQ(record.failures.size(), 1);
    EXPECT_TRUE(record.failures[0].contains(c.reason))
        << record.failures[0].toStdString();
    EXPECT_TRUE(record.rows.isEmpty());
  }
}

TEST_F(VariantCheckTest, CancelledCheckSendsNoSignal) {
  StartCourseCheck(check_, "park-bay", "solutions/park_bay.txt");
  check_.Cancel();
  EXPECT_FALSE(check_.running());
  // A second check of the same program ends when the first would have.
  VariantCheck other(kGrader);
  // This check serves as the clock: once it has ended, the cancelled one would have had time to
  // report too.
  CheckRecord other_record(other);
  StartCourseCheck(other, "park-bay", "solutions/park_bay.txt");
  ASSERT_TRUE(other_record.WaitForEnd());
  QTest::qWait(100);
  EXPECT_EQ(record_.signals_received(), 0);
}

TEST_F(VariantCheckTest, UnsavedTextWithoutATemporaryFolderFails) {
  const QByteArray temp = qgetenv("TMPDIR");
  // A file: no folder can be made in it.
  qputenv("TMPDIR", kCourse.toLocal8Bit());
  const QString text = ReadText(kTasks + "solutions/park_bay.txt");
  // Cancelled after its failure is known but before it is delivered.
  check_.Start(kCourse, "park-bay", text, "");
  // The first failure must be dropped with its check, leaving only the second one to be delivered.
  check_.Cancel();
  check_.Start(kCourse, "park-bay", text, "");
  qputenv("TMPDIR", temp);
  ASSERT_TRUE(record_.WaitForEnd());
  QTest::qWait(100);
  // Joining the failures tests their number as well as their text: two of them would read "… | …"
  // and not match.
  EXPECT_EQ(record_.failures.join(" | ").toStdString(),
            "the program could not be written to a temporary folder");
}

TEST_F(VariantCheckTest, StartingAgainReplacesTheCheckRunning) {
  // The two programs have opposite results: the first fails every variant and the second solves
  // them all, so the rows tell which check they came from.
  StartCourseCheck(check_, "park-bay", "wrong/park_bay_fixed.txt");
  StartCourseCheck(check_, "park-bay", "solutions/park_bay.txt");
  ASSERT_TRUE(record_.WaitForEnd());
  QTest::qWait(100);
  ASSERT_EQ(record_.rows.size(), 1);
  EXPECT_TRUE(record_.failures.isEmpty());
  for (const VariantCheckRow& row : record_.rows[0]) EXPECT_TRUE(row.solved);
}

TEST_F(VariantCheckTest, DestroyingARunningCheckNeitherHangsNorSignals) {
  auto check = std::make_unique<VariantCheck>(kGrader);
  const CheckRecord record(*check);
  StartCourseCheck(*check, "park-bay", "solutions/park_bay.txt");
  // Without this the test would also pass on a check that had already ended.
  ASSERT_TRUE(check->running());
  // The record outlives the check here, so a signal sent during or after the destruction would
  // still be counted.
  check.reset();
  QTest::qWait(100);
  EXPECT_EQ(record.signals_received(), 0);
}

TEST_F(VariantCheckTest, EventLoopRunsWhileChecking) {
  int ticks_while_running = 0;
  QTimer timer;
  // The timer fires only when this thread's event loop turns. If the check blocked until the
  // grader was done, no tick would find it running and the count would stay 0.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (check_.running()) ++ticks_while_running;
  });
  timer.start(1);
  StartCourseCheck(check_, "park-bay", "solutions/park_bay.txt");
  EXPECT_TRUE(check_.running());
  ASSERT_TRUE(record_.WaitForEnd());
  EXPECT_GT(ticks_while_running, 0);
  EXPECT_EQ(record_.rows.size(), 1);
}

TEST(VariantRowsFromGradeJsonTest, RefusesWhatIsNotAReport) {
  // In turn: no JSON at all, an object without programs, an array in place of the object, no
  // program, and a program without tasks.
  for (const char* json : {"", "{}", "[1]", R"({"programs":[]})",
                           R"({"programs":[{"problem":"","tasks":[]}]})"}) {
    EXPECT_ANY_THROW(VariantRowsFromGradeJson(json)) << json;
  }
}

// The results list, filled with a solved and a failed variant.
class VariantResultsListTest : public testing::Test {
 protected:
  VariantResultsList list_;
  // The spy connects to list_ as it is built, so it must stay below it.
  QSignalSpy chosen_{&list_, &VariantResultsList::VariantChosen};
};

TEST_F(VariantResultsListTest, ShowsEachVariantsVerdictInItsColour) {
  // The last row has no variant's name, as when a rule of the task is broken, and the list writes
  // "the task" in its place.
  list_.ShowResults({{"near", true, 3, 344, ""},
                     {"far", false, 1, 404, "Stop inside the bay: far"},
                     {"", false, 0, 0, "the program must use FOR"}});
  EXPECT_EQ(list_.objectName(), "TaskVariantResults");
  ASSERT_EQ(list_.count(), 3);
  EXPECT_EQ(list_.item(0)->text(), "✓ near — solved");
  EXPECT_EQ(list_.item(1)->text(), "✗ far — Stop inside the bay: far");
  EXPECT_EQ(list_.item(2)->text(), "✗ the task — the program must use FOR");
  const QColor green = list_.item(0)->foreground().color();
  const QColor red = list_.item(1)->foreground().color();
  // Only the channels are compared, so the shades may change as long as green stays greener than
  // red and the other way round.
  EXPECT_GT(green.green(), green.red());
  EXPECT_GT(red.red(), red.green());
  EXPECT_EQ(list_.item(2)->foreground().color(), red);

  // Each Show call replaces the rows before it, hence a count of 1 after three results.
  list_.ShowRunning();
  ASSERT_EQ(list_.count(), 1);
  EXPECT_EQ(list_.item(0)->text(), "checking every start…");
  const QColor grey = list_.item(0)->foreground().color();
  EXPECT_EQ(grey.red(), grey.green());

  list_.ShowFailure("no task 'x'");
  ASSERT_EQ(list_.count(), 1);
  EXPECT_TRUE(list_.item(0)->text().contains("no task 'x'"));
  EXPECT_EQ(list_.item(0)->foreground().color(), red);
}

TEST_F(VariantResultsListTest, ClickingOrActivatingAResultChoosesItsVariant) {
  list_.resize(300, 200);
  list_.show();
  list_.ShowResults({{"near", true, 3, 344, ""}, {"far", false, 1, 404, "x"}});
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {},
                    list_.visualItemRect(list_.item(1)).center());
  // At least one and not exactly one: on desktops where a single click activates an item, the
  // click may choose it twice.
  ASSERT_GE(chosen_.count(), 1);
  EXPECT_EQ(chosen_.last().at(0).toInt(), 1);
  chosen_.clear();
  // Sent by hand in place of the Enter key or a double click, which depend on the desktop's style.
  emit list_.itemActivated(list_.item(0));
  ASSERT_EQ(chosen_.count(), 1);
  EXPECT_EQ(chosen_.last().at(0).toInt(), 0);

  // The rows of a check running or failed are no variants.
  for (const auto show : {+[](VariantResultsList& l) { l.ShowRunning(); },
                          +[](VariantResultsList& l) { l.ShowFailure("x"); }}) {
    // The plus signs above turn the two lambdas into plain function pointers, as the braces need
    // elements of one type.
    chosen_.clear();
    show(list_);
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, {},
                      list_.visualItemRect(list_.item(0)).center());
    emit list_.itemActivated(list_.item(0));
    EXPECT_EQ(chosen_.count(), 0);
  }
}

}  // namespace
}  // namespace varnock
