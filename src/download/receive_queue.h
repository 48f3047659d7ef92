#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>

namespace varnock {

/// First-in first-out queue of bytes received from the port. The port's
/// reader pushes, the sender thread takes; every access holds the lock.
class ReceiveQueue {
 public:
  /// Appends bytes in order and wakes a waiting Take.
  void Push(std::span<const uint8_t> bytes);

  /// Drops every queued byte.
  void Clear();

  /// Takes the oldest byte, waiting up to timeout for one to arrive; nothing
  /// when none arrived in time or stop was requested.
  std::optional<uint8_t> Take(std::chrono::milliseconds timeout,
                              std::stop_token stop = {});

  /// Bytes waiting to be taken.
  std::size_t Size() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<uint8_t> bytes_;
};

}  // namespace varnock
