/*
 * Speaks the time as six clips on a worker thread, so Start does not wait for the speech. Start
 * refuses while running_ is set, and the worker clears it under mutex_ once Announce returns.
 * cancelled_ is looked at before each clip, so a clip already handed to speak_ is not cut short
 * here.
 */
#include "sound/talking_clock.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "sound/voice_clip.h"

namespace varnock {
namespace {

std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2d", n);
  return text;
}

}  // namespace

// 0:05 is spoken with the clips for 12, 05 and AM, and 13:30 with those for 01, 30 and PM.
std::array<std::string, 6> ClockAnnouncement(int hour, int minute) {
  std::string hour_text;
  if (hour == 0) {
    hour_text = "12";
  } else if (hour <= 12) {
    hour_text = TwoDigits(hour);
  } else {
    hour_text = TwoDigits(hour - 12);
  }
  return {ClockClipName("TMIS"), ClockClipName(hour_text),
          ClockClipName("HRS"),  ClockClipName(TwoDigits(minute)),
          ClockClipName("MINS"), ClockClipName(hour < 12 ? "AM" : "PM")};
}

TalkingClock::TalkingClock(SpeakClip speak, LocalTime local_time)
    : speak_(std::move(speak)), local_time_(std::move(local_time)) {}

TalkingClock::~TalkingClock() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

bool TalkingClock::Start() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (running_) return false;
  // A finished worker has nothing left to do but return.
  if (thread_.joinable()) thread_.join();
  cancelled_ = false;
  try {
    thread_ = std::thread([this] {
      Announce();
      std::lock_guard<std::mutex> done(mutex_);
      running_ = false;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the clock stays silent, like a missing card.
    return false;
  }
  // Setting this after the thread has begun is sound because mutex_ is still held: even a worker
  // that finishes at once cannot clear running_ before this line.
  running_ = true;
  return true;
}

bool TalkingClock::IsRunning() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

void TalkingClock::Announce() {
  // Spoken before the time is read, which is why the loop below starts at 1.
  SpeakClockClip(ClockClipName("TMIS"));
  const std::tm now = local_time_();
  const std::array<std::string, 6> clips = ClockAnnouncement(
      std::clamp(now.tm_hour, 0, 23), std::clamp(now.tm_min, 0, 59));
  for (std::size_t i = 1; i < clips.size(); ++i) SpeakClockClip(clips[i]);
}

void TalkingClock::SpeakClockClip(const std::string& name) {
  if (!cancelled_ && speak_) speak_(name);
}

}  // namespace varnock
