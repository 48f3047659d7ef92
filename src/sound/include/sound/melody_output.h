#pragma once

#include <cstdint>
#include <span>

#include "sound/stream_event.h"

namespace varnock {

/// Where melodies sound: plays stream buffers in ticks of 10 ms, one melody
/// at a time.
class MelodyOutput {
 public:
  virtual ~MelodyOutput() = default;

  /// Whether melodies can sound at all; false without a sound card or
  /// soundfont.
  virtual bool CanPlayMelodies() = 0;
  /// Silences every note, then plays a copy of stream passes times, each
  /// pass straight after the one before (0: until StopMelody), replacing
  /// the melody that plays. When the last pass ends every note is silenced
  /// again. Does nothing when melodies cannot sound.
  virtual void PlayMelody(std::span<const StreamEvent> stream,
                          uint32_t passes) = 0;
  /// Stops the melody that plays, if any, and silences every note.
  virtual void StopMelody() = 0;
  /// Whether a melody plays.
  virtual bool IsMelodyPlaying() = 0;
};

/// The melody output of a machine without a sound card: nothing plays.
class SilentMelodyOutput final : public MelodyOutput {
 public:
  bool CanPlayMelodies() override { return false; }
  void PlayMelody(std::span<const StreamEvent>, uint32_t) override {}
  void StopMelody() override {}
  bool IsMelodyPlaying() override { return false; }
};

}  // namespace varnock
