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
    : QMenu("&Task", parent),
      folder_(folder),
      program_file_(std::move(program_file)),
      open_(NewCommandAction("ActionOpenTask", "Open task file…", "Ctrl+T",
                             "Open a task file and its first task", this)),
      commands_(commands) {
  setObjectName("MenuTask");
  setToolTipsVisible(true);
  connect(open_, &QAction::triggered, this, &TaskMenu::OpenFileChosen);
  connect(this, &QMenu::aboutToShow, this, &TaskMenu::Rebuild);
  // The lessons are read when the menu opens, not while the window starts;
  // the commands are there from the start, so that their keys work.
  Fill(false);
}

void TaskMenu::Rebuild() { Fill(true); }

void TaskMenu::Fill(bool lessons) {
  // clear() leaves the lessons' menus, children of this one, behind.
  for (QMenu* lesson : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    delete lesson;
  }
  clear();
  addAction(open_);
  addSeparator();
  if (lessons) AddLessons();
  if (!commands_.isEmpty()) addSeparator();
  for (QAction* command : commands_) addAction(command);
}

void TaskMenu::AddLessons() {
  const QString program_file = program_file_();
  const QDir folder(folder_);
  for (const QString& name :
       folder.entryList({"*.toml"}, QDir::Files, QDir::Name)) {
    const QString path = folder.filePath(name);
    Lesson lesson;
    try {
      lesson = ReadLessonFile(path.toStdString());
    } catch (const TaskFileError&) {
      // A broken lesson is left out of the menu; opening it by its file
      // says what is wrong.
      continue;
    }
    QMenu* tasks =
        addMenu(lesson.title.empty() ? QFileInfo(name).completeBaseName()
                                     : QString::fromStdString(lesson.title));
    tasks->setObjectName("MenuLesson_" + QFileInfo(name).completeBaseName());
    const QSet<QString> solved = SolvedTaskIds(program_file, lesson);
    for (const Task& task : lesson.tasks) {
      const bool done = solved.contains(QString::fromStdString(task.id));
      const QString title =
          QString::fromStdString(task.title.empty() ? task.id : task.title);
      QAction* item = tasks->addAction((done ? "✓ " : "    ") + title);
      item->setObjectName("ActionTask_" + QString::fromStdString(task.id));
      item->setData(done);
      connect(item, &QAction::triggered, this,
              [this, path, id = QString::fromStdString(task.id)] {
                emit TaskChosen(path, id);
              });
    }
  }
}

}  // namespace varnock
