#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <vector>

#include "main_window_fixture.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

const QString kCourse = QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml";

// How many pages the PDF file at path holds, as its page tree counts
// them; 0 for no PDF file.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("%PDF-")) return 0;
  const qsizetype at = bytes.indexOf("/Count ");
  return at < 0 ? 0 : bytes.mid(at + 7, 6).split('\n').front().toInt();
}

// The program goes on paper through the print dialog and into a PDF file
// chosen in the save dialog, never over the program's own file; a long
// program takes pages enough for every line, and a cancelled dialog prints
// nothing.
TEST_F(MainWindowTest, PrintsAndExportsTheProgram) {
  auto w = Make();
  QString text = "10 REM \"VIDIZAV\"\n";
  for (int line = 2; line <= 150; ++line) {
    text += QString("%1 REM \"PRINT %1\"\n").arg(line * 10);
  }
  Type(*w, text);
  const QString program = folder_.filePath("long.txt");
  const QString printed = folder_.filePath("printed.pdf");
  const QString exported = folder_.filePath("exported.pdf");
  dialogs_.print_files = {printed, QString()};
  dialogs_.save_names = {program, exported, program};
  FindChild<QAction>(*w, "ActionFileSaveAs")->trigger();
  FindChild<QAction>(*w, "ActionPrint")->trigger();
  FindChild<QAction>(*w, "ActionPrint")->trigger();
  FindChild<QAction>(*w, "ActionExportPdf")->trigger();
  FindChild<QAction>(*w, "ActionExportPdf")->trigger();
  EXPECT_GE(PdfPages(printed), 3);
  EXPECT_EQ(PdfPages(exported), PdfPages(printed));
  EXPECT_TRUE(dialogs_.print_files.empty());
  EXPECT_TRUE(dialogs_.save_names.empty());
  // The PDF is offered beside the program, under its name.
  EXPECT_EQ(dialogs_.save_suggestions,
            std::vector<QString>(2, folder_.filePath("long.pdf")));
  EXPECT_TRUE(Messages(*w).contains("The program went into " + exported + "."))
      << MessageText(*w).toStdString();
  EXPECT_TRUE(Messages(*w).contains(
      "The PDF file would replace the program: choose another name."));
  QFile saved(program);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("10 REM"));
}

// A task's sheet is a page; the lesson's sheets a page a task; without a
// task open the message pane says what to do, and no dialog opens.
TEST_F(MainWindowTest, PrintsTaskSheets) {
  auto w = Make();
  dialogs_.AnswerOnlyFromQueues();
  FindChild<QAction>(*w, "ActionPrintTaskSheet")->trigger();
  EXPECT_TRUE(
      Messages(*w).contains("Open a task first: Task → Open task file…"));
  ASSERT_TRUE(w->OpenTask(kCourse, "maze"));
  const QString task = folder_.filePath("task.pdf");
  const QString lesson = folder_.filePath("lesson.pdf");
  dialogs_.print_files = {task, lesson};
  FindChild<QAction>(*w, "ActionPrintTaskSheet")->trigger();
  FindChild<QAction>(*w, "ActionPrintLessonSheets")->trigger();
  EXPECT_EQ(PdfPages(task), 1);
  EXPECT_EQ(PdfPages(lesson),
            static_cast<int>(w->task_session().lesson().tasks.size()));
}

}  // namespace
}  // namespace varnock
