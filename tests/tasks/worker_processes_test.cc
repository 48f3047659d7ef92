#include "tasks/worker_processes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace varnock {
namespace {

// Jobs 2 and 5 are killed by a signal and job 6 exits in the middle; every
// other job returns its number. Whatever the number of workers, only the
// jobs whose worker died are lost, each saying how, and a new worker takes
// over the jobs left, also when the only one died.
TEST(WorkerProcessesTest, AWorkerThatDiesCostsOnlyItsJob) {
  const auto job = [](std::size_t i) {
    // Signals that leave no core file behind.
    if (i == 2 || i == 5) raise(SIGTERM);
    if (i == 6) _exit(3);
    return "job " + std::to_string(i);
  };
  for (const int workers : {1, 2, 3}) {
    const std::vector<JobOutcome> outcomes =
        RunInWorkerProcesses(9, workers, job);
    ASSERT_EQ(outcomes.size(), 9u);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      SCOPED_TRACE("workers " + std::to_string(workers) + ", job " +
                   std::to_string(i));
      if (i == 2 || i == 5) {
        EXPECT_EQ(outcomes[i].died, "was killed by signal " +
                                        std::to_string(SIGTERM) +
                                        " (Terminated)");
      } else if (i == 6) {
        EXPECT_EQ(outcomes[i].died, "ended with status 3");
      } else {
        EXPECT_EQ(outcomes[i].died, "");
        EXPECT_EQ(outcomes[i].bytes, "job " + std::to_string(i));
      }
    }
  }
}

}  // namespace
}  // namespace varnock
