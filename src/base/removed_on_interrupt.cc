#include "base/removed_on_interrupt.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

namespace varnock {
namespace {

// A path the handler may read while a thread writes another slot: a slot's
// state is published only after its path is whole, and lock-free atomics
// are safe in a signal handler.
struct WatchedFile {
  enum State { kFree, kFilling, kArmed };
  std::atomic<int> state{kFree};
  char path[PATH_MAX] = {};
};

WatchedFile watched_files[kMaxWatchedFiles];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Guards the handlers' installation and the count of files watched.
std::mutex installation;
int watched_count = 0;
struct sigaction old_actions[std::size(kSignals)];
bool installed[std::size(kSignals)] = {};

// Only async-signal-safe calls: unlink, raise.
void OnInterrupt(int signal) {
  for (WatchedFile& file : watched_files) {
    if (file.state.load(std::memory_order_acquire) == WatchedFile::kArmed) {
      unlink(file.path);
    }
  }
  // SA_RESETHAND has put the default action back, so the signal raised
  // again ends the process as it would have without this handler.
  raise(signal);
}

void Install() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction old {};
    // A signal ignored or handled by someone else does not end the process
    // here, so it leaves no file behind.
    installed[i] = sigaction(kSignals[i], nullptr, &old) == 0 &&
                   !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
    if (!installed[i]) continue;
    old_actions[i] = old;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (const int other : kSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND;
    sigaction(kSignals[i], &action, nullptr);
  }
}

void Uninstall() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (installed[i]) sigaction(kSignals[i], &old_actions[i], nullptr);
    installed[i] = false;
  }
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  for (const int signal : kSignals) sigaddset(&interrupts, signal);
  pthread_sigmask(SIG_BLOCK, &interrupts, &old_mask_);
}

InterruptsHeld::~InterruptsHeld() {
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < kMaxWatchedFiles; ++i) {
    int expected = WatchedFile::kFree;
    if (watched_files[i].state.compare_exchange_strong(
            expected, WatchedFile::kFilling, std::memory_order_acquire)) {
      slot_ = i;
      break;
    }
  }
  if (slot_ < 0) return;
  WatchedFile& file = watched_files[slot_];
  std::memcpy(file.path, path.c_str(), path.size() + 1);
  file.state.store(WatchedFile::kArmed, std::memory_order_release);
  const std::lock_guard lock(installation);
  if (watched_count++ == 0) Install();
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
  if (slot_ < 0) return;
  {
    const std::lock_guard lock(installation);
    if (--watched_count == 0) Uninstall();
  }
  watched_files[slot_].state.store(WatchedFile::kFree,
                                   std::memory_order_release);
}

}  // namespace varnock
