#include "sound/stream_player.h"

namespace varnock {

StreamPlayer::StreamPlayer(int frames_per_second)
    : frames_per_second_(frames_per_second) {}

void StreamPlayer::Queue(std::span<const StreamEvent> buffer) {
  buffer_.assign(buffer.begin(), buffer.end());
  queued_ = true;
  started_ = false;
  next_ = 0;
  next_tick_ = buffer_.empty() ? 0 : buffer_.front().delta;
}

void StreamPlayer::Start() {
  if (!queued_ || started_) return;
  started_ = true;
  start_frame_ = now_;
}

bool StreamPlayer::Drop() {
  const bool was_queued = queued_;
  queued_ = false;
  started_ = false;
  buffer_.clear();
  return was_queued;
}

int64_t StreamPlayer::FrameOfTick(uint64_t tick) const {
  // A tick is 10 ms.
  return start_frame_ +
         static_cast<int64_t>(tick * static_cast<uint64_t>(frames_per_second_) /
                              100);
}

int64_t StreamPlayer::FramesUntilNext() const {
  if (!started_) return -1;
  if (next_ >= buffer_.size()) return 0;
  const int64_t due = FrameOfTick(next_tick_);
  return due > now_ ? due - now_ : 0;
}

void StreamPlayer::PlayDue(const Targets& targets) {
  if (!started_) return;
  while (next_ < buffer_.size() && FrameOfTick(next_tick_) <= now_) {
    const StreamEvent& event = buffer_[next_];
    if (targets.play) targets.play(event.message());
    if (event.has_callback() && targets.position_callback) {
      targets.position_callback();
    }
    ++next_;
    if (next_ < buffer_.size()) next_tick_ += buffer_[next_].delta;
  }
  if (next_ >= buffer_.size()) {
    Drop();
    if (targets.done) targets.done();
  }
}

}  // namespace varnock
