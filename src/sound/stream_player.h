#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "sound/stream_event.h"

namespace varnock {

/// Plays one queued buffer of stream events against a clock counted in
/// frames: the common part of every MIDI output. Not thread-safe; the
/// output that owns it locks around it.
class StreamPlayer {
 public:
  /// Where played events go.
  struct Targets {
    /// Each short MIDI message as it falls due.
    std::function<void(uint32_t message)> play;
    /// An event with kStreamCallbackFlag has just been played.
    std::function<void()> position_callback;
    /// The last event has been played; the buffer is no longer queued.
    std::function<void()> done;
  };

  /// frames_per_second: the clock's rate; one tick is a hundredth of it.
  explicit StreamPlayer(int frames_per_second);

  /// Queues a copy of buffer, to start with Start.
  void Queue(std::span<const StreamEvent> buffer);
  /// Whether a buffer is queued (started or not).
  bool queued() const { return queued_; }
  /// Starts the queued buffer at the current frame.
  void Start();
  /// Stops playing and unqueues the buffer; whether one was queued.
  bool Drop();
  /// Frames until the next event falls due: 0 when one is due now, -1 when
  /// nothing is playing.
  int64_t FramesUntilNext() const;
  /// Moves the clock on by frames.
  void Advance(int64_t frames) { now_ += frames; }
  /// Plays every event due by now.
  void PlayDue(const Targets& targets);
  /// Frames played since the player was made.
  int64_t now() const { return now_; }

 private:
  int64_t FrameOfTick(uint64_t tick) const;

  int frames_per_second_;
  std::vector<StreamEvent> buffer_;
  bool queued_ = false;
  bool started_ = false;
  std::size_t next_ = 0;
  uint64_t next_tick_ = 0;  // ticks from the start to event next_
  int64_t start_frame_ = 0;
  int64_t now_ = 0;
};

}  // namespace varnock
