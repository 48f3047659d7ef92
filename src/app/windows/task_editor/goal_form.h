#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/toml_tree.h"

class QFormLayout;

namespace varnock {

class TaskEditHistory;
class TaskEditorModel;
struct GoalField;

/// The fields of one goal of the chosen task, edited in place: a row for
/// each key its kind has (GoalFieldsOf), each change one step of the
/// history (typing on in one field is one step). A field left empty takes
/// its key out, so that the goal has its default. The widgets are named
/// "GoalField_KEY" and carry their labels as accessible names.
class GoalForm : public QWidget {
  Q_OBJECT

 public:
  /// model and history must outlive the form.
  GoalForm(TaskEditorModel& model, TaskEditHistory& history,
           QWidget* parent = nullptr);

  /// Shows the fields of a goal, or none; the rows are made anew when the
  /// goal or its kind changed, else their values follow the model.
  void ShowGoal(std::optional<std::size_t> goal);

 private:
  void Build();
  QWidget* FieldWidget(const GoalField& field);
  QWidget* TextField(const GoalField& field);
  QWidget* NumberField(const GoalField& field);
  QWidget* FlagField(const GoalField& field);
  QWidget* ChoiceField(const GoalField& field);
  QWidget* TextsField(const GoalField& field);
  QWidget* LedsField(const GoalField& field);
  QWidget* ZoneField(const GoalField& field);
  QWidget* PathField(const GoalField& field);
  QWidget* CheckpointsField(const GoalField& field);
  /// Sets the goal's key, or takes it out, as one step; typing merges.
  void Set(std::string_view key, std::optional<TomlValue> value,
           bool typing = false);
  const TomlValue* Value(std::string_view key) const;

  TaskEditorModel& model_;
  TaskEditHistory& history_;
  QFormLayout* layout_;
  std::optional<std::size_t> goal_;
  std::string kind_;
  std::size_t task_ = 0;
  /// Each row's refresh from the model.
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace varnock
