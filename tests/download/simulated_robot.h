#pragma once

// A robot on the far end of a real pseudo-terminal pair, speaking the robot's
// side of the download protocol. Header-only so both the core tests and the
// window tests can use it.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "download/frame.h"

namespace varnock::robot_sim {

/// Noise on one direction of the line: gets each byte with its index in that
/// direction (from 0) and returns what arrives, or nothing to drop it.
using LineFault =
    std::function<std::optional<uint8_t>(std::size_t index, uint8_t byte)>;

/// Flips the bits of mask in the byte at index.
inline LineFault FlipBits(std::size_t index, uint8_t mask) {
  return [=](std::size_t i, uint8_t b) -> std::optional<uint8_t> {
    return i == index ? static_cast<uint8_t>(b ^ mask) : b;
  };
}

/// Loses the byte at index.
inline LineFault DropByte(std::size_t index) {
  return [=](std::size_t i, uint8_t b) -> std::optional<uint8_t> {
    if (i == index) return std::nullopt;
    return b;
  };
}

/// How the robot behaves.
struct RobotScript {
  bool silent = false;      ///< reads and records, never answers
  int refuse_start = 0;     ///< start frames answered with refuse_byte
  uint8_t refuse_byte = 0;  ///< answer to a refused start frame
  std::vector<uint8_t> first_answer = {0x01};
  std::vector<uint8_t> second_answer = {0xAA, 0xAA};
  LineFault from_host = nullptr;  ///< noise on bytes travelling to the robot
  LineFault to_host = nullptr;    ///< noise on bytes travelling from the robot
};

/// What the robot saw.
struct RobotRecord {
  std::vector<uint8_t> wire;  ///< every byte that reached it, in order
  std::vector<std::vector<uint8_t>> frames;  ///< frames it accepted
  std::vector<uint8_t> image;    ///< data of the blocks after the size block
  std::vector<uint8_t> answers;  ///< the host's answers to its frames
  int start_frames = 0;          ///< good frames seen while awaiting start
  int bad_frames = 0;            ///< frames whose checksums failed
};

/// The robot's side of a pseudo-terminal; the host opens device_path().
class SimulatedRobot {
 public:
  explicit SimulatedRobot(RobotScript script = {})
      : script_(std::move(script)) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    char name[128] = {};
    ttyname_r(slave_, name, sizeof name);
    path_ = name;
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  ~SimulatedRobot() {
    thread_.request_stop();
    thread_.join();
    close(master_);
    close(slave_);
  }

  SimulatedRobot(const SimulatedRobot&) = delete;
  SimulatedRobot& operator=(const SimulatedRobot&) = delete;

  /// The device the host opens.
  const std::string& device_path() const { return path_; }

  /// A copy of what the robot has seen so far.
  RobotRecord record() const {
    std::lock_guard lock(mutex_);
    return record_;
  }

  /// Sends bytes to the host as they are (after the to_host noise).
  void SendRaw(std::span<const uint8_t> bytes) {
    std::lock_guard lock(write_mutex_);
    std::vector<uint8_t> out;
    for (uint8_t b : bytes) {
      const std::size_t index = sent_count_++;
      const std::optional<uint8_t> delivered =
          script_.to_host ? script_.to_host(index, b) : b;
      if (delivered) out.push_back(*delivered);
    }
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = write(master_, out.data() + done, out.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return;
      } else {
        pollfd writable{master_, POLLOUT, 0};
        poll(&writable, 1, 20);
      }
    }
  }

 private:
  struct Stopped {};
  struct Frame {
    bool ok = false;
    std::vector<uint8_t> data;
  };

  void Run(std::stop_token stop) {
    try {
      if (script_.silent) {
        while (true) ReadByte(stop);
      }
      int refused = 0;
      while (true) {
        const Frame start = ReadGoodFrame(stop);
        {
          std::lock_guard lock(mutex_);
          ++record_.start_frames;
        }
        if (refused < script_.refuse_start) {
          ++refused;
          Answer(script_.refuse_byte);
          continue;
        }
        Accept(start.data, false);
        break;
      }
      if (!SendFrame(script_.first_answer, stop)) return;
      Accept(ReadGoodFrame(stop).data, false);
      if (!SendFrame(script_.second_answer, stop)) return;
      while (true) Accept(ReadGoodFrame(stop).data, true);
    } catch (const Stopped&) {
    }
  }

  // Records an accepted frame before answering it, so the record is complete
  // once the host has the answer.
  void Accept(const std::vector<uint8_t>& data, bool image_block) {
    {
      std::lock_guard lock(mutex_);
      record_.frames.push_back(data);
      if (image_block) {
        record_.image.insert(record_.image.end(), data.begin(), data.end());
      }
    }
    Answer(kFrameAccepted);
  }

  void Answer(uint8_t b) { SendRaw(std::span(&b, 1)); }

  Frame ReadFrame(std::stop_token stop) {
    Frame frame;
    const std::size_t count = FrameDataCount(ReadByte(stop));
    for (std::size_t i = 0; i < count; ++i) {
      frame.data.push_back(ReadByte(stop));
    }
    FrameChecksums received;
    const uint8_t low = ReadByte(stop);
    const uint8_t high = ReadByte(stop);
    received.sum = static_cast<uint16_t>(low | (high << 8));
    received.exclusive_or = ReadByte(stop);
    frame.ok = received == ComputeFrameChecksums(frame.data);
    return frame;
  }

  // Answers frames with failing checksums 0xA5 until a good one comes.
  Frame ReadGoodFrame(std::stop_token stop) {
    while (true) {
      Frame frame = ReadFrame(stop);
      if (frame.ok) return frame;
      {
        std::lock_guard lock(mutex_);
        ++record_.bad_frames;
      }
      Answer(kFrameRejected);
    }
  }

  // Sends data as a frame until the host accepts it; false after 11 refusals.
  bool SendFrame(const std::vector<uint8_t>& data, std::stop_token stop) {
    const std::vector<uint8_t> frame = EncodeFrame(data);
    for (int attempt = 0; attempt < 11; ++attempt) {
      SendRaw(frame);
      const uint8_t answer = ReadByte(stop);
      {
        std::lock_guard lock(mutex_);
        record_.answers.push_back(answer);
      }
      if (answer == kFrameAccepted) return true;
    }
    return false;
  }

  uint8_t ReadByte(std::stop_token stop) {
    while (true) {
      while (!pending_.empty()) {
        const uint8_t raw = pending_.front();
        pending_.pop_front();
        const std::size_t index = received_count_++;
        const std::optional<uint8_t> b =
            script_.from_host ? script_.from_host(index, raw) : raw;
        if (!b) continue;
        std::lock_guard lock(mutex_);
        record_.wire.push_back(*b);
        return *b;
      }
      if (stop.stop_requested()) throw Stopped{};
      pollfd readable{master_, POLLIN, 0};
      if (poll(&readable, 1, 20) <= 0) continue;
      uint8_t buffer[512];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) {
        pending_.insert(pending_.end(), buffer, buffer + n);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }

  RobotScript script_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  mutable std::mutex mutex_;  // guards record_
  RobotRecord record_;
  std::mutex write_mutex_;
  std::size_t sent_count_ = 0;
  std::size_t received_count_ = 0;
  std::deque<uint8_t> pending_;
  std::jthread thread_;
};

}  // namespace varnock::robot_sim
