#pragma once

#include <cstdint>
#include <stdexcept>

namespace varnock {

/// A failure that ends a transfer; its message is the reason shown to the
/// user.
class TransferError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The sending side of a serial port as the download protocol uses it. The
/// receiving side is a ReceiveQueue the port fills as bytes arrive.
class SerialTransport {
 public:
  virtual ~SerialTransport() = default;

  /// Hands one byte to the port; throws TransferError when it cannot.
  virtual void WriteByte(uint8_t b) = 0;

  /// Returns once every byte handed to the port has left it; throws
  /// TransferError when the port fails or stays stuck.
  virtual void WaitUntilSent() = 0;

  /// Drops the bytes waiting in the port in both directions.
  virtual void ClearBuffers() = 0;
};

}  // namespace varnock
