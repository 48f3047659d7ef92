#include "windows/run/background_sound_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace varnock {
namespace {

// Records what reaches it and on which thread it was made.
struct RecordingPort : SilentSoundPort {
  void PlayVoiceClip(int16_t number) override { clips.push_back(number); }
  void Tick() override { ++ticks; }
  std::vector<int16_t> clips;
  int ticks = 0;
  std::thread::id made_on = std::this_thread::get_id();
};

TEST(BackgroundSoundPortTest, OpensOnItsOwnThreadAndLosesNoSound) {
  std::promise<void> let_open;
  std::shared_future<void> may_open = let_open.get_future().share();
  RecordingPort* opened = nullptr;
  BackgroundSoundPort port([&] {
    may_open.wait();
    auto made = std::make_unique<RecordingPort>();
    opened = made.get();
    return std::unique_ptr<SoundPort>(std::move(made));
  });
  // Nothing opens before Start: the window shows first.
  port.Tick();
  EXPECT_FALSE(port.ready());
  port.Start();
  // Ticks before it is open pass it by; the window does not wait.
  port.Tick();
  EXPECT_FALSE(port.ready());
  let_open.set_value();
  // A sound waits for the opening and then plays.
  port.PlayVoiceClip(7);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->clips, std::vector<int16_t>{7});
  EXPECT_NE(opened->made_on, std::this_thread::get_id());
  EXPECT_TRUE(port.ready());
  port.Tick();
  EXPECT_EQ(opened->ticks, 1);
}

TEST(BackgroundSoundPortTest, ClosingBeforeItOpenedWaitsForTheOpening) {
  std::atomic<bool> finished = false;
  {
    BackgroundSoundPort port([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
      return std::unique_ptr<SoundPort>(std::make_unique<SilentSoundPort>());
    });
    port.Start();
  }
  EXPECT_TRUE(finished);
  // A sound before Start opens the port then and there.
  BackgroundSoundPort unstarted([] {
    return std::unique_ptr<SoundPort>(std::make_unique<RecordingPort>());
  });
  EXPECT_FALSE(unstarted.IsMelodyPlaying());
  EXPECT_TRUE(unstarted.ready());
}

}  // namespace
}  // namespace varnock
