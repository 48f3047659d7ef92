#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "download/download_protocol.h"

namespace varnock {

/// Sends one image to the robot on its own thread. It keeps its own copy of
/// the image; the port and the queue must outlive it.
class SendDataThread {
 public:
  /// Called once, on the sender thread, when the transfer has ended.
  using Completion = std::function<void(const TransferResult&)>;

  /// Starts sending image at once. progress and completion run on the sender
  /// thread; both are set before it starts.
  SendDataThread(SerialTransport& port, ReceiveQueue& queue,
                 std::vector<uint8_t> image, TransferProgress progress,
                 Completion completion, TransferTimings timings = {});

  /// Stops a running transfer (it ends as failed at its next wait) and waits
  /// for the thread to end.
  ~SendDataThread();

  SendDataThread(const SendDataThread&) = delete;
  SendDataThread& operator=(const SendDataThread&) = delete;

  /// Whether the transfer has ended and its completion has run.
  bool finished() const { return finished_; }

 private:
  std::atomic<bool> finished_{false};
  std::jthread thread_;  // last, so it starts after the rest is set up
};

}  // namespace varnock
