/*
 * Checks the frame encoding and the small helpers of the download protocol against literal values,
 * with no port or robot involved. A frame is a length byte, the data, the 16-bit sum of the data
 * with its low byte first, and the XOR of the data.
 */
#include "download/frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "download/download_protocol.h"

namespace varnock {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(EncodeFrameTest, StartCommandGoesOutWithBothChecksums) {
  // The seven data bytes add up to 0x027C, sent as 7C 02, and XOR to 0x06. The length byte counts
  // in neither checksum.
  EXPECT_EQ(EncodeFrame(kStartCommand),
            (Bytes{0x07, 0x00, 0x54, 0x43, 0xE8, 0x03, 0x00, 0xFA, 0x7C, 0x02,
                   0x06}));
}

TEST(EncodeFrameTest, SumWrapsAndLengthZeroStandsFor256) {
  const Bytes data(256, 0xFF);
  const Bytes frame = EncodeFrame(data);
  ASSERT_EQ(frame.size(), 260u);
  EXPECT_EQ(frame[0], 0x00);
  EXPECT_EQ(FrameDataCount(frame[0]), 256u);
  // 256 * 0xFF = 0xFF00; an even count of 0xFF bytes XORs to 0.
  EXPECT_EQ(frame[257], 0x00);
  EXPECT_EQ(frame[258], 0xFF);
  EXPECT_EQ(frame[259], 0x00);

  const Bytes many(300, 0xFF);  // 300 * 0xFF = 76500, wraps to 0x2AD4
  EXPECT_EQ(ComputeFrameChecksums(many).sum, 0x2AD4);
}

TEST(SizeBlockTest, SizeLowHighThenCountingBytes) {
  const Bytes block = SizeBlock(100);
  ASSERT_EQ(block.size(), 72u);
  EXPECT_EQ(block[0], 0x64);
  EXPECT_EQ(block[1], 0x00);
  for (std::size_t i = 2; i < block.size(); ++i) EXPECT_EQ(block[i], i);
  EXPECT_EQ(SizeBlock(0x1234)[0], 0x34);
  EXPECT_EQ(SizeBlock(0x1234)[1], 0x12);
}

TEST(ImageBlockCountTest, LastBlockHoldsTheRest) {
  EXPECT_EQ(ImageBlockCount(0), 0u);
  EXPECT_EQ(ImageBlockCount(1), 1u);
  EXPECT_EQ(ImageBlockCount(64), 1u);
  EXPECT_EQ(ImageBlockCount(65), 2u);
  EXPECT_EQ(ImageBlockCount(100), 2u);
}

TEST(CompletionTextTest, SizeInDecimalThenOutcome) {
  // The reason for a failure stays out of this text.
  EXPECT_EQ(CompletionText({16, false, ""}), "16 bytes data send success");
  EXPECT_EQ(CompletionText({1234, true, "GetChar Timeout"}),
            "1234 bytes data send fail");
}

}  // namespace
}  // namespace varnock
