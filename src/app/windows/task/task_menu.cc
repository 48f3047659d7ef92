#include "windows/task/task_menu.h"

#include <QDir>
#include <QFileInfo>

#include "tasks/task.h"
#include "tasks/task_file.h"
#include "windows/common/command_action.h"
#include "windows/task/task_progress.h"

namespace varnock {

TaskMenu::TaskMenu(const QString& folder, std::function<QString()> program_file,
                   std::initializer_list<QAction*> commands, QWidget* parent)
    : QMenu(TaskMenu::tr("&Task"), parent),
      folder_(folder),
      program_file_(std::move(program_file)),
      open_(NewCommandAction(
          "ActionOpenTask", TaskMenu::tr("Open task file…"), "Ctrl+T",
          TaskMenu::tr("Open a task file and its first task"), this)) {
  setObjectName("MenuTask");
  setToolTipsVisible(true);
  connect(open_, &QAction::triggered, this, &TaskMenu::OpenFileChosen);
  connect(this, &QMenu::aboutToShow, this, &TaskMenu::Rebuild);
  // The commands are in the menu from the start, so that their keys work,
  // and are never taken out again: taking an action out of a menu cuts
  // every connection of the action to the menu. The lessons are read when
  // the menu opens, not while the window starts.
  addAction(open_);
  addSeparator();
  commands_start_ = addSeparator();
  for (QAction* command : commands) addAction(command);
}

void TaskMenu::Rebuild() {
  // Deleting a lesson's menu takes its entry out of this one.
  qDeleteAll(lessons_);
  lessons_.clear();
  const QString program_file = program_file_();
  const QDir folder(folder_);
  for (const QString& name :
       folder.entryList({"*.toml"}, QDir::Files, QDir::Name)) {
    const QString path = folder.filePath(name);
    try {
      AddLesson(ReadLessonFile(path.toStdString()), path, program_file);
    } catch (const TaskFileError&) {
      // A broken lesson is left out of the menu; opening it by its file
      // says what is wrong.
    }
  }
}

void TaskMenu::AddLesson(const Lesson& lesson, const QString& path,
                         const QString& program_file) {
  const QSet<QString> solved = SolvedTaskIds(program_file, lesson);
  const QString base = QFileInfo(path).completeBaseName();
  auto* tasks = new QMenu(
      lesson.title.empty()
          ? base
          : QString::fromStdString(InLanguage(lesson.title, lesson.title_in)),
      this);
  tasks->setObjectName("MenuLesson_" + base);
  insertMenu(commands_start_, tasks);
  lessons_.push_back(tasks);
  for (const Task& task : lesson.tasks) {
    const bool done = solved.contains(QString::fromStdString(task.id));
    const QString title = QString::fromStdString(
        InLanguage(task.title.empty() ? task.id : task.title, task.title_in));
    QAction* item = tasks->addAction((done ? "✓ " : "    ") + title);
    item->setObjectName("ActionTask_" + QString::fromStdString(task.id));
    item->setData(done);
    connect(item, &QAction::triggered, this,
            [this, path, id = QString::fromStdString(task.id)] {
              emit TaskChosen(path, id);
            });
  }
}

}  // namespace varnock
