#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "download/receive_queue.h"
#include "download/serial_transport.h"

namespace varnock {

/// A port that could not be opened; the message names the device and why.
class PortError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Baud rate of the robot's link, bits per second.
inline constexpr int kRobotBaudRate = 115200;

/// The device path for a name typed or picked by the user: a bare name such
/// as "ttyUSB0" lives in /dev, a name with a slash is a path.
std::string SerialDevicePath(const std::string& name);

/// A serial device set up for the robot: 115200 baud, 8 data bits, no
/// parity, 1 stop bit, no flow control, RTS and DTR on. While open, a reader
/// thread appends every received byte to the queue. Writing and closing may
/// happen on different threads.
class SerialPort : public SerialTransport {
 public:
  /// A closed port that will fill queue once opened.
  explicit SerialPort(ReceiveQueue& queue);
  ~SerialPort() override;

  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  /// Opens and sets up the device (see SerialDevicePath); throws PortError
  /// when it does not exist, is busy or is not a serial device.
  void Open(const std::string& name);

  /// Closes the device; writes from then on fail.
  void Close();

  /// Whether the device is open.
  bool IsOpen() const;

  /// The path of the open device; empty when closed.
  std::string device() const;

  /// Writes one byte; fails when closed or when the device takes nothing
  /// for a second.
  void WriteByte(uint8_t b) override;
  /// Polls the device's output count until it is 0; fails after 2 s.
  void WaitUntilSent() override;
  /// Flushes the device's input and output; nothing when closed.
  void ClearBuffers() override;

 private:
  // Pushes received bytes into queue_ until wake_fd becomes readable or the
  // device goes away.
  void ReadLoop(int fd, int wake_fd);

  ReceiveQueue& queue_;
  mutable std::mutex mutex_;  // guards fd_ and device_ against Close
  int fd_ = -1;
  std::string device_;
  int wake_pipe_[2] = {-1, -1};
  std::thread reader_;
};

}  // namespace varnock
