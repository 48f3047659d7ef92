#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "sound/stream_event.h"

namespace varnock {

/// Plays a buffer of stream events against a clock counted in frames, one
/// pass after another: the timing every melody output shares. Not
/// thread-safe; an output that plays from another thread locks around it.
class StreamPlayer {
 public:
  /// Where played events go.
  struct Targets {
    /// Each short MIDI message as it falls due.
    std::function<void(uint32_t message)> play;
    /// The last event of the last pass has been played; nothing plays now.
    std::function<void()> done;
  };

  /// frames_per_second: the clock's rate; one tick is a hundredth of it.
  explicit StreamPlayer(int frames_per_second);

  /// Plays a copy of buffer from the current frame, passes times, each pass
  /// starting where the one before ended (0: until Stop). Replaces the
  /// buffer that plays.
  void Play(std::span<const StreamEvent> buffer, uint32_t passes);
  /// Whether a buffer plays.
  bool playing() const { return playing_; }
  /// Stops playing; whether a buffer was playing.
  bool Stop();
  /// Frames until the next event falls due: 0 when one is due now, -1 when
  /// nothing is playing.
  int64_t FramesUntilNext() const;
  /// Moves the clock on by frames.
  void Advance(int64_t frames) { now_ += frames; }
  /// Plays every event due by now, and starts the next pass when one ends;
  /// its first events play from the next call.
  void PlayDue(const Targets& targets);
  /// Frames played since the player was made.
  int64_t now() const { return now_; }

 private:
  int64_t FrameOfTick(uint64_t tick) const;
  void StartPass(int64_t frame);

  int frames_per_second_;
  std::vector<StreamEvent> buffer_;
  bool playing_ = false;
  uint32_t passes_left_ = 0;  // 0: until Stop
  std::size_t next_ = 0;
  uint64_t next_tick_ = 0;  // ticks from the start of the pass to event next_
  int64_t start_frame_ = 0;
  int64_t now_ = 0;
};

}  // namespace varnock
