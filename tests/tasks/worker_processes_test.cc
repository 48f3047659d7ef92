#include "tasks/worker_processes.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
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

// Job 1 spins past its limit of processor time and job 2 stops itself;
// the watchdog kills both workers, their jobs say why, and new workers do
// the rest.
TEST(WorkerProcessesTest, TheWatchdogKillsAWorkerPastALimit) {
  const auto job = [](std::size_t i) {
    if (i == 1) {
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
    if (i == 2) raise(SIGSTOP);
    return "job " + std::to_string(i);
  };
  WorkerLimits limits;
  limits.job_seconds = {100, 0.2, 100, 100, 100};
  limits.still_seconds = 0.5;
  const std::vector<JobOutcome> outcomes =
      RunInWorkerProcesses(5, 2, job, limits);
  ASSERT_EQ(outcomes.size(), 5u);
  EXPECT_EQ(outcomes[1].died,
            "was killed at its job's limit of 0.2 s of processor time");
  EXPECT_EQ(outcomes[2].died,
            "was killed after using no processor time for 0.5 s (stopped, or "
            "waiting for what never came)");
  for (const std::size_t i : {0, 3, 4}) {
    EXPECT_EQ(outcomes[i].died, "") << i;
    EXPECT_EQ(outcomes[i].bytes, "job " + std::to_string(i)) << i;
  }
}

// The parent is killed by SIGKILL while its worker is on a long job: the
// worker dies with it instead of running on. This test process adopts the
// orphaned worker so that it can wait for it.
TEST(WorkerProcessesTest, WorkersDieWithTheirParent) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t parent = fork();
  if (parent == 0) {
    close(fds[0]);
    RunInWorkerProcesses(1, 1, [&](std::size_t) {
      const pid_t self = getpid();
      if (write(fds[1], &self, sizeof self) != sizeof self) _exit(2);
      // Long enough to outlast the test's patience, short of for ever.
      sleep(60);
      return std::string();
    });
    _exit(0);
  }
  close(fds[1]);
  pid_t worker = -1;
  ASSERT_EQ(read(fds[0], &worker, sizeof worker),
            static_cast<ssize_t>(sizeof worker));
  close(fds[0]);
  kill(parent, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(parent, &status, 0), parent);
  ASSERT_EQ(waitpid(worker, &status, 0), worker);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace
}  // namespace varnock
