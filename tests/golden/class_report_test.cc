// A class handed in as a folder per pupil: which task a file is for, names
// told apart in every format, and the class at a glance on the HTML page.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "cli/grade/class_roll.h"
#include "cli/grade/grade_report.h"
#include "cli/grade/report_formats.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"
#include "test_files.h"

namespace varnock::cli {
namespace {

const std::string kFolder = VARNOCK_SOURCE_DIR "/tests/golden/grade/";

struct NamedCase {
  const char* file;
  const char* task;  // "" for none
};

TEST(ClassRollTest, AFileIsForTheTaskItIsNamedAfter) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("lesson.toml"), R"(
[[task]]
id = "green-box"
[[task.goal]]
kind = "ends"
[[task]]
id = "green_box"
[[task.goal]]
kind = "ends"
[[task]]
id = "Count"
[[task.goal]]
kind = "ends"
)");
  const Lesson lesson = ReadLessonFile(folder.File("lesson.toml"));
  const NamedCase cases[] = {
      {"green-box.txt", "green-box"},
      {"green_box.txt", "green_box"},
      {"Green_Box.txt", "green-box"},
      {"GREEN-BOX.TXT", "green-box"},
      {"count.txt", "Count"},
      {"Count.Txt", "Count"},
      {"greenbox.txt", ""},
      {"green box.txt", ""},
      {"count", "Count"},
      {".txt", ""},
  };
  for (const NamedCase& c : cases) {
    const Task* task = TaskNamed(lesson, c.file);
    EXPECT_EQ(task == nullptr ? "" : task->id, c.task) << c.file;
  }
}

// A class folder made from the golden class: files by path.
class ClassFolderTest : public ::testing::Test {
 protected:
  ClassFolderTest() : lesson_(ReadLessonFile(kFolder + "lesson.toml")) {}
  void Copy(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(
        std::filesystem::path(folder_.File("class/" + to)).parent_path());
    testing::WriteBytes(folder_.File("class/" + to),
                        testing::ReadBytes(kFolder + "class/" + from));
  }
  // Every format's report of the class.
  std::vector<std::pair<std::string, std::string>> Reports() {
    GradeOptions options;
    options.keep.picture = true;
    ClassRoll roll = ReadClassRoll({folder_.File("class")}, lesson_, "", "");
    options.refused = roll.refused;
    grades_ = GradeClass(lesson_, roll.programs, options);
    GradeReport report = ProgramsReport(lesson_, grades_);
    report.roll = std::move(roll);
    std::vector<std::pair<std::string, std::string>> reports;
    for (const ReportFormat& format : ReportFormats()) {
      reports.emplace_back(format.name, format.write(report));
    }
    return reports;
  }

  testing::TempFolder folder_;
  Lesson lesson_;
  std::vector<ProgramGrade> grades_;
};

TEST_F(ClassFolderTest, TwoPupilsCountFilesHaveNamesOfTheirOwnInEveryFormat) {
  Copy("anna.txt", "anna/count.txt");
  Copy("ben.txt", "ben/count.txt");
  for (const auto& [format, report] : Reports()) {
    SCOPED_TRACE(format);
    // The gradebook names the pupils; the rest their programs.
    const std::vector<std::string> names =
        format == "gradebook"
            ? std::vector<std::string>{"\r\nanna,", "\r\nben,"}
            : std::vector<std::string>{"anna/count.txt", "ben/count.txt"};
    for (const std::string& name : names) {
      EXPECT_NE(report.find(name), std::string::npos) << report;
    }
  }
}

// The grid of the HTML page: a row per pupil, a cell per task with its
// sign, each leading to a part of the page that is there.
struct Grid {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> links;
  std::set<std::string> ids;
};

Grid ParseGrid(const std::string& html) {
  QXmlStreamReader xml(QByteArray::fromStdString(html));
  Grid grid;
  std::string table;
  std::string* cell = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QXmlStreamAttributes attributes = xml.attributes();
      if (attributes.hasAttribute("id")) {
        grid.ids.insert(attributes.value("id").toString().toStdString());
      }
      if (xml.name() == u"table") {
        table = attributes.value("class").toString().toStdString();
      }
      if (table.empty()) continue;
      if (xml.name() == u"tr") grid.rows.push_back({table});
      if (xml.name() == u"td" || xml.name() == u"th") {
        cell = &grid.rows.back().emplace_back();
      }
      if (xml.name() == u"a") {
        grid.links.push_back(attributes.value("href").toString().toStdString());
      }
    } else if (xml.isEndElement()) {
      if (xml.name() == u"td" || xml.name() == u"th") cell = nullptr;
      if (xml.name() == u"table") table.clear();
    } else if (xml.isCharacters() && cell != nullptr) {
      *cell += xml.text().toString().toStdString();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return grid;
}

TEST_F(ClassFolderTest, TheHtmlPageShowsTheClassAtAGlance) {
  Copy("anna.txt", "anna/count.txt");
  Copy("anna.txt", "anna/box.txt");
  Copy("ben.txt", "ben/count.txt");
  testing::WriteBytes(folder_.File("class/ben/notes.txt"), "what I did");
  std::filesystem::create_directories(folder_.File("class/cleo"));
  // Anna ran the count task four times in the window.
  testing::WriteBytes(folder_.File("class/anna/varnock-progress.toml"),
                      "format = \"varnock-sim progress 1\"\n[[task]]\n"
                      "lesson = \"Golden lesson\"\nid = \"count\"\n"
                      "solved = false\nruns = 4\n");
  std::string html;
  for (const auto& [format, report] : Reports()) {
    if (format == "html") html = report;
  }
  const Grid grid = ParseGrid(html);
  const std::vector<std::vector<std::string>> expected = {
      {"grid", "Pupil", "box", "count", "Solved", "Points"},
      {"grid", "anna", "✓ 3", "✓ 24 runs", "2/2", "5/5"},
      {"grid", "ben", "–", "✗ 0", "0/2", "0/5"},
      {"grid", "cleo", "–", "–", "0/2", "0/5"},
      {"tasks", "Task", "Solved by", "Failed most often"},
      {"tasks", "box Into the box", "1 of 3", "–"},
      // Both of Ben's goals failed: the task's first is named.
      {"tasks", "count Count to three", "1 of 3", "print '3' (in 1 run)"},
  };
  EXPECT_EQ(grid.rows, expected);
  ASSERT_FALSE(grid.links.empty());
  for (const std::string& link : grid.links) {
    ASSERT_TRUE(link.starts_with("#")) << link;
    EXPECT_TRUE(grid.ids.contains(link.substr(1))) << link;
  }
  // What is not graded is named on the pupil's page.
  EXPECT_NE(html.find("Not graded: <code>ben/notes.txt</code>: no task of "
                      "this lesson is called notes"),
            std::string::npos);
}

}  // namespace
}  // namespace varnock::cli
