#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

class QFormLayout;
class QListWidget;
class QPlainTextEdit;

namespace varnock {

class Dialogs;
class TaskEditHistory;
class TaskEditorModel;

/// A button of the task form: its object name, its caption and what it
/// does, as assistive technology says it.
struct FormButton {
  QString name;
  QString caption;
  QString use;
};

/// The fields of the lesson and of its chosen task, edited in place: the
/// lesson's title; the task's id, title, text for the pupil, hints, tick
/// limit, seed and rules; its wall file, floor picture, solution and wrong
/// programs, chosen in file dialogs. Each change is one step of the
/// history (typing on in one field is one step); a field left empty takes
/// its key out. The widgets are named "TaskField_KEY" and carry their
/// labels as accessible names.
class TaskForm : public QWidget {
  Q_OBJECT

 public:
  /// model, history and dialogs must outlive the form.
  TaskForm(TaskEditorModel& model, TaskEditHistory& history, Dialogs& dialogs,
           QWidget* parent = nullptr);

  /// Shows the values of the model's chosen task.
  void Refresh();

 signals:
  /// "Edit walls…": the wall editor on the task's wall file.
  void EditWallsAsked();

 private:
  void AddText(const char* key, const QString& label, bool lesson = false);
  /// A box of a few lines under its label.
  QPlainTextEdit* AddTextBox(const char* key, const QString& label);
  void AddLongText(const char* key, const QString& label);
  void AddWhole(const char* key, const QString& label, bool rules);
  void AddWords(const char* key, const QString& label);
  void AddLines(const char* key, const QString& label);
  void AddFlag(const char* key, const QString& label);
  void AddFile(const char* key, const QString& label, const QString& filter);
  /// What the field of file key shows when the task names none: "none", or
  /// the files its starts name instead.
  QString NoTaskFile(std::string_view key) const;
  /// The folder of the lesson's file, where its files' dialogs open; empty
  /// for a lesson not saved yet.
  QString LessonFolder() const;
  void AddWrongList();
  /// A row of buttons under the form's last row.
  QWidget* ButtonRow(std::vector<FormButton> buttons,
                     const std::function<void(int)>& pressed);
  void ChooseWrong();
  QString Merge(std::string_view key) const;

  TaskEditorModel& model_;
  TaskEditHistory& history_;
  Dialogs& dialogs_;
  QFormLayout* layout_;
  QListWidget* wrong_ = nullptr;
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace varnock
