#include "sound/live_sound_port.h"

#include <gtest/gtest.h>

#include <atomic>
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
    std::this_thread::yield();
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

// A card's output that plays only as far as the test pulls it.
LiveSoundPort::Options Pulled() {
  LiveSoundPort::Options options;
  options.audio.pulled = true;
  return options;
}

// Lets the card play for a while.
void Play(LiveSoundPort& port, milliseconds time) {
  port.audio()->Pull(
      static_cast<int>(time.count() * port.audio()->sample_rate() / 1000));
}

TEST(LiveSoundPortTest, MelodyLastsItsLengthOnACard) {
  LiveSoundPort port(Pulled());
  ASSERT_TRUE(port.has_audio());
  port.midi_generator().SetSustain(true);
  port.PlayDigits("11", 1, 0);
  EXPECT_TRUE(port.IsSounding());
  // 12 ticks are 120 ms of sound.
  Play(port, milliseconds(110));
  EXPECT_TRUE(port.IsMelodyPlaying());
  Play(port, milliseconds(20));
  EXPECT_FALSE(port.IsMelodyPlaying());
}

TEST(LiveSoundPortTest, VoiceClipSoundsUntilItsEnd) {
  LiveSoundPort port(Pulled());
  ASSERT_TRUE(port.has_audio());
  const auto length = milliseconds(static_cast<int64_t>(
      ReadWaveInfo(*FindClip("EN_M_86WAV"))->Seconds() * 1000));
  port.PlayVoiceClip(86);
  Play(port, length - milliseconds(20));
  EXPECT_TRUE(port.IsSounding());
  Play(port, milliseconds(40));
  EXPECT_FALSE(port.IsSounding());
}

TEST(LiveSoundPortTest, LoopsRepeatOnACardUntilStop) {
  LiveSoundPort port(Pulled());
  ASSERT_TRUE(port.has_audio());
  port.midi_generator().SetLoops(0);
  port.PlayDigits("11", 1, 0);
  Play(port, milliseconds(400));
  EXPECT_TRUE(port.IsMelodyPlaying());
  port.midi_generator().Stop();
  EXPECT_FALSE(port.IsMelodyPlaying());
}

TEST(LiveSoundPortTest, ClockRunsOnceAndClosingCutsItShort) {
  const Clock::time_point start = Clock::now();
  {
    LiveSoundPort port(Pulled());
    ASSERT_TRUE(port.has_audio());
    port.StartClock();
    EXPECT_TRUE(port.IsClockRunning());
    port.StartClock();
    Play(port, milliseconds(200));
    EXPECT_TRUE(port.IsClockRunning());
  }
  // The announcement lasts seconds of sound that nobody plays; closing the
  // port does not wait for it.
  EXPECT_LT(Elapsed(start), kAtOnce);
}

TEST(AudioEngineTest, ClipsReplaceEachOtherAndCanBeWaitedFor) {
  AudioEngine::Options options;
  options.pulled = true;
  const std::unique_ptr<AudioEngine> engine = AudioEngine::Open(options);
  ASSERT_TRUE(engine);
  const auto pull = [&](milliseconds time) {
    engine->Pull(static_cast<int>(time.count() * engine->sample_rate() / 1000));
  };
  engine->PlayClip(*FindClip("EN_M_86WAV"));
  EXPECT_TRUE(engine->IsClipPlaying());
  // A wave that cannot be read stops the clip and plays nothing.
  engine->PlayClip(std::vector<uint8_t>{'R', 'I', 'F', 'F'});
  EXPECT_FALSE(engine->IsClipPlaying());

  // A waited clip returns when it has played to its end.
  const std::span<const uint8_t> short_clip = *FindClip("EN_BS_AMWAV");
  const auto length = milliseconds(
      static_cast<int64_t>(ReadWaveInfo(short_clip)->Seconds() * 1000));
  std::atomic<bool> returned = false;
  std::thread waiter([&] {
    engine->PlayClipAndWait(short_clip);
    returned = true;
  });
  ASSERT_TRUE(Eventually([&] { return engine->IsClipPlaying(); }, kPatience));
  pull(length - milliseconds(20));
  EXPECT_FALSE(returned);
  pull(milliseconds(40));
  waiter.join();
  EXPECT_FALSE(engine->IsClipPlaying());

  // A waiting clip returns as soon as another clip cuts it off.
  const Clock::time_point start = Clock::now();
  waiter =
      std::thread([&] { engine->PlayClipAndWait(*FindClip("EN_M_86WAV")); });
  ASSERT_TRUE(Eventually([&] { return engine->IsClipPlaying(); }, kPatience));
  engine->PlayClip(short_clip);
  waiter.join();
  EXPECT_LT(Elapsed(start), kAtOnce);
}

}  // namespace
}  // namespace varnock
