/*
 * Checks the stored sound clips by name, wave format and length. The expected names are built here
 * from their numbering and compared with the store's own list, then used to look up the clips.
 * What FindClip returns goes through ReadWaveInfo, so a fault in that reader shows up here too.
 */
#include "sound/clip_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "sound/wave_file.h"

namespace varnock {
namespace {

// Pads to two digits, so 7 gives "EN_M_07WAV" and 93 gives "EN_M_93WAV".
std::string Numbered(const char* prefix, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%.2dWAV", prefix, n);
  return name;
}

// Two voices with 94 clips each, 60 numbers and 5 words: 188 + 60 + 5 = 253.
std::set<std::string> ExpectedNames() {
  std::set<std::string> names;
  for (int n = 0; n <= 93; ++n) {
    names.insert(Numbered("EN_M_", n));
    names.insert(Numbered("EN_F_", n));
  }
  for (int n = 0; n <= 59; ++n) names.insert(Numbered("EN_BS_", n));
  for (const char* word : {"TMIS", "HRS", "MINS", "AM", "PM"}) {
    names.insert(std::string("EN_BS_") + word + "WAV");
  }
  return names;
}

TEST(ClipStoreTest, HoldsExactlyThe253Names) {
  const std::vector<std::string_view> names = ClipNames();
  const std::set<std::string> unique(names.begin(), names.end());
  // Counted on the list itself, because the set would hide a name that occurs twice.
  EXPECT_EQ(names.size(), 253u);
  EXPECT_EQ(unique, ExpectedNames());
}

TEST(ClipStoreTest, EveryClipIsACompleteMonoPcmWave) {
  for (const std::string& name : ExpectedNames()) {
    SCOPED_TRACE(name);
    const std::optional<std::span<const uint8_t>> clip = FindClip(name);
    ASSERT_TRUE(clip.has_value());
    const std::optional<WaveInfo> info = ReadWaveInfo(*clip);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->complete);
    // Tag 1 is plain PCM; one channel of 16 bits makes blocks of 2 bytes.
    EXPECT_EQ(info->format_tag, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bits_per_sample, 16);
    EXPECT_EQ(info->block_align, 2);
    EXPECT_GT(info->Seconds(), 0.2);
    EXPECT_LT(info->Seconds(), 13.0);
  }
}

TEST(ClipStoreTest, Clips78To87AreWideWithAFactChunk) {
  for (const char* voice : {"EN_M_", "EN_F_"}) {
    // The numbers sit on both sides of each edge of the range 78 to 87, and at both ends of the
    // voice.
    for (int n : {0, 77, 78, 87, 88, 93}) {
      const std::string name = Numbered(voice, n);
      const std::optional<WaveInfo> info = ReadWaveInfo(*FindClip(name));
      ASSERT_TRUE(info.has_value()) << name;
      const bool wide = n >= 78 && n <= 87;
      EXPECT_EQ(info->sample_rate, wide ? 22050u : 16000u) << name;
      EXPECT_EQ(info->has_fact, wide) << name;
    }
  }
}

TEST(ClipStoreTest, Clips85And86AreTheLongOnes) {
  for (const char* voice : {"EN_M_", "EN_F_"}) {
    double longest_other = 0;
    for (int n = 0; n <= 93; ++n) {
      // Both long clips are left out, so that each is compared with the longest of the rest and
      // not with the other.
      if (n == 85 || n == 86) continue;
      longest_other =
          std::max(longest_other,
                   ReadWaveInfo(*FindClip(Numbered(voice, n)))->Seconds());
    }
    for (int n : {85, 86}) {
      const double seconds =
          ReadWaveInfo(*FindClip(Numbered(voice, n)))->Seconds();
      EXPECT_GT(seconds, 8.0) << voice << n;
      EXPECT_GT(seconds, longest_other) << voice << n;
    }
  }
}

TEST(ClipStoreTest, UnknownNamesAreNotFound) {
  // Near misses: a number past the end, the wrong case, one character too many and a single digit.
  // Lookup needs the exact name.
  for (const char* name : {"EN_M_94WAV", "EN_BS_60WAV", "en_m_00wav", "",
                           "EN_M_00WAVX", "EN_M_0WAV"}) {
    EXPECT_FALSE(FindClip(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace varnock
