#include "tasks/worker_processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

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

[[noreturn]] void WorkerMain(
    int fd, std::size_t first, std::size_t count, std::size_t step,
    const std::function<std::string(std::size_t)>& job) {
  int status = 0;
  for (std::size_t i = first; i < count && status == 0; i += step) {
    std::string framed;
    AppendText(framed, job(i));
    if (!WriteAll(fd, framed)) status = 1;
  }
  close(fd);
  // No exit handlers: they belong to the parent.
  _exit(status);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string bytes;
};

}  // namespace

std::vector<std::string> RunInWorkerProcesses(
    std::size_t count, int workers,
    const std::function<std::string(std::size_t job)>& job) {
  const auto step = static_cast<std::size_t>(std::max(1, workers));
  std::vector<Worker> pool(std::min(step, count));
  for (std::size_t w = 0; w < pool.size(); ++w) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error(std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::strerror(errno));
    if (pid == 0) {
      close(fds[0]);
      for (std::size_t earlier = 0; earlier < w; ++earlier)
        close(pool[earlier].fd);
      WorkerMain(fds[1], w, count, step, job);
    }
    close(fds[1]);
    pool[w] = {pid, fds[0], {}};
  }
  // Read every pipe as it fills, or a worker would block on a full one.
  std::size_t open = pool.size();
  while (open > 0) {
    std::vector<pollfd> polled;
    std::vector<std::size_t> which;
    for (std::size_t w = 0; w < pool.size(); ++w) {
      if (pool[w].fd < 0) continue;
      polled.push_back({pool[w].fd, POLLIN, 0});
      which.push_back(w);
    }
    if (poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::strerror(errno));
    }
    for (std::size_t k = 0; k < polled.size(); ++k) {
      if (polled[k].revents == 0) continue;
      Worker& worker = pool[which[k]];
      char buffer[65536];
      const ssize_t n = read(worker.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        worker.bytes.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(worker.fd);
      worker.fd = -1;
      --open;
    }
  }
  bool failed = false;
  for (Worker& worker : pool) {
    int status = 0;
    while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) throw std::runtime_error("a grading process died");
  std::vector<std::string> results(count);
  for (std::size_t w = 0; w < pool.size(); ++w) {
    std::string_view bytes = pool[w].bytes;
    for (std::size_t i = w; i < count; i += step) results[i] = TakeText(bytes);
  }
  return results;
}

}  // namespace varnock
