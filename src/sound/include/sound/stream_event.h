#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace varnock {

/// One event of a MIDI stream buffer: three little-endian 32-bit words, 12
/// bytes.
struct StreamEvent {
  /// Ticks (10 ms) since the previous event of the buffer.
  uint32_t delta = 0;
  /// Always 0.
  uint32_t stream_id = 0;
  /// Status byte | first data byte << 8 | second data byte << 16, plus
  /// kStreamCallbackFlag on the first event of a melody.
  uint32_t event = 0;

  uint8_t status() const { return static_cast<uint8_t>(event); }
  uint8_t data1() const { return static_cast<uint8_t>(event >> 8); }
  uint8_t data2() const { return static_cast<uint8_t>(event >> 16); }
  /// The short MIDI message without flags.
  uint32_t message() const { return event & 0x00FFFFFFu; }
  bool has_callback() const;

  bool operator==(const StreamEvent&) const = default;
};
static_assert(sizeof(StreamEvent) == 12);

/// The callback flag of a stream buffer's event word. It marks the first
/// event of a melody in the buffer's bytes; playing ignores it.
inline constexpr uint32_t kStreamCallbackFlag = 1u << 30;
/// A stream buffer stays below this many bytes.
inline constexpr std::size_t kStreamBufferLimit = 65536;
/// So a buffer holds at most this many events.
inline constexpr std::size_t kMaxStreamEvents =
    (kStreamBufferLimit - 1) / sizeof(StreamEvent);
static_assert(kMaxStreamEvents == 5461);

inline bool StreamEvent::has_callback() const {
  return (event & kStreamCallbackFlag) != 0;
}

/// Length of a buffer in ticks: the time of its last event.
uint64_t StreamLength(std::span<const StreamEvent> events);

/// A short MIDI message from its status and data bytes.
constexpr uint32_t ShortMessage(uint8_t status, uint8_t data1,
                                uint8_t data2 = 0) {
  return static_cast<uint32_t>(status) | static_cast<uint32_t>(data1) << 8 |
         static_cast<uint32_t>(data2) << 16;
}

}  // namespace varnock
