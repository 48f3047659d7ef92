#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "download/receive_queue.h"
#include "download/serial_transport.h"

namespace varnock {

/// The command that opens a transfer.
inline constexpr uint8_t kStartCommand[] = {0x00, 0x54, 0x43, 0xE8,
                                            0x03, 0x00, 0xFA};

/// Bytes of the block that announces the image size.
inline constexpr std::size_t kSizeBlockLength = 72;

/// Image bytes per data block.
inline constexpr std::size_t kImageBlockSize = 64;

/// Attempts a retried frame gets before the transfer fails.
inline constexpr int kFrameAttempts = 11;

/// Largest image the 16-bit size field can describe, in bytes.
inline constexpr std::size_t kMaxImageSize = 0xFFFF;

/// Reason of a transfer that waited in vain for a byte from the robot.
inline constexpr std::string_view kGetCharTimeout = "GetChar Timeout";
/// Reason of a transfer during which the robot sent more than the receive
/// queue holds.
inline constexpr std::string_view kReceiveOverflow =
    "the robot sent more than 64 KiB without waiting for an answer";

/// Waits of the protocol.
struct TransferTimings {
  /// How long GetByte waits for a byte before it fails.
  std::chrono::milliseconds byte_timeout{100};
  /// Pause after each data block.
  std::chrono::milliseconds block_pause{50};
};

/// How a transfer ended.
struct TransferResult {
  std::size_t size = 0;  ///< image size, bytes
  bool failed = true;
  std::string reason;  ///< why it failed; empty on success
};

/// Reports progress: data blocks sent so far and their total.
using TransferProgress =
    std::function<void(std::size_t sent, std::size_t total)>;

/// Number of data blocks an image of size bytes goes out in.
std::size_t ImageBlockCount(std::size_t size);

/// The 72-byte block that announces an image of size bytes.
std::vector<uint8_t> SizeBlock(std::size_t size);

/// The text of the completion box: "N bytes data send success" or
/// "N bytes data send fail".
std::string CompletionText(const TransferResult& result);

/// The robot's side of the wire as the sender sees it: frames out, one answer
/// byte back, frames in. Every wait is bounded, so no call hangs.
class DownloadProtocol {
 public:
  /// A frame read from the robot.
  struct ReceivedFrame {
    bool accepted = false;  ///< both checksums matched
    std::vector<uint8_t> data;
  };

  /// Talks through port, reading from queue, which the port fills. A stop
  /// request ends any wait with a TransferError.
  DownloadProtocol(SerialTransport& port, ReceiveQueue& queue,
                   TransferTimings timings = {}, std::stop_token stop = {});

  /// Writes one byte and waits until it has left the port.
  void SendByte(uint8_t b);

  /// The next received byte; throws TransferError "GetChar Timeout" when none
  /// arrives within the byte time-out.
  uint8_t GetByte();

  /// Sends data (1 to 256 bytes) as one frame; whether the robot accepted it.
  bool SendFrame(std::span<const uint8_t> data);

  /// Reads one frame and answers it: accepted when its checksums match.
  ReceivedFrame ReceiveFrame();

  /// SendFrame until accepted, at most kFrameAttempts times; whether it was.
  bool SendFrameRetry(std::span<const uint8_t> data);

  /// ReceiveFrame until one is accepted, at most kFrameAttempts times; its
  /// data, or nothing when every attempt failed its checksums.
  std::optional<std::vector<uint8_t>> ReceiveFrameRetry();

  /// Runs the whole transfer of image; never throws.
  TransferResult Transfer(std::span<const uint8_t> image,
                          const TransferProgress& progress = {});

 private:
  void Pause(std::chrono::milliseconds duration);

  SerialTransport& port_;
  ReceiveQueue& queue_;
  TransferTimings timings_;
  std::stop_token stop_;
};

}  // namespace varnock
