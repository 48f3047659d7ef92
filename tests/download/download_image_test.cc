/*
 * Checks the bytes that EncodeDownloadImage makes from program lines. Each table row pairs input
 * lines with the whole expected image, mostly built by Record and Image, and one parameterized
 * test compares the two. The expected links follow one rule: counting starts at 0x19C1 and a
 * record adds its token length plus 2, so "FD 50" with its quotes gives 0x19C1 + 7 + 2 = 0x19CA. A
 * separate test covers a link that outgrows 16 bits.
 */
#include "download/download_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock {
namespace {

using Bytes = std::vector<uint8_t>;

// One line record with its link and number bytes given literally.
Bytes Record(uint16_t link, uint16_t number, const std::string& token) {
  Bytes record;
  record.reserve(6 + token.size());
  // Link and number go low byte first, so link 0x19C6 is written as C6 19. The uint16_t operands
  // promote to int, which gives the braced list a single element type.
  for (int b :
       {0x00, link & 0xFF, link >> 8, number & 0xFF, number >> 8, 0x93}) {
    record.push_back(static_cast<uint8_t>(b));
  }
  for (char c : token) record.push_back(static_cast<uint8_t>(c));
  return record;
}

Bytes Image(std::initializer_list<Bytes> records) {
  Bytes image;
  for (const Bytes& record : records) {
    image.insert(image.end(), record.begin(), record.end());
  }
  // The three zero bytes are there even without records, so input with no accepted line must give
  // exactly 00 00 00.
  image.insert(image.end(), {0x00, 0x00, 0x00});
  return image;
}

struct ImageCase {
  const char* name;
  std::vector<std::string> lines;
  Bytes expected;
};

class EncodeDownloadImageTest : public testing::TestWithParam<ImageCase> {};

TEST_P(EncodeDownloadImageTest, EncodesAcceptedLinesOnly) {
  EXPECT_EQ(EncodeDownloadImage(GetParam().lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EncodeDownloadImageTest,
    testing::Values(
        ImageCase{"HeaderWordAloneThenOneLine",
                  {"VIDIZAV", "10 REM \"FD 50\""},
                  {0x00, 0xCA, 0x19, 0x0A, 0x00, 0x93, 0x22, 0x46, 0x44, 0x20,
                   0x35, 0x30, 0x22, 0x00, 0x00, 0x00}},
        ImageCase{"EightCharactersLeftOut", {"1 REM \"\""}, Image({})},
        ImageCase{"NineCharactersTaken",
                  {"1 REM \"A\""},
                  Image({Record(0x19C6, 1, "\"A\"")})},
        ImageCase{"LowerCaseRemLeftOut", {"1 rem \"FD 5\""}, Image({})},
        ImageCase{"RemarkTaken",
                  {"1 REMARK \"A\""},
                  Image({Record(0x19C6, 1, "\"A\"")})},
        ImageCase{
            "StatementBeginningWithRemLeftOut", {"1 REM \"REM X\""}, Image({})},
        ImageCase{"DoubledQuoteKeptAsWritten",
                  {"1 REM \"A\"\"B\""},
                  Image({Record(0x19C9, 1, "\"A\"\"B\"")})},
        ImageCase{"UnquotedStatementLeftOut", {"1 REM FD50"}, Image({})},
        ImageCase{"FourthFieldIgnored",
                  {"5 REM \"FD 50\" ; turn now"},
                  Image({Record(0x19CA, 5, "\"FD 50\"")})},
        ImageCase{"NumberAbove16BitsKeepsLowBits",
                  {"70000 REM \"A\""},
                  Image({Record(0x19C6, 0x1170, "\"A\"")})},
        ImageCase{"NegativeNumber",
                  {"-1 REM \"A\""},
                  Image({Record(0x19C6, 0xFFFF, "\"A\"")})},
        ImageCase{"LinkGrowsByTokenPlusTwo",
                  {"10 REM \"VIDIZAV\"", "junk", "20 REM \"FD 50\""},
                  Image({Record(0x19CC, 10, "\"VIDIZAV\""),
                         Record(0x19D5, 20, "\"FD 50\"")})},
        ImageCase{"NoAcceptedLine", {"hello", "", "10 REM"}, Image({})},
        ImageCase{"NoLines", {}, Image({})}),
    [](const testing::TestParamInfo<ImageCase>& param_info) {
      // GoogleTest builds the test name from this, so names must be unique and hold only letters,
      // digits and underscores.
      return std::string(param_info.param.name);
    });

TEST(EncodeDownloadImageWrapTest, LinkWrapsAt65536) {
  // 0x19C1 + 60000 + 2 quotes + 2 = 66597, which wraps to 0x0425.
  const std::string token = "\"" + std::string(60000, 'X') + "\"";
  const Bytes image = EncodeDownloadImage({"1 REM " + token});
  // A record has 6 bytes before its token and the image 3 after the last one: 60002 + 6 + 3 =
  // 60011.
  ASSERT_EQ(image.size(), token.size() + 6 + 3);
  EXPECT_EQ(image[1], 0x25);
  EXPECT_EQ(image[2], 0x04);
}

}  // namespace
}  // namespace varnock
