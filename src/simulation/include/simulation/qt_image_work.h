#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace varnock {

/// No thread could be started for Qt's image work (a memory limit, most
/// likely); the message says so.
class QtImageWorkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct QtImageJob;

/// Work that calls Qt's image code (reading, converting, painting or
/// writing pictures), started on a thread of Qt's shared pool. Called from
/// any other thread, Qt spreads a large picture's work over that pool and
/// waits for every part, for ever when the system refuses to start a
/// thread; on a thread of the pool it does the work alone. So image work
/// started here runs on threads taken from the pool for good: one while
/// the work comes a piece at a time, more (up to one a core and four in
/// all, and never more than one when the address space is limited) while
/// more pieces wait. A process forked from this one must not start any. Started
/// on such a thread, the work is done at once.
class QtImageWork {
 public:
  /// Starts work; throws QtImageWorkError when no thread could be started,
  /// then and on every later call.
  explicit QtImageWork(std::function<void()> work);
  /// Waits for the work to end, unless it was waited for.
  ~QtImageWork();
  QtImageWork(const QtImageWork&) = delete;
  QtImageWork& operator=(const QtImageWork&) = delete;

  /// Whether the work has ended; never waits.
  bool done();
  /// Waits for the work to end; throws what it threw.
  void Wait();

 private:
  std::shared_ptr<QtImageJob> job_;
  bool waited_ = false;
};

/// Runs work as QtImageWork does and waits for it; what work throws is
/// thrown here.
void RunQtImageWork(const std::function<void()>& work);

}  // namespace varnock
