/*
 * Checks the clips a talking clock speaks for a given time, and how an announcement runs while its
 * caller goes on. The clip list is tested as a plain function; the running clock gets a fake
 * speaker whose clips block until the test opens it. That lets a test hold an announcement at its
 * first clip, act on it, and then let it finish.
 */
#include "sound/talking_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace varnock {
namespace {

using testing::ElementsAre;

// A 24-hour time and the three clips that depend on it; the other three are the same for each
// time.
struct AnnouncementCase {
  int hour;
  int minute;
  const char* hour_clip;
  const char* minute_clip;
  const char* half_clip;
};

class ClockAnnouncementTest : public testing::TestWithParam<AnnouncementCase> {
};

TEST_P(ClockAnnouncementTest, SaysTheTimeInTwelveHourForm) {
  const AnnouncementCase& c = GetParam();
  EXPECT_THAT(ClockAnnouncement(c.hour, c.minute),
              ElementsAre("EN_BS_TMISWAV", c.hour_clip, "EN_BS_HRSWAV",
                          c.minute_clip, "EN_BS_MINSWAV", c.half_clip));
}

// The edges matter most: hour 0 is 12 AM, hour 12 is 12 PM, and 13 is the first to wrap round to
// 01. Minutes keep their leading zero.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockAnnouncementTest,
    testing::Values(
        AnnouncementCase{0, 0, "EN_BS_12WAV", "EN_BS_00WAV", "EN_BS_AMWAV"},
        AnnouncementCase{0, 5, "EN_BS_12WAV", "EN_BS_05WAV", "EN_BS_AMWAV"},
        AnnouncementCase{9, 30, "EN_BS_09WAV", "EN_BS_30WAV", "EN_BS_AMWAV"},
        AnnouncementCase{11, 59, "EN_BS_11WAV", "EN_BS_59WAV", "EN_BS_AMWAV"},
        AnnouncementCase{12, 0, "EN_BS_12WAV", "EN_BS_00WAV", "EN_BS_PMWAV"},
        AnnouncementCase{12, 30, "EN_BS_12WAV", "EN_BS_30WAV", "EN_BS_PMWAV"},
        AnnouncementCase{13, 7, "EN_BS_01WAV", "EN_BS_07WAV", "EN_BS_PMWAV"},
        AnnouncementCase{17, 45, "EN_BS_05WAV", "EN_BS_45WAV", "EN_BS_PMWAV"},
        AnnouncementCase{23, 59, "EN_BS_11WAV", "EN_BS_59WAV", "EN_BS_PMWAV"}));

// Clips that "play" until the test lets them go, and a clock the test sets.
class FakeSpeaker {
 public:
  // The clip is recorded before the wait, so WaitForClips can return while it still "plays". The
  // wait gives up the mutex, which lets the test set the time or open the speaker meanwhile.
  void Speak(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    spoken_.push_back(name);
    // Moves the minute on during the opening words, so a time read before them differs from one
    // read after them.
    if (name == "EN_BS_TMISWAV") time_.tm_min = minute_after_first_clip_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  std::tm Now() {
    std::lock_guard<std::mutex> lock(mutex_);
    return time_;
  }
  void SetTime(int hour, int minute, int minute_after_first_clip) {
    std::lock_guard<std::mutex> lock(mutex_);
    time_.tm_hour = hour;
    time_.tm_min = minute;
    minute_after_first_clip_ = minute_after_first_clip;
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Never closed again, so later clips return at once.
    open_ = true;
    changed_.notify_all();
  }
  void WaitForClips(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return spoken_.size() >= count; });
  }
  std::vector<std::string> spoken() {
    std::lock_guard<std::mutex> lock(mutex_);
    return spoken_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::tm time_{};
  int minute_after_first_clip_ = 0;
  std::vector<std::string> spoken_;
};

class TalkingClockTest : public testing::Test {
 protected:
  // Lets a clip that still waits go, so that the clock can end.
  void TearDown() override { speaker_.Open(); }

  void WaitUntilIdle() {
    // The deadline turns a clock that never ends into a failed test, not an endless loop.
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    while (clock_.IsRunning() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(clock_.IsRunning());
  }

  static constexpr std::chrono::seconds kPatience{10};

  // Must be declared before clock_: members are destroyed in reverse order, so the speaker
  // outlives the clock whose callbacks use it.
  FakeSpeaker speaker_;
  TalkingClock clock_{[this](const std::string& n) { speaker_.Speak(n); },
                      [this] { return speaker_.Now(); }};
};

TEST_F(TalkingClockTest, ReadsTheTimeAfterTheOpeningWords) {
  // The minute turns while the first clip is spoken.
  speaker_.SetTime(13, 6, 7);
  speaker_.Open();
  ASSERT_TRUE(clock_.Start());
  WaitUntilIdle();
  EXPECT_THAT(speaker_.spoken(),
              ElementsAre("EN_BS_TMISWAV", "EN_BS_01WAV", "EN_BS_HRSWAV",
                          "EN_BS_07WAV", "EN_BS_MINSWAV", "EN_BS_PMWAV"));
}

TEST_F(TalkingClockTest, OneAnnouncementAtATime) {
  speaker_.SetTime(17, 45, 45);
  ASSERT_TRUE(clock_.Start());
  // Ensures that the announcement has really begun and is held at its first clip when the second
  // start is tried.
  speaker_.WaitForClips(1);
  EXPECT_TRUE(clock_.IsRunning());
  EXPECT_FALSE(clock_.Start());
  speaker_.Open();
  WaitUntilIdle();
  EXPECT_EQ(speaker_.spoken().size(), 6u);
  // Once it has ended, the next one is taken.
  EXPECT_TRUE(clock_.Start());
  WaitUntilIdle();
  // Two announcements of six clips. The refused start in between added none.
  EXPECT_EQ(speaker_.spoken().size(), 12u);
}

TEST_F(TalkingClockTest, CancelSkipsTheRemainingClips) {
  ASSERT_TRUE(clock_.Start());
  speaker_.WaitForClips(1);
  // Comes before Open, while the first clip is still held. The other way round, further clips
  // could slip through before the cancel.
  clock_.Cancel();
  speaker_.Open();
  WaitUntilIdle();
  EXPECT_THAT(speaker_.spoken(), ElementsAre("EN_BS_TMISWAV"));
}

}  // namespace
}  // namespace varnock
