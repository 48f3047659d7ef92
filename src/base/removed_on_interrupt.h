#pragma once

#include <signal.h>

#include <string>

namespace varnock {

/// While it lives, the file at path is removed should SIGINT, SIGTERM or
/// SIGHUP end the process. For each of the three whose action is the
/// default, a handler removes the files watched and raises the signal
/// again, so the process still ends by it; the old actions are back once
/// no file is watched. Up to kMaxWatchedFiles files at once; more are not
/// watched.
class RemovedOnInterrupt {
 public:
  explicit RemovedOnInterrupt(const std::string& path);
  RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
  RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;
  ~RemovedOnInterrupt();

 private:
  /// The slot that holds the path, or -1 when none was free.
  int slot_ = -1;
};

/// While it lives, SIGINT, SIGTERM and SIGHUP wait in this thread: made
/// before a file and destroyed once RemovedOnInterrupt watches it, it lets
/// no signal end the process in between.
class InterruptsHeld {
 public:
  InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;
  ~InterruptsHeld();

 private:
  sigset_t old_mask_;
};

/// Files watched at once by RemovedOnInterrupt in one process.
inline constexpr int kMaxWatchedFiles = 16;

}  // namespace varnock
