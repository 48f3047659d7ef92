/*
 * Checks the two directions of wall name escaping: EncodeWallName makes ASCII text, and
 * DecodeWallName turns references back into single bytes and leaves what it cannot decode as it
 * stood.
 */
#include "walls/wall_name.h"

#include <gtest/gtest.h>

#include <string>

namespace varnock {
namespace {

TEST(EncodeWallNameTest, EscapesSpecialsAndHighBytes) {
  EXPECT_EQ(EncodeWallName("Wall_1"), "Wall_1");
  EXPECT_EQ(EncodeWallName("&<>\"'"), "&amp;&lt;&gt;&quot;&apos;");
  EXPECT_EQ(EncodeWallName("A\xC7\xBD"), "A&#xC7;&#xBD;");
  EXPECT_EQ(EncodeWallName("\x80\xFF"), "&#x80;&#xFF;");
  // std::string gets the length 3, or the name would end at the zero byte.
  EXPECT_EQ(EncodeWallName(std::string("a\0b", 3)), "a&#x00;b");
  EXPECT_EQ(EncodeWallName(""), "");
}

struct DecodeCase {
  const char* stored;
  const char* name;
};

TEST(DecodeWallNameTest, ReplacesEntitiesAndReferences) {
  // 455 is 0x1C7, whose low 8 bits are 0xC7. The low 8 bits of 256 are 0, and a reference that
  // would give byte 0 stays as text.
  const DecodeCase cases[] = {
      {"A&amp;B", "A&B"},
      {"&AMP;&Lt;&gT;&APOS;&quot;", "&<>'\""},
      {"&#199;", "\xC7"},
      {"&#xc7;&#XBD;", "\xC7\xBD"},
      {"&#x1C7;", "\xC7"},  // above 255: the low 8 bits
      {"&#455;", "\xC7"},
      {"&#65;&#x42;", "AB"},
      {"&amp;lt;", "&lt;"},  // decoded once, not twice
      {"&#0;", "&#0;"},
      {"&#x0;", "&#x0;"},
      {"&#256;", "&#256;"},  // would give byte 0
      {"&#xZZ;", "&#xZZ;"},
      {"&#x;", "&#x;"},
      {"&#;", "&#;"},
      {"&#-5;", "&#-5;"},
      {"&#65", "&#65"},
      {"a & b", "a & b"},
      {"&", "&"},
      {"&lol9;", "&lol9;"},
      {"&#99999999999999999999999999999993;",
       "&#99999999999999999999999999999993;"},
      {"&#x0000000000000000000000000000041;", "A"},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(DecodeWallName(c.stored), c.name) << c.stored;
  }
}

TEST(DecodeWallNameTest, UndoesEncodeForEveryByte) {
  std::string all;
  // Byte 0 is left out because references to it are not decoded, so it would not round-trip.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(DecodeWallName(EncodeWallName(all)), all);
}

}  // namespace
}  // namespace varnock
