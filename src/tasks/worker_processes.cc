#include "tasks/worker_processes.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "base/translation.h"
#include "tasks/run_codec.h"

namespace varnock {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Takes the next job from the counter shared by every worker until none is
// left, and writes to fd each job's number as it starts and its bytes when
// it is done, so that the parent knows which job a dead worker was on.
[[noreturn]] void WorkerMain(
    int fd, std::atomic<std::size_t>& next, std::size_t count,
    const std::function<std::string(std::size_t)>& job) {
  int status = 0;
  for (std::size_t i = next++; i < count && status == 0; i = next++) {
    std::string number;
    AppendText(number, std::to_string(i));
    std::string done;
    if (WriteAll(fd, number)) {
      AppendText(done, job(i));
      if (!WriteAll(fd, done)) status = 1;
    } else {
      status = 1;
    }
  }
  close(fd);
  // No exit handlers: they belong to the parent.
  _exit(status);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  /// What came through the pipe and is not yet handed on.
  std::string bytes;
  /// The job the worker said it started and has not yet finished.
  std::optional<std::size_t> job;
  /// The worker's processor time when the job was seen to start, and at
  /// the last look, in seconds.
  double job_start_cpu = 0;
  double cpu = -1;
  /// The parent's monotonic time, in seconds, since which cpu has not
  /// changed.
  double still_since = 0;
  /// Why the watchdog killed the worker; "" when it did not.
  std::string killed;
};

// Should anything throw while workers run, they go with it: killed and
// waited for, so that none grades on alone or lingers as a zombie.
struct WorkerReaper {
  std::vector<Worker>& pool;
  ~WorkerReaper() {
    for (Worker& worker : pool) {
      if (worker.fd < 0) continue;
      kill(worker.pid, SIGKILL);
      close(worker.fd);
      worker.fd = -1;
      while (waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  }
};

// How often the parent looks at its workers' processor time, in seconds.
constexpr double kWatchPeriodSeconds = 0.25;
// A gap between two looks this many periods long means the parent itself
// did not run (stopped with Ctrl+Z, the machine asleep), nor did its
// workers, so the time a worker stood still starts again.
constexpr double kParentAwayPeriods = 4;

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) +
         1e-9 * static_cast<double>(now.tv_nsec);
}

// The processor time a child has used, in seconds; -1 when it cannot be
// read.
double ProcessorSeconds(pid_t pid) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(pid, &clock) != 0 ||
      clock_gettime(clock, &used) != 0) {
    return -1;
  }
  return static_cast<double>(used.tv_sec) +
         1e-9 * static_cast<double>(used.tv_nsec);
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

// Kills each worker past a limit, saying why in its `killed`.
void Watch(std::vector<Worker>& pool, const WorkerLimits& limits, double now,
           bool parent_was_away) {
  for (Worker& worker : pool) {
    if (worker.fd < 0 || !worker.killed.empty()) continue;
    const double cpu = ProcessorSeconds(worker.pid);
    if (cpu < 0) continue;
    if (cpu != worker.cpu || parent_was_away) {
      worker.cpu = cpu;
      worker.still_since = now;
    }
    if (worker.job && *worker.job < limits.job_seconds.size() &&
        cpu - worker.job_start_cpu > limits.job_seconds[*worker.job]) {
      worker.killed = FillTemplate(
          Translate("Tasks",
                    "was killed at its job's limit of {0} s of processor time"),
          {SecondsText(limits.job_seconds[*worker.job])});
    } else if (now - worker.still_since > limits.still_seconds) {
      worker.killed = FillTemplate(
          Translate("Tasks",
                    "was killed after using no processor time for {0} s "
                    "(stopped, or waiting for what never came)"),
          {SecondsText(limits.still_seconds)});
    }
    if (!worker.killed.empty()) kill(worker.pid, SIGKILL);
  }
}

// How a worker that did not end cleanly ended, in words.
std::string DeathWords(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return FillTemplate(Translate("Tasks", "was killed by signal {0} ({1})"),
                        {std::to_string(signal), strsignal(signal)});
  }
  return FillTemplate(Translate("Tasks", "ended with status {0}"),
                      {std::to_string(WEXITSTATUS(status))});
}

// Hands on every whole report at the front of the worker's bytes: a job's
// number as it starts, then its bytes when it is done.
void TakeReports(Worker& worker, std::vector<bool>& seen,
                 const std::function<void(std::size_t, JobOutcome)>& done) {
  std::string_view bytes = worker.bytes;
  while (HasText(bytes)) {
    if (!worker.job) {
      const std::size_t i = std::stoul(TakeText(bytes));
      if (i >= seen.size() || seen[i])
        throw std::runtime_error("a grading process mixed up its jobs");
      seen[i] = true;
      worker.job = i;
      worker.job_start_cpu = std::max(0.0, ProcessorSeconds(worker.pid));
    } else {
      done(*worker.job, {TakeText(bytes), ""});
      worker.job.reset();
    }
  }
  worker.bytes.erase(0, worker.bytes.size() - bytes.size());
}

}  // namespace

void RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job,
    const std::function<void(std::size_t job, JobOutcome outcome)>& done,
    const WorkerLimits& limits) {
  // Workers take jobs as they become free, so that long runs do not pile
  // up on one of them; each job's bytes still land in its own slot.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
           MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error(std::strerror(errno));
  auto* next = new (shared) std::atomic<std::size_t>(0);
  const std::unique_ptr<void, std::function<void(void*)>> unmap(
      shared, [](void* p) { munmap(p, sizeof(std::atomic<std::size_t>)); });
  std::vector<Worker> pool(
      std::min(static_cast<std::size_t>(std::max(1, workers)), count));
  const pid_t parent = getpid();
  const auto start = [&](std::size_t w) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error(std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::strerror(errno));
    if (pid == 0) {
      // A parent killed by SIGKILL cannot stop its workers, so the kernel
      // does; one that died before this line is seen by getppid.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      close(fds[0]);
      for (const Worker& other : pool) {
        if (other.fd >= 0) close(other.fd);
      }
      WorkerMain(fds[1], *next, count, job);
    }
    close(fds[1]);
    pool[w] = Worker{};
    pool[w].pid = pid;
    pool[w].fd = fds[0];
  };
  const WorkerReaper reaper{pool};
  for (std::size_t w = 0; w < pool.size(); ++w) start(w);
  std::vector<bool> seen(count, false);
  // Read every pipe as it fills, or a worker would block on a full one.
  std::size_t open = pool.size();
  std::size_t replaced = 0;
  double last_look = MonotonicSeconds();
  while (open > 0) {
    std::vector<pollfd> polled;
    std::vector<std::size_t> which;
    for (std::size_t w = 0; w < pool.size(); ++w) {
      if (pool[w].fd < 0) continue;
      polled.push_back({pool[w].fd, POLLIN, 0});
      which.push_back(w);
    }
    if (poll(polled.data(), polled.size(),
             static_cast<int>(kWatchPeriodSeconds * 1000)) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::strerror(errno));
    }
    if (const double now = MonotonicSeconds();
        now - last_look >= kWatchPeriodSeconds) {
      Watch(pool, limits, now,
            now - last_look > kParentAwayPeriods * kWatchPeriodSeconds);
      last_look = now;
    }
    for (std::size_t k = 0; k < polled.size(); ++k) {
      if (polled[k].revents == 0) continue;
      Worker& worker = pool[which[k]];
      char buffer[65536];
      const ssize_t n = read(worker.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        worker.bytes.append(buffer, static_cast<std::size_t>(n));
        TakeReports(worker, seen, done);
        continue;
      }
      close(worker.fd);
      worker.fd = -1;
      --open;
      int status = 0;
      while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
      }
      const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (worker.job) {
        done(*worker.job,
             {"", !worker.killed.empty() ? worker.killed
                  : clean ? Translate("Tasks", "stopped in the middle")
                          : DeathWords(status)});
        worker.job.reset();
      }
      worker.bytes.clear();
      // Each death costs a job, so at most count new workers; more would
      // mean workers that die before taking one.
      if (!clean && next->load() < count && replaced++ < count) {
        start(which[k]);
        ++open;
      }
    }
  }
  // A worker can die between taking a job and saying so.
  for (std::size_t i = 0; i < count; ++i) {
    if (!seen[i]) done(i, {"", Translate("Tasks", "died before it started")});
  }
}

std::vector<JobOutcome> RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job,
    const WorkerLimits& limits) {
  std::vector<JobOutcome> outcomes(count);
  RunInWorkerProcesses(
      count, workers, job,
      [&outcomes](std::size_t i, JobOutcome outcome) {
        outcomes[i] = std::move(outcome);
      },
      limits);
  return outcomes;
}

}  // namespace varnock
