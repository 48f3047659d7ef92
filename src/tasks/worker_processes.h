#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varnock {

/// What became of one job done in a worker process.
struct JobOutcome {
  /// The bytes the job returned; empty when its worker died.
  std::string bytes;
  /// How its worker died while on the job, in words ("was killed by signal
  /// 6 (Aborted)"); "" when the job was done.
  std::string died;
};

/// Does jobs 0 to count - 1 in `workers` child processes, each taking the
/// next job when it is free, and returns each job's outcome in job order.
/// A worker that dies costs only the job it was on: a new worker takes over
/// the jobs still left. Processes rather than threads because the physics
/// engine keeps state shared by every thread. Call it while the process has
/// one thread only. Throws std::runtime_error when a worker cannot be
/// started.
std::vector<JobOutcome> RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job);

/// The same, handing each job's outcome to done in this process as soon as
/// it is known, in no fixed order, and keeping none of them: what the jobs
/// return is held only until done has it. When done throws, the workers
/// are killed and the exception passes on.
void RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job,
    const std::function<void(std::size_t job, JobOutcome outcome)>& done);

}  // namespace varnock
