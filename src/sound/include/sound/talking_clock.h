#pragma once

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace varnock {

/// The six clock clips that say hour:minute (hour 0..23, minute 0..59) in
/// the 12-hour form: EN_BS_TMISWAV, the hour (12 for 0, 01 to 12, then
/// hour - 12), EN_BS_HRSWAV, the minute, EN_BS_MINSWAV, EN_BS_AMWAV before
/// noon and EN_BS_PMWAV after.
std::array<std::string, 6> ClockAnnouncement(int hour, int minute);

/// The talking clock: says the local time in a worker thread, one
/// announcement at a time. Methods are for the owner's thread.
class TalkingClock {
 public:
  /// Plays the clip store's clip of that name and returns when it has ended.
  using SpeakClip = std::function<void(const std::string& name)>;
  /// The local date and time now.
  using LocalTime = std::function<std::tm()>;

  /// speak and local_time are called on the worker thread.
  TalkingClock(SpeakClip speak, LocalTime local_time);
  /// Cancels and waits for an announcement that runs.
  ~TalkingClock();

  TalkingClock(const TalkingClock&) = delete;
  TalkingClock& operator=(const TalkingClock&) = delete;

  /// Starts an announcement in a new thread; false, starting nothing, while
  /// one runs.
  bool Start();
  /// Whether an announcement runs.
  bool IsRunning() const;
  /// Makes an announcement that runs skip its remaining clips.
  void Cancel() { cancelled_ = true; }

 private:
  /// The announcement: the opening clip, then the time read at its end.
  void Announce();
  /// Plays the clock clip of that name unless cancelled.
  void SpeakClockClip(const std::string& name);

  SpeakClip speak_;
  LocalTime local_time_;
  mutable std::mutex mutex_;
  bool running_ = false;
  std::atomic<bool> cancelled_ = false;
  std::thread thread_;
};

}  // namespace varnock
