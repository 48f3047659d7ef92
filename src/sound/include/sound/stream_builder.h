#pragma once

#include <span>
#include <vector>

#include "sound/melody_event.h"
#include "sound/stream_event.h"

namespace varnock {

/// The generator's properties that shape a stream.
struct StreamSettings {
  /// The melody's channel 0..15.
  int channel = 0;
  /// Instrument index 0..174.
  int instrument = 0;
  /// Percent 0..100.
  int volume = 100;
  /// -100 (left) .. 100 (right).
  int pan = 0;
  /// Percent 0..100.
  int reverb = 0;
  /// Percent 0..100.
  int chorus = 0;
  /// Damper pedal down for the whole melody.
  bool sustain = false;
  /// Percent 0..100.
  int modulation = 0;
  /// Tenths of a semitone, -120..120, reached by the first note's end.
  int pitch_bend = 0;
  /// Percent of the first note's length before the bend starts.
  int pitch_bend_delay = 0;
  /// Percent of the rest of the first note the bend lasts.
  int pitch_bend_duration = 100;
};

/// Builds the stream buffer of a melody: 15 set-up events (controllers
/// reset, pitch-bend range 12 semitones, pan, modulation, volume, sustain,
/// reverb, chorus), the first carrying kStreamCallbackFlag, then the events
/// with delta times, and the pitch-bend sweep before the first note off when
/// allow_bend is set. Events that would take the buffer to kStreamBufferLimit
/// bytes are dropped.
std::vector<StreamEvent> BuildStream(std::span<const MelodyEvent> events,
                                     const StreamSettings& settings,
                                     bool allow_bend);

}  // namespace varnock
