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

/// How many received bytes the queue holds at most. The robot answers a
/// frame with at most 260 bytes, so more than this is a flood.
inline constexpr std::size_t kReceiveQueueCapacity = std::size_t{64} << 10;

/// First-in first-out queue of bytes received from the port. The port's
/// reader pushes, the sender thread takes; every access holds the lock.
class ReceiveQueue {
 public:
  explicit ReceiveQueue(std::size_t capacity = kReceiveQueueCapacity)
      : capacity_(capacity) {}

  /// Appends bytes in order and wakes a waiting Take. Bytes that would take
  /// the queue past its capacity are dropped and the queue counts as
  /// overflowed until Clear.
  void Push(std::span<const uint8_t> bytes);

  /// Drops every queued byte and forgets an overflow.
  void Clear();

  /// Takes the oldest byte, waiting up to timeout for one to arrive; nothing
  /// when none arrived in time, stop was requested or the queue overflowed.
  std::optional<uint8_t> Take(std::chrono::milliseconds timeout,
                              std::stop_token stop = {});

  /// Bytes waiting to be taken.
  std::size_t Size() const;

  /// Whether bytes were dropped because the queue was full.
  bool Overflowed() const;

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<uint8_t> bytes_;
  bool overflowed_ = false;
};

}  // namespace varnock
