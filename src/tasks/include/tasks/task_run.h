#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tasks/task.h"
#include "tasks/task_watch.h"
#include "tasks/variant_run.h"

namespace varnock {

/// Runs programs under settings of tasks one after another on one
/// simulator, each run going as it would on a new simulator, tick for tick.
/// A grading worker keeps one for all its runs, so that the floor's
/// canvases and the physics world are made once, not for every run.
class VariantRunner {
 public:
  VariantRunner();
  ~VariantRunner();
  VariantRunner(const VariantRunner&) = delete;
  VariantRunner& operator=(const VariantRunner&) = delete;

  /// As RunVariant.
  VariantRun Run(const Task& task, const TaskSetting& setting,
                 const std::vector<std::string>& program_lines,
                 const std::filesystem::path& program_folder,
                 RunKeep keep = {});
  /// The same in the arena of the setting, read before (LoadTaskArena).
  VariantRun Run(const Task& task, const TaskSetting& setting,
                 const TaskArena& arena,
                 const std::vector<std::string>& program_lines,
                 const std::filesystem::path& program_folder,
                 RunKeep keep = {});

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// Runs program_lines (a VIDIZAV program split into lines) under one setting
/// of task with the simulator's own Tick, until the program ends or the
/// setting's tick limit, and judges every goal. VOICEX 300 to 393 look in
/// program_folder/WAV. The same inputs give the same result, byte for byte.
/// Throws TaskRunError when the setting's walls or floor cannot be read.
VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep = {});

/// The same in the arena of the setting, read before (LoadTaskArena).
VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const TaskArena& arena,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep = {});

}  // namespace varnock
