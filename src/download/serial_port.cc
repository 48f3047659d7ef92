/*
 * Drives one serial device from two sides: the caller writes byte by byte through fd_, while a
 * reader thread waits in poll and pushes what arrives into the queue. Open sets the descriptor up
 * fully before it publishes it under the mutex and starts the reader. Close first ends the reader
 * through a pipe, then closes the descriptor. The mutex does not cover reader_ or the pipe, so
 * Open and Close must not overlap.
 */
#include "download/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <vector>

namespace varnock {
namespace {

using Clock = std::chrono::steady_clock;

// A healthy port at 115200 baud takes a byte in well under a millisecond;
// these only keep a stuck device from hanging the sender.
constexpr auto kWriteTimeout = std::chrono::milliseconds(1000);
constexpr auto kDrainTimeout = std::chrono::milliseconds(2000);
constexpr auto kDrainPoll = std::chrono::microseconds(100);

std::string ErrnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Rounds down to whole milliseconds and stops at 0, because poll takes a negative timeout as
// waiting forever; 0.7 ms left gives 0, which WriteByte treats as expired.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void SetUpLine(int fd, const std::string& path) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    throw PortError("cannot open " + path + ": " + ErrnoText(errno));
  }
  // Raw mode switches off echo, line editing and newline translation, so binary bytes pass
  // unchanged. CSIZE is a mask and must be cleared before CS8 is set; CLOCAL ignores the carrier
  // line and CREAD turns the receiver on.
  cfmakeraw(&settings);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS8 | CLOCAL | CREAD;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  cfsetispeed(&settings, B115200);
  cfsetospeed(&settings, B115200);
  if (tcsetattr(fd, TCSANOW, &settings) != 0) {
    throw PortError("cannot set up " + path + ": " + ErrnoText(errno));
  }
  // Devices without modem lines (pseudo-terminals) refuse this; the robot
  // does not need them there.
  int lines = TIOCM_RTS | TIOCM_DTR;
  (void)ioctl(fd, TIOCMBIS, &lines);
  tcflush(fd, TCIOFLUSH);
}

}  // namespace

std::string SerialDevicePath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return "/dev/" + name;
}

SerialPort::SerialPort(ReceiveQueue& queue) : queue_(queue) {}

SerialPort::~SerialPort() { Close(); }

void SerialPort::Open(const std::string& name) {
  Close();
  if (name.empty()) throw PortError("no port chosen");
  const std::string path = SerialDevicePath(name);
  // O_NONBLOCK keeps open from waiting for a carrier and lets WriteByte keep its own deadline;
  // O_NOCTTY keeps the device from becoming the controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw PortError("cannot open " + path + ": " + ErrnoText(errno));
  try {
    if (!isatty(fd)) {
      throw PortError("cannot open " + path + ": not a serial port");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      throw PortError("cannot open " + path + ": " +
                      (errno == EWOULDBLOCK ? std::string("the port is in use")
                                            : ErrnoText(errno)));
    }
    // Keeps other programs from opening the port while the robot is on it.
    (void)ioctl(fd, TIOCEXCL);
    SetUpLine(fd, path);
    if (pipe2(wake_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
      throw PortError("cannot open " + path + ": " + ErrnoText(errno));
    }
  } catch (...) {
    (void)ioctl(fd, TIOCNXCL);
    close(fd);
    throw;
  }
  {
    std::lock_guard lock(mutex_);
    fd_ = fd;
    device_ = path;
  }
  // The reader gets its descriptors as arguments, so it needs no mutex and keeps receiving while
  // WriteByte holds it.
  reader_ = std::thread(&SerialPort::ReadLoop, this, fd, wake_pipe_[0]);
}

void SerialPort::Close() {
  // A reader that ended by itself is still joinable and is joined here too.
  if (reader_.joinable()) {
    const char wake = 1;
    (void)write(wake_pipe_[1], &wake, 1);
    reader_.join();
  }
  for (int& end : wake_pipe_) {
    if (end >= 0) close(end);
    end = -1;
  }
  // With the reader gone, nothing still polls a descriptor number that the system may reuse after
  // close. A WriteByte in progress holds the mutex, so this can wait about a second.
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) {
    (void)ioctl(fd_, TIOCNXCL);
    close(fd_);
  }
  fd_ = -1;
  device_.clear();
}

bool SerialPort::IsOpen() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

std::string SerialPort::device() const {
  std::lock_guard lock(mutex_);
  return device_;
}

void SerialPort::WriteByte(uint8_t b) {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) throw TransferError("the port is not open");
  const Clock::time_point deadline = Clock::now() + kWriteTimeout;
  while (true) {
    const ssize_t written = write(fd_, &b, 1);
    if (written == 1) return;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      throw TransferError("cannot write to " + device_ + ": " +
                          ErrnoText(errno));
    }
    pollfd writable{fd_, POLLOUT, 0};
    const int left = MillisecondsLeft(deadline);
    if (left == 0 || poll(&writable, 1, left) == 0) {
      throw TransferError("cannot write to " + device_ + ": timed out");
    }
  }
}

void SerialPort::WaitUntilSent() {
  const Clock::time_point deadline = Clock::now() + kDrainTimeout;
  while (true) {
    {
      // Taken anew each round and released before the sleep, so Close can get in between; the next
      // round then finds fd_ at -1 and throws.
      std::lock_guard lock(mutex_);
      if (fd_ < 0) throw TransferError("the port is not open");
      int waiting = 0;
      // A device that cannot count its output is taken as drained.
      if (ioctl(fd_, TIOCOUTQ, &waiting) != 0 || waiting <= 0) return;
      if (Clock::now() > deadline) {
        throw TransferError("cannot write to " + device_ +
                            ": the port does not send");
      }
    }
    std::this_thread::sleep_for(kDrainPoll);
  }
}

void SerialPort::ClearBuffers() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) tcflush(fd_, TCIOFLUSH);
}

void SerialPort::ReadLoop(int fd, int wake_fd) {
  std::vector<uint8_t> buffer(4096);
  while (true) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the data, so a steady stream of input cannot hold up Close.
    if (fds[1].revents != 0) return;
    // Input goes before the hang-up check, because poll can report both at once and the last bytes
    // would be lost.
    if ((fds[0].revents & POLLIN) != 0) {
      const ssize_t n = read(fd, buffer.data(), buffer.size());
      if (n > 0) {
        queue_.Push(std::span(buffer.data(), static_cast<std::size_t>(n)));
        continue;
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      return;
    }
    // Hung up or failed (the device went away): nothing more will arrive,
    // and the sender's next write reports the failure.
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return;
  }
}

}  // namespace varnock
