#pragma once

#include <functional>
#include <stdexcept>

namespace varnock {

/// No thread could be started for Qt's image work (a memory limit, most
/// likely); the message says so.
class QtImageWorkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs work, which calls Qt's image code (reading, converting, painting or
/// writing pictures), on a thread of Qt's shared pool of threads and waits
/// for it; what work throws is thrown here. Called from any other thread,
/// Qt spreads a large picture's work over that pool and waits for every
/// part, for ever when the system refuses to start a thread; on a thread of
/// the pool it does the work alone. So image work run here starts one
/// thread, once, which the process keeps; a process forked from this one
/// must not call it. Throws QtImageWorkError when that thread could not be
/// started, then and on every later call.
void RunQtImageWork(const std::function<void()>& work);

}  // namespace varnock
