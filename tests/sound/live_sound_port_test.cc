#include "sound/live_sound_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "sound/clip_store.h"
#include "sound/wave_file.h"

namespace varnock {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Generous bounds: the machine may be busy, but nothing may hang.
constexpr milliseconds kAtOnce{1000};
constexpr milliseconds kPatience{5000};

milliseconds Elapsed(Clock::time_point since) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - since);
}

// Polls until done() or the time is up; whether done() came true.
bool Eventually(const std::function<bool()>& done, milliseconds limit) {
  const Clock::time_point start = Clock::now();
  while (!done()) {
    if (Elapsed(start) > limit) return false;
    std::this_thread::sleep_for(milliseconds(2));
  }
  return true;
}

LiveSoundPort::Options OnDriver(const std::string& driver) {
  LiveSoundPort::Options options;
  options.audio.driver = driver;
  return options;
}

// Every statement returns at once and nothing stays busy, whatever the
// machine has; without a card the melody never plays at all.
void ExpectSilentAndQuick(LiveSoundPort& port) {
  const Clock::time_point start = Clock::now();
  port.PlayVoiceClip(7);
  port.PlayVoiceClip(300);
  port.PlayDigits("1414", 2, 0);
  port.StartClock();
  EXPECT_LT(Elapsed(start), kAtOnce);
  if (port.has_audio()) return;
  EXPECT_FALSE(port.IsMelodyPlaying());
  EXPECT_TRUE(Eventually([&] { return !port.IsClockRunning(); }, kAtOnce));
  EXPECT_FALSE(port.IsSounding());
}

TEST(LiveSoundPortTest, WithoutASoundCardEverythingIsSilentAndQuick) {
  LiveSoundPort port(OnDriver("varnock-no-such-driver"));
  EXPECT_FALSE(port.has_audio());
  EXPECT_FALSE(port.midi_generator().MidiAvailable());
  ExpectSilentAndQuick(port);
}

TEST(LiveSoundPortTest, OnThisMachinesCardNothingBlocks) {
  const Clock::time_point start = Clock::now();
  {
    LiveSoundPort port;
    ExpectSilentAndQuick(port);
  }
  EXPECT_LT(Elapsed(start), kPatience);
}

// SDL's dummy driver plays into nothing at the pace of a real card, on a
// real audio thread.
TEST(LiveSoundPortTest, MelodyPlaysInRealTimeOnACard) {
  LiveSoundPort port(OnDriver("dummy"));
  ASSERT_TRUE(port.has_audio());
  port.midi_generator().SetSustain(true);
  const Clock::time_point start = Clock::now();
  port.PlayDigits("11", 1, 0);
  EXPECT_TRUE(port.IsMelodyPlaying());
  EXPECT_TRUE(port.IsSounding());
  EXPECT_TRUE(Eventually([&] { return !port.IsMelodyPlaying(); }, kPatience));
  // 12 ticks are 120 ms of sound; the card cannot play them much faster.
  EXPECT_GT(Elapsed(start), milliseconds(60));
}

TEST(LiveSoundPortTest, VoiceClipSoundsUntilItsEnd) {
  LiveSoundPort port(OnDriver("dummy"));
  ASSERT_TRUE(port.has_audio());
  port.PlayVoiceClip(150);
  EXPECT_TRUE(port.IsSounding());
  EXPECT_TRUE(Eventually([&] { return !port.IsSounding(); }, kPatience));
}

TEST(LiveSoundPortTest, LoopsRepeatOnACardUntilStop) {
  LiveSoundPort port(OnDriver("dummy"));
  ASSERT_TRUE(port.has_audio());
  port.midi_generator().SetLoops(0);
  port.PlayDigits("11", 1, 0);
  std::this_thread::sleep_for(milliseconds(400));
  EXPECT_TRUE(port.IsMelodyPlaying());
  port.midi_generator().Stop();
  EXPECT_FALSE(port.IsMelodyPlaying());
}

TEST(LiveSoundPortTest, ClockRunsOnceAndClosingCutsItShort) {
  const Clock::time_point start = Clock::now();
  {
    LiveSoundPort port(OnDriver("dummy"));
    ASSERT_TRUE(port.has_audio());
    port.StartClock();
    EXPECT_TRUE(port.IsClockRunning());
    port.StartClock();
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_TRUE(port.IsClockRunning());
  }
  // The announcement lasts seconds; closing the port does not wait for it.
  EXPECT_LT(Elapsed(start), milliseconds(2500));
}

TEST(AudioEngineTest, ClipsReplaceEachOtherAndCanBeWaitedFor) {
  AudioEngine::Options options;
  options.driver = "dummy";
  const std::unique_ptr<AudioEngine> engine = AudioEngine::Open(options);
  ASSERT_TRUE(engine);
  engine->PlayClip(*FindClip("EN_M_86WAV"));
  EXPECT_TRUE(engine->IsClipPlaying());
  // A wave that cannot be read stops the clip and plays nothing.
  engine->PlayClip(std::vector<uint8_t>{'R', 'I', 'F', 'F'});
  EXPECT_FALSE(engine->IsClipPlaying());

  const std::span<const uint8_t> short_clip = *FindClip("EN_BS_AMWAV");
  const auto length = milliseconds(
      static_cast<int64_t>(ReadWaveInfo(short_clip)->Seconds() * 1000));
  Clock::time_point start = Clock::now();
  engine->PlayClipAndWait(short_clip);
  EXPECT_GE(Elapsed(start), length - milliseconds(50));
  EXPECT_FALSE(engine->IsClipPlaying());

  // A waiting clip returns as soon as another clip cuts it off.
  start = Clock::now();
  std::thread waiter([&] { engine->PlayClipAndWait(*FindClip("EN_M_86WAV")); });
  ASSERT_TRUE(Eventually([&] { return engine->IsClipPlaying(); }, kPatience));
  engine->PlayClip(short_clip);
  waiter.join();
  EXPECT_LT(Elapsed(start), milliseconds(3000));
}

}  // namespace
}  // namespace varnock
