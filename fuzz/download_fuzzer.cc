// The sender's side of the serial protocol fed random bytes as the robot's
// answers: every transfer must end, in success or a clean failure.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "download/download_image.h"
#include "download/download_protocol.h"

namespace {

// A port that accepts every byte at once.
class NullPort : public varnock::SerialTransport {
 public:
  void WriteByte(uint8_t) override {}
  void WaitUntilSent() override {}
  void ClearBuffers() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  if (size == 0) return 0;
  // The first byte picks the image size, the rest is what the robot says.
  const std::vector<uint8_t> image(static_cast<std::size_t>(data[0]) * 3, 0x42);
  NullPort port;
  ReceiveQueue queue;
  queue.Push(std::span<const uint8_t>(data + 1, size - 1));
  TransferTimings timings;
  timings.byte_timeout = std::chrono::milliseconds(0);
  timings.block_pause = std::chrono::milliseconds(0);
  DownloadProtocol protocol(port, queue, timings);
  protocol.Transfer(image, nullptr);
  return 0;
}
