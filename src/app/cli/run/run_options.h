#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "interpreter/environment.h"

namespace varnock::cli {

/// What the command line of run says.
struct RunOptions {
  std::string program;
  int64_t max_ticks = 100000;
  int64_t seed = 0;
  const CLI::Option* seed_option = nullptr;
  bool trace = false;
  bool state = false;
  /// The tick whose state --state-at prints; -1 without it.
  int64_t state_at = -1;
  std::string walls;
  std::string floor;
  std::string floor_out;
  bool sound = false;
  /// The task file, the task's id and the variant whose place the run
  /// takes; "" for none, the first task, the first variant.
  std::string task_file;
  std::string task_id;
  std::string variant;
};

/// The language's view of the computer without a task, with RANDOM's seeds
/// drawn from one seed when given so that a run can be repeated.
Environment RunEnvironment(const RunOptions& options);

}  // namespace varnock::cli
