/*
 * Checks the reading and writing of WAV images and their conversion to 16-bit sound. MakeWaveImage
 * builds good images in memory, and the tests then patch or cut single bytes of them to see what
 * ReadWaveInfo and DecodeWave accept. Byte offsets in the patches rely on the plain 44-byte
 * header: RIFF and WAVE, a format chunk, then the data chunk. Clips from the store serve as real
 * input at the end.
 */
#include "sound/wave_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sound/clip_store.h"
#include "sound/pcm_convert.h"

namespace varnock {
namespace {

// Sample i is i * 37 - 1000 cut to 16 bits, so neighbours differ and the first is -1000. From i =
// 913 on the value passes 32767 and wraps to negative, which does no harm here.
std::vector<int16_t> Ramp(std::size_t count) {
  std::vector<int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<int16_t>(i * 37 - 1000);
  }
  return samples;
}

TEST(WaveFileTest, ImagesReadBackWithTheirLayout) {
  const std::vector<int16_t> samples = Ramp(1600);
  for (const bool fact : {false, true}) {
    const std::vector<uint8_t> image = MakeWaveImage(samples, 2, 22050, fact);
    const std::optional<WaveInfo> info = ReadWaveInfo(image);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->complete);
    EXPECT_EQ(info->has_fact, fact);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sample_rate, 22050u);
    EXPECT_EQ(info->Frames(), 800u);
    // The optional fact chunk takes 12 bytes (id, size and one 4-byte value) and so moves the data
    // from 44 to 56.
    EXPECT_EQ(info->data_offset, fact ? 56u : 44u);
    EXPECT_EQ(image.size(), info->data_offset + 3200);
    // Samples are little-endian: -1000 is 0xFC18, so the first data byte must be 0x18.
    EXPECT_EQ(image[info->data_offset], static_cast<uint8_t>(-1000 & 0xFF));
  }
}

TEST(WaveFileTest, BadImagesAreRefused) {
  const std::vector<uint8_t> good = MakeWaveImage(Ramp(100), 1, 16000);
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {'R', 'I', 'F', 'F'},
      std::vector<uint8_t>(good.begin(), good.begin() + 30)};
  std::vector<uint8_t> not_wave = good;
  // Byte 8 is the W of the WAVE mark.
  not_wave[8] = 'X';
  bad.push_back(not_wave);
  std::vector<uint8_t> no_channels = good;
  // Byte 22 is the low byte of the channel count; with the high byte already 0, the count becomes
  // 0.
  no_channels[22] = 0;
  bad.push_back(no_channels);
  std::vector<uint8_t> data_first = good;
  data_first[12] = 'd';  // "dmt ": an unknown chunk, so "data" has no format
  bad.push_back(data_first);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(ReadWaveInfo(bad[i]).has_value()) << i;
  }
}

TEST(WaveFileTest, TruncatedDataIsCutAndMarkedIncomplete) {
  std::vector<uint8_t> image = MakeWaveImage(Ramp(100), 1, 16000);
  const std::size_t kHeaderBytes = 44;
  ASSERT_EQ(image.size(), kHeaderBytes + 200);
  // 149 bytes hold 74 whole 16-bit mono frames; the odd last byte must not count as a frame.
  image.resize(kHeaderBytes + 149);
  const std::optional<WaveInfo> info = ReadWaveInfo(image);
  ASSERT_TRUE(info.has_value());
  EXPECT_FALSE(info->complete);
  EXPECT_EQ(info->Frames(), 74u);
}

TEST(PcmConvertTest, ResamplesToTheRequestedLayout) {
  const std::vector<int16_t> second(16000, 1000);
  const std::vector<int16_t> out = ConvertPcm16(second, 1, 16000, 2, 44100);
  EXPECT_EQ(out.size(), 2u * 44100);
  EXPECT_NEAR(out[out.size() / 2], 1000, 20);
}

// A wave image of 8-bit mono sound with its header values.
std::vector<uint8_t> EightBitImage(std::size_t bytes, uint32_t rate,
                                   uint16_t format_tag = 1) {
  // Starts from an image without samples and patches its header, low byte first as WAV demands.
  std::vector<uint8_t> image = MakeWaveImage({}, 1, 16000);
  image[20] = static_cast<uint8_t>(format_tag);
  image[21] = static_cast<uint8_t>(format_tag >> 8);
  for (int i = 0; i < 4; ++i) {
    image[24 + i] = static_cast<uint8_t>(rate >> (8 * i));   // rate
    image[28 + i] = static_cast<uint8_t>(rate >> (8 * i));   // bytes a second
    image[40 + i] = static_cast<uint8_t>(bytes >> (8 * i));  // data size
    // The RIFF size leaves out the first 8 bytes: 44 + bytes - 8.
    image[4 + i] = static_cast<uint8_t>((36 + bytes) >> (8 * i));
  }
  image[32] = 1;  // block align
  image[34] = 8;  // bits
  // 8-bit WAV samples are unsigned, so 0x80 is silence.
  image.resize(44 + bytes, 0x80);
  return image;
}

TEST(PcmConvertTest, DamagedOrUnreasonableImagesAreRefusedOrCut) {
  EXPECT_EQ(DecodeWave(EightBitImage(8000, 8000), 1, 8000)->size(), 8000u);
  // A header claiming far more data than the file holds: what is there plays.
  std::vector<uint8_t> cut = EightBitImage(8000, 8000);
  // Sets the top byte of the data size, which then claims about 2 GB.
  cut[43] = 0x7F;
  EXPECT_EQ(DecodeWave(cut, 1, 8000)->size(), 8000u);
  // Compressed formats, absurd rates and clips over ten minutes do not.
  EXPECT_FALSE(DecodeWave(EightBitImage(800, 8000, 2), 1, 8000));
  EXPECT_FALSE(DecodeWave(EightBitImage(800, 999), 1, 8000));
  EXPECT_FALSE(DecodeWave(EightBitImage(800, 400000), 1, 8000));
  // At 1000 bytes a second 601000 bytes last 601 seconds, just over the limit of 600; the 599
  // seconds below pass.
  EXPECT_FALSE(DecodeWave(EightBitImage(601 * 1000, 1000), 1, 8000));
  EXPECT_TRUE(DecodeWave(EightBitImage(599 * 1000, 1000), 1, 1000));
}

TEST(PcmConvertTest, DecodesStoredClipsOfBothRates) {
  for (const char* name : {"EN_M_05WAV", "EN_F_80WAV"}) {
    const std::span<const uint8_t> clip = *FindClip(name);
    const double seconds = ReadWaveInfo(clip)->Seconds();
    const std::optional<std::vector<int16_t>> pcm = DecodeWave(clip, 2, 44100);
    ASSERT_TRUE(pcm.has_value()) << name;
    // The vector counts the samples of both channels, so its size is divided by 2 * 44100 to give
    // seconds.
    EXPECT_NEAR(static_cast<double>(pcm->size()) / (2 * 44100), seconds, 0.02)
        << name;
  }
  EXPECT_FALSE(DecodeWave(std::vector<uint8_t>{1, 2, 3}, 2, 44100));
  EXPECT_FALSE(DecodeWave({}, 2, 44100));
}

}  // namespace
}  // namespace varnock
