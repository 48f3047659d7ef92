#pragma once

#include <cstdint>

namespace varnock {

/// One event of a parsed melody, before it becomes a stream event.
struct MelodyEvent {
  enum class Kind : uint8_t { kProgramChange = 6, kNoteOn = 8, kNoteOff = 9 };

  /// Ticks (10 ms) from the start of the melody.
  int64_t time = 0;
  Kind kind = Kind::kNoteOn;
  /// Program (instrument index 0..174) or key 0..127; on the percussion
  /// channel of a melody that is not itself on it, the drum instrument index.
  int32_t value = 0;
  /// MIDI channel 0..15.
  uint8_t channel = 0;

  bool operator==(const MelodyEvent&) const = default;
};

}  // namespace varnock
