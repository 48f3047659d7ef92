/*
 * Sends a program image to the robot in checksummed frames, each answered by one byte. Transfer
 * sends the start command, reads a frame, announces the size, reads a frame that must begin with
 * two ready marks, and then sends the data blocks. A rejected frame is repeated up to the attempt
 * limit, whereas a time-out, overflow or stop throws and ends the transfer at once. Transfer
 * catches the exception and returns its text as the reason.
 */
#include "download/download_protocol.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "download/frame.h"

namespace varnock {
namespace {

constexpr std::string_view kStopped = "the transfer was stopped";

// First bytes of the robot's answer to the size block.
constexpr uint8_t kReadyMark = 0xAA;

}  // namespace

std::size_t ImageBlockCount(std::size_t size) {
  // Rounds up: 65 bytes need (65 + 63) / 64 = 2 blocks, and an empty image needs none.
  return (size + kImageBlockSize - 1) / kImageBlockSize;
}

std::vector<uint8_t> SizeBlock(std::size_t size) {
  std::vector<uint8_t> block(kSizeBlockLength);
  // The size goes low byte first, so 300 (0x012C) becomes 2C 01; each later byte holds its own
  // index.
  block[0] = static_cast<uint8_t>(size & 0xFF);
  block[1] = static_cast<uint8_t>((size >> 8) & 0xFF);
  for (std::size_t i = 2; i < kSizeBlockLength; ++i) {
    block[i] = static_cast<uint8_t>(i);
  }
  return block;
}

std::string CompletionText(const TransferResult& result) {
  return std::to_string(result.size) +
         (result.failed ? " bytes data send fail" : " bytes data send success");
}

DownloadProtocol::DownloadProtocol(SerialTransport& port, ReceiveQueue& queue,
                                   TransferTimings timings,
                                   std::stop_token stop)
    : port_(port), queue_(queue), timings_(timings), stop_(std::move(stop)) {}

void DownloadProtocol::SendByte(uint8_t b) {
  if (stop_.stop_requested()) throw TransferError(std::string(kStopped));
  port_.WriteByte(b);
  port_.WaitUntilSent();
}

uint8_t DownloadProtocol::GetByte() {
  const std::optional<uint8_t> b = queue_.Take(timings_.byte_timeout, stop_);
  if (b) return *b;
  // An empty result has several causes. The stop is tested first so that it is not reported as a
  // time-out, which is what remains when nothing else applies.
  if (stop_.stop_requested()) throw TransferError(std::string(kStopped));
  if (queue_.Overflowed()) throw TransferError(std::string(kReceiveOverflow));
  throw TransferError(std::string(kGetCharTimeout));
}

bool DownloadProtocol::SendFrame(std::span<const uint8_t> data) {
  for (uint8_t b : EncodeFrame(data)) SendByte(b);
  // Any answer other than the accepting byte counts as a rejection and leads to a retry; no answer
  // at all throws instead.
  return GetByte() == kFrameAccepted;
}

DownloadProtocol::ReceivedFrame DownloadProtocol::ReceiveFrame() {
  ReceivedFrame frame;
  const std::size_t count = FrameDataCount(GetByte());
  frame.data.reserve(count);
  for (std::size_t i = 0; i < count; ++i) frame.data.push_back(GetByte());
  FrameChecksums received;
  // Read in separate statements because the operands of | have no fixed order of evaluation, and
  // the low byte comes first on the wire.
  const uint8_t sum_low = GetByte();
  const uint8_t sum_high = GetByte();
  received.sum = static_cast<uint16_t>(sum_low | (sum_high << 8));
  received.exclusive_or = GetByte();
  frame.accepted = received == ComputeFrameChecksums(frame.data);
  // The answer is sent in both cases, and a rejected frame is still returned, leaving the retry to
  // the caller.
  SendByte(frame.accepted ? kFrameAccepted : kFrameRejected);
  return frame;
}

bool DownloadProtocol::SendFrameRetry(std::span<const uint8_t> data) {
  for (int attempt = 0; attempt < kFrameAttempts; ++attempt) {
    if (SendFrame(data)) return true;
  }
  return false;
}

std::optional<std::vector<uint8_t>> DownloadProtocol::ReceiveFrameRetry() {
  for (int attempt = 0; attempt < kFrameAttempts; ++attempt) {
    ReceivedFrame frame = ReceiveFrame();
    if (frame.accepted) return std::move(frame.data);
  }
  return std::nullopt;
}

TransferResult DownloadProtocol::Transfer(std::span<const uint8_t> image,
                                          const TransferProgress& progress) {
  TransferResult result;
  // The result starts out as failed and is cleared only after the last block, so every throw in
  // between leaves it failed.
  result.size = image.size();
  const auto refused = [](const std::string& what) {
    return TransferError("the robot refused " + what + " " +
                         std::to_string(kFrameAttempts) + " times");
  };
  const auto garbled = [](const std::string& what) {
    return TransferError("the robot's " + what + " failed its checksums " +
                         std::to_string(kFrameAttempts) + " times");
  };
  try {
    // The size field has 16 bits; a larger image would be announced with a
    // wrong size, so it is refused before anything is sent.
    if (image.size() > kMaxImageSize) {
      throw TransferError(
          "the program image has " + std::to_string(image.size()) +
          " bytes; the robot takes at most " + std::to_string(kMaxImageSize));
    }
    if (!SendFrameRetry(kStartCommand)) throw refused("the start command");
    if (!ReceiveFrameRetry()) throw garbled("first answer");
    if (!SendFrameRetry(SizeBlock(image.size()))) {
      throw refused("the size block");
    }
    const std::optional<std::vector<uint8_t>> ready = ReceiveFrameRetry();
    if (!ready) throw garbled("second answer");
    // The length is tested first, since a valid frame may hold a single byte.
    if (ready->size() < 2 || (*ready)[0] != kReadyMark ||
        (*ready)[1] != kReadyMark) {
      throw TransferError("the robot's second answer does not begin AA AA");
    }
    const std::size_t total = ImageBlockCount(image.size());
    if (progress) progress(0, total);
    for (std::size_t block = 0; block < total; ++block) {
      const std::size_t offset = block * kImageBlockSize;
      // The last block carries what is left: 130 bytes go out as 64, 64 and 2.
      const std::span<const uint8_t> data = image.subspan(
          offset, std::min(kImageBlockSize, image.size() - offset));
      if (!SendFrameRetry(data)) {
        throw refused("data block " + std::to_string(block + 1) + " of " +
                      std::to_string(total));
      }
      if (progress) progress(block + 1, total);
      // The pause follows the last block too, and a stop during it still fails the transfer.
      Pause(timings_.block_pause);
    }
    result.failed = false;
  } catch (const std::exception& e) {
    result.reason = e.what();
  }
  return result;
}

void DownloadProtocol::Pause(std::chrono::milliseconds duration) {
  std::mutex mutex;
  std::condition_variable_any never_notified;
  std::unique_lock lock(mutex);
  // The predicate stays false and nobody notifies, so the wait ends only after the full duration
  // or on a stop request, which a plain sleep would not notice.
  never_notified.wait_for(lock, stop_, duration, [] { return false; });
  if (stop_.stop_requested()) throw TransferError(std::string(kStopped));
}

}  // namespace varnock
