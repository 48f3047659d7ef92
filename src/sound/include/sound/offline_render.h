#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sound/stream_event.h"

namespace varnock {

/// How a stream is rendered without a sound card.
struct RenderOptions {
  /// General MIDI soundfont; "" for DefaultSoundFont().
  std::string soundfont;
  /// Frames per second, Hz.
  int sample_rate = 44100;
  /// Times the stream plays, one pass straight after the other.
  uint32_t passes = 1;
  /// Sound after the output reset at the end, letting notes fade, seconds.
  double tail_seconds = 0.5;
  /// Longest rendering, seconds; a longer melody is cut there.
  double max_seconds = 600;
};

/// A rendered melody.
struct Rendering {
  /// Interleaved stereo 16-bit samples.
  std::vector<int16_t> samples;
  /// Frames per second, Hz.
  int sample_rate = 0;
  /// Whether max_seconds cut the melody short.
  bool truncated = false;
};

/// Plays a stream through FluidSynth as fast as it renders, the way the
/// sound card plays it: passes times, then every note silenced (released)
/// and a tail. Nullopt when the soundfont cannot be loaded.
std::optional<Rendering> RenderStream(std::span<const StreamEvent> stream,
                                      const RenderOptions& options = {});

}  // namespace varnock
