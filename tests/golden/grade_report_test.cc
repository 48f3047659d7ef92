// The HTML report as a browser reads it: well-formed, a part per pupil
// with one per task, every arena picture a PNG that shows the run.
#include "cli/grade/grade_report.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "cli/front_end.h"
#include "cli/grade/report_formats.h"
#include "painting/arena_picture.h"
#include "painting/picture_text.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"
#include "tasks/verdict_words.h"
#include "test_files.h"

namespace varnock::cli {
namespace {

const std::string kFolder = VARNOCK_SOURCE_DIR "/tests/golden/grade/";

// A pupil's part of the page: its name, the total and a part per task, and
// the pictures in them.
struct Row {
  std::string name;
  std::vector<std::string> cells;
  std::vector<QImage> pictures;
};

// The pupils' parts of the page; a task's heading is left out of its text.
std::vector<Row> ParseRows(const std::string& html) {
  QXmlStreamReader xml(QByteArray::fromStdString(html));
  std::vector<Row> rows;
  std::string* text = nullptr;
  int depth = 0;
  int section_depth = -1;
  bool in_heading = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      const QStringView name = xml.name();
      const QStringView css = xml.attributes().value("class");
      if (name == u"section" && css == u"pupil") {
        rows.emplace_back();
        section_depth = depth;
      }
      if (section_depth < 0) continue;
      if (name == u"h2") text = &rows.back().name;
      if (name == u"h3") in_heading = true;
      if (name == u"p" && depth == section_depth + 1)
        text = &rows.back().cells.emplace_back();
      if (name == u"div" && css == u"task")
        text = &rows.back().cells.emplace_back();
      if (name == u"img") {
        const QString src = xml.attributes().value("src").toString();
        EXPECT_TRUE(src.startsWith("data:image/png;base64,"));
        rows.back().pictures.push_back(QImage::fromData(
            QByteArray::fromBase64(src.mid(22).toLatin1()), "PNG"));
      }
    } else if (xml.isEndElement()) {
      const QStringView name = xml.name();
      if (name == u"h3") in_heading = false;
      if (name == u"h2" || name == u"div" ||
          (name == u"p" && depth == section_depth + 1))
        text = nullptr;
      if (depth == section_depth) section_depth = -1;
      --depth;
    } else if (xml.isCharacters() && text && !in_heading) {
      *text += xml.text().toString().toStdString();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at "
                               << xml.lineNumber() << ":" << xml.columnNumber();
  return rows;
}

// Whether some pixel is the orange of the car's path.
bool ShowsPath(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // Orange, also when blended with the white floor: red above green
      // above blue.
      if (c.blue() + 40 < c.green() && c.green() + 20 < c.red()) {
        return true;
      }
    }
  }
  return false;
}

const std::vector<std::string> kClass = {kFolder + "class/anna.txt",
                                         kFolder + "class/ben.txt",
                                         kFolder + "class/cleo.txt"};

// The class graded against the lesson, each run holding its picture.
std::vector<ProgramGrade> GradedWithPictures(const Lesson& lesson) {
  GradeOptions options;
  options.keep.picture = true;
  options.on_run = [](const ArrivedRun& arrived) {
    if (arrived.run.died) return;
    arrived.run.picture_png = ArenaPicturePng(arrived.setting, arrived.run);
  };
  return GradeClass(lesson, kClass, options);
}

TEST(GradeHtmlTest, ARowPerProgramACellPerTaskAndAPicturePerRun) {
  const Lesson lesson = ReadLessonFile(kFolder + "lesson.toml");
  const std::vector<ProgramGrade> grades = GradedWithPictures(lesson);
  const std::vector<Row> rows =
      ParseRows(GradeHtml(ProgramsReport(lesson, grades)));

  ASSERT_EQ(rows.size(), 3u);  // three pupils, a program each
  const Row& anna = rows[0];
  const Row& ben = rows[1];
  const Row& cleo = rows[2];
  EXPECT_EQ(anna.name, "anna.txt");
  // The total, then one cell per task.
  ASSERT_EQ(anna.cells.size(), 3u);
  EXPECT_EQ(anna.cells[0], "2/2 tasks solved, 5/5 points");
  EXPECT_TRUE(anna.cells[1].starts_with("pass 3/3 points, 2/2 variants"))
      << anna.cells[1];
  // Box has two variants, count one: a picture for each run.
  ASSERT_EQ(anna.pictures.size(), 3u);
  for (const QImage& picture : anna.pictures) {
    EXPECT_EQ(picture.size(), QSize(256, 256));
  }
  // The box runs drive up the arena.
  EXPECT_TRUE(ShowsPath(anna.pictures[0]));
  EXPECT_TRUE(ShowsPath(anna.pictures[1]));
  ASSERT_EQ(ben.cells.size(), 3u);
  // The FD 400 that drove through the box, not the END after it.
  EXPECT_NE(ben.cells[1].find("Stop in the box: 1 unit from zone 'box', "
                              "behind the car, after being inside it; line "
                              "40 was running at 2.08 s (tick 208)"),
            std::string::npos)
      << ben.cells[1];
  EXPECT_NE(ben.cells[2].find("the program must use FOR"), std::string::npos);
  ASSERT_EQ(cleo.cells.size(), 2u);  // the total and one cell for the problem
  EXPECT_NE(cleo.cells[1].find("check finds an error at text line 2:9"),
            std::string::npos);
  EXPECT_TRUE(cleo.pictures.empty());
}

// grade writes the page as it comes, the pictures waiting in a file of
// their own: the same bytes as the page made whole from runs that hold
// their pictures, in a file and on standard output alike.
TEST(GradeHtmlTest, TheCommandWritesThePageAsItComesWithTheSameBytes) {
  const Lesson lesson = ReadLessonFile(kFolder + "lesson.toml");
  // The pictures with their text, as grade draws them.
  const PictureText text;
  const std::string whole =
      GradeHtml(ProgramsReport(lesson, GradedWithPictures(lesson)));
  testing::TempFolder folder;
  const std::string page = folder.File("class.html");
  std::vector<std::string> args = {"grade", kFolder + "lesson.toml"};
  args.insert(args.end(), kClass.begin(), kClass.end());
  args.insert(args.end(), {"--jobs", "2", "--format", "html"});
  ::testing::internal::CaptureStdout();
  const auto printed_code = RunCommandLine(args);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  args.insert(args.end(), {"-o", page});
  const auto written_code = RunCommandLine(args);
  // Cleo's program has an error, ben's fails a task.
  EXPECT_EQ(std::get<int>(printed_code), 1);
  EXPECT_EQ(std::get<int>(written_code), 1);
  EXPECT_EQ(testing::ReadBytes(page), whole);
  EXPECT_EQ(printed, whole);
}

// A teacher reads the same sentence for the same failed goal whichever
// format the report has, and never a line the run did not have.
TEST(GradeReportTest, EveryFormatGivesTheSameSentenceForAFailedGoal) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("lesson.toml"), R"(
[[task]]
id = "box"
[[task.zone]]
name = "box"
rect = [-1, -6, 1, -4]
[[task.goal]]
kind = "reach"
zone = "box"
)");
  // One program runs no line at all, the other stops short of the box.
  testing::WriteBytes(folder.File("header.txt"), "0 REM \"VIDIZAV\"\n");
  testing::WriteBytes(folder.File("short.txt"),
                      "0 REM \"VIDIZAV\"\n10 REM \"FD 100\"\n"
                      "20 REM \"END\"\n");
  const Lesson lesson = ReadLessonFile(folder.File("lesson.toml"));
  GradeOptions options;
  options.keep.picture = true;
  const std::vector<ProgramGrade> grades = GradeClass(
      lesson, {folder.File("header.txt"), folder.File("short.txt")}, options);
  std::vector<std::string> sentences;
  for (const ProgramGrade& program : grades) {
    const VariantRun& run = program.tasks.at(0).runs.at(0);
    ASSERT_FALSE(run.goals.at(0).passed);
    sentences.push_back(
        GoalFailureSentence(lesson.tasks[0].goals[0], run.goals[0]));
  }
  EXPECT_EQ(sentences[0],
            "reach zone 'box': 4 units from zone 'box', ahead of the car at "
            "0.01 s (tick 1)");
  // The FD that stopped short, not the END after it.
  EXPECT_TRUE(sentences[1].starts_with(
      "reach zone 'box': 1.6 units from zone 'box', ahead of the car; line "
      "10 was running at "))
      << sentences[1];
  for (const ReportFormat& format : ReportFormats()) {
    // The gradebook is a sheet of grades, a number per pupil and task.
    if (format.name == "gradebook") continue;
    SCOPED_TRACE(format.name);
    const std::string report = format.write(ProgramsReport(lesson, grades));
    for (const std::string& sentence : sentences) {
      EXPECT_NE(report.find(sentence), std::string::npos) << report;
    }
    EXPECT_EQ(report.find("line -1"), std::string::npos) << report;
  }
}

// A run whose goals all pass fails in every format when the program breaks
// a rule of the task; a program the checker rejects was never tested, an
// error to JUnit rather than a failure.
TEST(GradeReportTest, EveryFormatGivesOneVerdictForEachRun) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("lesson.toml"), R"(
[[task]]
id = "count"
[task.rules]
require = ["FOR"]
[[task.goal]]
kind = "print"
line = "3"
)");
  testing::WriteBytes(folder.File("unrolled.txt"),
                      "0 REM \"VIDIZAV\"\n10 REM \"PRINT 3\"\n"
                      "20 REM \"END\"\n");
  testing::WriteBytes(folder.File("slip.txt"),
                      "0 REM \"VIDIZAV\"\n10 REM \"print 3\"\n");
  const Lesson lesson = ReadLessonFile(folder.File("lesson.toml"));
  const std::vector<ProgramGrade> grades = GradeClass(
      lesson, {folder.File("unrolled.txt"), folder.File("slip.txt")}, {});
  const std::map<std::string, std::string> reports = [&] {
    std::map<std::string, std::string> written;
    for (const ReportFormat& format : ReportFormats()) {
      written[std::string(format.name)] =
          format.write(ProgramsReport(lesson, grades));
    }
    return written;
  }();
  EXPECT_NE(reports.at("table").find("unrolled.txt  count  FAIL    0/1"),
            std::string::npos)
      << reports.at("table");
  EXPECT_NE(reports.at("csv").find("unrolled.txt,count,-,FAIL,0,"),
            std::string::npos)
      << reports.at("csv");
  EXPECT_NE(reports.at("json").find(
                R"("variants":[{"variant":"","solved":false,"points":0.0)"),
            std::string::npos)
      << reports.at("json");
  EXPECT_EQ(reports.at("json").find(R"("solved":true)"), std::string::npos)
      << reports.at("json");
  const std::string& junit = reports.at("junit");
  EXPECT_NE(junit.find(R"(tests="2" failures="1" errors="1")"),
            std::string::npos)
      << junit;
  EXPECT_NE(junit.find("<failure message=\"the program must use FOR\""),
            std::string::npos)
      << junit;
  EXPECT_NE(junit.find("<error message=\"check finds an error at text line "
                       "2:"),
            std::string::npos)
      << junit;
}

}  // namespace
}  // namespace varnock::cli
