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

/// How long a worker that uses no processor time at all is waited for, in
/// seconds of the parent's own running: a worker that is working uses some
/// within milliseconds however busy the machine, so one that uses none for
/// this long is stopped, or waits for something that never comes.
inline constexpr double kWorkerStillSeconds = 30;

/// What the watchdog allows the workers; a worker past a limit is killed,
/// and its job fails saying which.
struct WorkerLimits {
  /// Processor time each job may use, in seconds, by job number; empty for
  /// no limit.
  std::vector<double> job_seconds;
  /// How long a worker may use no processor time, in seconds.
  double still_seconds = kWorkerStillSeconds;
};

/// Does jobs 0 to count - 1 in `workers` child processes, each taking the
/// next job when it is free, and returns each job's outcome in job order.
/// A worker that dies, or that the watchdog kills for going past a limit,
/// costs only the job it was on: a new worker takes over the jobs still
/// left. Workers die with the process that started them. Processes rather
/// than threads because the physics engine keeps state shared by every
/// thread. Call it while the process has one thread only. Throws
/// std::runtime_error when a worker cannot be started.
std::vector<JobOutcome> RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job,
    const WorkerLimits& limits = {});

/// The same, handing each job's outcome to done in this process as soon as
/// it is known, in no fixed order, and keeping none of them: what the jobs
/// return is held only until done has it. When done throws, the workers
/// are killed and the exception passes on.
void RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job,
    const std::function<void(std::size_t job, JobOutcome outcome)>& done,
    const WorkerLimits& limits = {});

}  // namespace varnock
