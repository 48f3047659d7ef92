/*
 * Turns the task options of a run into a TaskPlace: it reads the lesson, picks the task, picks the
 * variant within it, then loads that variant's arena. Each step needs the one before, and a
 * failure in any of them becomes a UsageError. The watch is left null here.
 */
#include "cli/run/task_place.h"

#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "tasks/task_file.h"

namespace varnock::cli {
namespace {

// "a, b, c".
template <typename Items, typename Name>
std::string NameList(const Items& items, Name name) {
  std::string list;
  for (const auto& item : items) {
    // The separator depends on the text so far, so the first name gets none; no items give an
    // empty string.
    list += (list.empty() ? "" : ", ") + std::string(name(item));
  }
  return list;
}

}  // namespace

std::unique_ptr<TaskPlace> ReadTaskPlace(const RunOptions& options) {
  auto place = std::make_unique<TaskPlace>();
  try {
    place->lesson = ReadLessonFile(options.task_file);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  const std::vector<Task>& tasks = place->lesson.tasks;
  for (const Task& task : tasks) {
    if (options.task_id.empty() || task.id == options.task_id) {
      // Points into place->lesson, as setting does below, so the lesson's tasks must not be
      // changed or replaced while the place is in use.
      place->task = &task;
      break;
    }
  }
  if (place->task == nullptr) {
    throw UsageError(FillTemplate(
        Translate("CommandLine", "{0}: no task '{1}'; its tasks are {2}"),
        {options.task_file, options.task_id,
         NameList(tasks, [](const Task& t) { return t.id; })}));
  }
  const Task& task = *place->task;
  for (const TaskSetting& setting : task.variants) {
    if (options.variant.empty() || setting.name == options.variant) {
      place->setting = &setting;
      break;
    }
  }
  // An empty name on the first variant marks a task without named variants, so asking for one by
  // name is an error there, with its own message.
  if (place->setting == nullptr ||
      (!options.variant.empty() && task.variants.front().name.empty())) {
    throw UsageError(
        task.variants.front().name.empty()
            ? FillTemplate(
                  Translate("CommandLine",
                            "task '{0}' has no variant '{1}': it has none"),
                  {task.id, options.variant})
            : FillTemplate(
                  Translate(
                      "CommandLine",
                      "task '{0}' has no variant '{1}'; its variants are {2}"),
                  {task.id, options.variant,
                   NameList(task.variants,
                            [](const TaskSetting& s) { return s.name; })}));
  }
  try {
    place->arena = LoadTaskArena(*place->setting);
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  return place;
}

}  // namespace varnock::cli
