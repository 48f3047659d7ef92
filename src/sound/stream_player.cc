#include "sound/stream_player.h"

namespace varnock {

StreamPlayer::StreamPlayer(int frames_per_second)
    : frames_per_second_(frames_per_second) {}

void StreamPlayer::Play(std::span<const StreamEvent> buffer, uint32_t passes) {
  buffer_.assign(buffer.begin(), buffer.end());
  playing_ = true;
  passes_left_ = passes;
  StartPass(now_);
}

bool StreamPlayer::Stop() {
  const bool was_playing = playing_;
  playing_ = false;
  buffer_.clear();
  return was_playing;
}

void StreamPlayer::StartPass(int64_t frame) {
  start_frame_ = frame;
  next_ = 0;
  next_tick_ = buffer_.empty() ? 0 : buffer_.front().delta;
}

int64_t StreamPlayer::FrameOfTick(uint64_t tick) const {
  // A tick is 10 ms.
  return start_frame_ +
         static_cast<int64_t>(tick * static_cast<uint64_t>(frames_per_second_) /
                              100);
}

int64_t StreamPlayer::FramesUntilNext() const {
  if (!playing_) return -1;
  if (next_ >= buffer_.size()) return 0;
  const int64_t due = FrameOfTick(next_tick_);
  return due > now_ ? due - now_ : 0;
}

void StreamPlayer::PlayDue(const Targets& targets) {
  if (!playing_) return;
  while (next_ < buffer_.size() && FrameOfTick(next_tick_) <= now_) {
    if (targets.play) targets.play(buffer_[next_].message());
    ++next_;
    if (next_ < buffer_.size()) next_tick_ += buffer_[next_].delta;
  }
  if (next_ < buffer_.size()) return;
  if (passes_left_ == 1) {
    Stop();
    if (targets.done) targets.done();
    return;
  }
  if (passes_left_ > 1) --passes_left_;
  // The next pass starts where this one ended but plays from the next call,
  // so that repeating a pass of no length cannot hold the caller.
  StartPass(FrameOfTick(next_tick_));
}

}  // namespace varnock
