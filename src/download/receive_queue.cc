/*
 * A bounded byte queue between two threads, in which an overflow blocks taking until Clear, so a
 * reply with a hole in it is not read on.
 */
#include "download/receive_queue.h"

namespace varnock {

void ReceiveQueue::Push(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  {
    std::lock_guard lock(mutex_);
    // A batch fits whole or is dropped whole. The size never exceeds capacity_, so the subtraction
    // cannot wrap.
    if (bytes.size() > capacity_ - bytes_.size()) {
      overflowed_ = true;
    } else {
      bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
  }
  // Also wakes Take after an overflow, so it gives up at once.
  arrived_.notify_all();
}

void ReceiveQueue::Clear() {
  std::lock_guard lock(mutex_);
  bytes_.clear();
  overflowed_ = false;
}

std::optional<uint8_t> ReceiveQueue::Take(std::chrono::milliseconds timeout,
                                          std::stop_token stop) {
  std::unique_lock lock(mutex_);
  if (!arrived_.wait_for(lock, stop, timeout,
                         [this] { return !bytes_.empty() || overflowed_; }) ||
      overflowed_) {
    return std::nullopt;
  }
  const uint8_t b = bytes_.front();
  bytes_.pop_front();
  return b;
}

std::size_t ReceiveQueue::Size() const {
  std::lock_guard lock(mutex_);
  return bytes_.size();
}

bool ReceiveQueue::Overflowed() const {
  std::lock_guard lock(mutex_);
  return overflowed_;
}

}  // namespace varnock
