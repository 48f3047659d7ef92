/*
 * Prints the open task, or each task of its lesson, through the print dialog. Both actions collect
 * pointers to tasks in the session's lesson and hand them to PrintSheets, which treats an empty
 * list as no task being open, prepares the printer, asks the user and paints.
 */
#include "windows/task/task_sheet_print.h"

#include <QAction>
#include <QPrinter>
#include <QWidget>

#include "painting/paper_pdf.h"
#include "painting/task_sheets.h"
#include "tasks/variant_run.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"
#include "windows/task/task_session.h"

namespace varnock {

TaskSheetPrint::TaskSheetPrint(const TaskSession& session, Dialogs* dialogs,
                               QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      window_(window),
      task_(NewCommandAction(
          "ActionPrintTaskSheet", tr("Print task sheet…"), "Ctrl+Alt+P",
          tr("Print the task open: its text, goals and arena"), this)),
      lesson_(NewCommandAction(
          "ActionPrintLessonSheets", tr("Print the lesson's sheets…"),
          "Ctrl+Alt+Shift+P",
          tr("Print a sheet for every task of the lesson open"), this)) {
  connect(task_, &QAction::triggered, this, &TaskSheetPrint::PrintTask);
  connect(lesson_, &QAction::triggered, this, &TaskSheetPrint::PrintLesson);
}

void TaskSheetPrint::PrintTask() {
  // The null test is needed because a list holding a null pointer is not empty and would get past
  // the check in PrintSheets.
  if (session_.task() == nullptr) {
    PrintSheets({});
    return;
  }
  PrintSheets({session_.task()});
}

void TaskSheetPrint::PrintLesson() {
  std::vector<const Task*> tasks;
  // Asks for the open task, not for the lesson's tasks: the session keeps its lesson after Close,
  // and its sheets would otherwise still be printed.
  if (session_.task() != nullptr) {
    for (const Task& task : session_.lesson().tasks) tasks.push_back(&task);
  }
  PrintSheets(tasks);
}

void TaskSheetPrint::PrintSheets(const std::vector<const Task*>& tasks) {
  if (tasks.empty()) {
    emit Message(tr("Open a task first: Task → Open task file…"));
    return;
  }
  const Lesson& lesson = session_.lesson();
  // Paper and document name are set before the dialog, which receives this same printer.
  QPrinter printer(QPrinter::HighResolution);
  SetUpPaper(printer);
  printer.setDocName(
      QString::fromStdString(InLanguage(lesson.title, lesson.title_in)));
  // Declining the dialog ends quietly, without a message.
  if (!dialogs_->ChoosePrinter(window_, &printer)) return;
  try {
    PaintTaskSheets(printer, lesson, tasks);
  } catch (const TaskRunError& e) {
    emit Message(tr("The task sheets could not be printed: %1")
                     .arg(QString::fromStdString(e.what())));
  }
}

}  // namespace varnock
