#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varnock {

/// Does jobs 0 to count - 1 in `workers` child processes, each taking the
/// next job when it is free, and returns each job's bytes in job order.
/// Processes rather than threads because the physics engine keeps state shared
/// by every thread. Call it while the process has one thread only. Throws
/// std::runtime_error when a worker cannot be started or dies.
std::vector<std::string> RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job);

}  // namespace varnock
