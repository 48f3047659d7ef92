/*
 * Checks that entity definitions and deep nesting cannot make memory use grow out of proportion to
 * the input. The tests build such text, run it through ParseWallFile and, where it is accepted,
 * through FormatWallFile. Two of them also compare PeakMemoryKiB before and after.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <pugixml.hpp>
#include <string>

#include "walls/wall_error.h"
#include "walls/wall_file.h"
#include "walls/wall_xml.h"

namespace varnock {
namespace {

// Peak resident memory of this process so far, in KiB.
long PeakMemoryKiB() {
  // ru_maxrss is in KiB on Linux and is a high-water mark that does not fall, so a difference
  // shows only growth beyond the earlier peak.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::string Nested(std::size_t depth) {
  std::string text = "<ZAVAVerev><record>";
  for (std::size_t i = 0; i < depth; ++i) text += "<a>";
  for (std::size_t i = 0; i < depth; ++i) text += "</a>";
  return text + "</record></ZAVAVerev>";
}

TEST(WallXmlLimitsTest, EntitiesOfADocumentTypeAreNeverExpanded) {
  std::string text =
      "<?xml version=\"1.0\"?>\r\n<!DOCTYPE ZAVAVerev [\r\n"
      "<!ENTITY lol0 \"lollollollollollollollollollol\">\r\n";
  // Each level refers ten times to the one below, so expanding lol9 would give 10 to the power 9
  // copies of lol0.
  for (int level = 1; level <= 9; ++level) {
    text += "<!ENTITY lol" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i)
      text += "&lol" + std::to_string(level - 1) + ";";
    text += "\">\r\n";
  }
  text +=
      "<!ENTITY remote SYSTEM \"http://127.0.0.1:9/walls\">\r\n]>\r\n"
      "<ZAVAVerev><record><CtrlNode NAME=\"&lol9;\"><POSX>&lol9;</POSX>"
      "<POSY>&remote;</POSY><WIDTH>3</WIDTH></CtrlNode></record>"
      "</ZAVAVerev>";
  const long memory_before = PeakMemoryKiB();
  const WallFile file = ParseWallFile(text, "bomb.wls");
  ASSERT_EQ(file.walls.size(), 1U);
  EXPECT_EQ(ReadWallValues(file.walls[0]), (WallRecord{"&lol9;", 0, 0, 3, 0}));
  // Written back as it stood, still unexpanded.
  const std::string again = FormatWallFile(file.walls, file.prolog);
  // The 200 spare bytes leave room for the line breaks and indents the writer adds.
  EXPECT_LT(again.size(), text.size() + 200);
  EXPECT_NE(again.find("NAME=\"&lol9;\""), std::string::npos);
  EXPECT_LT(PeakMemoryKiB() - memory_before, 64 * 1024);
}

TEST(WallXmlLimitsTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  const long memory_before = PeakMemoryKiB();
  try {
    ParseWallFile(Nested(100000), "deep.wls");
    FAIL() << "accepted";
  } catch (const WallFileError& e) {
    EXPECT_STREQ(e.what(),
                 "deep.wls: Elements nested deeper than 1000 levels at byte 0");
  }
  EXPECT_LT(PeakMemoryKiB() - memory_before, 64 * 1024);
}

TEST(WallXmlLimitsTest, NestingUpToTheLimitIsReadAndWritten) {
  // The root and the record are two of the levels.
  const std::size_t depth = kMaxWallXmlDepth - 2;
  const WallFile file = ParseWallFile(Nested(depth), "deep.wls");
  ASSERT_EQ(file.walls.size(), 1U);
  const std::string text = FormatWallFile(file.walls, file.prolog);
  // With a limit of 1000 the innermost element is at level 1000, indented by 2 * 999 = 1998
  // spaces.
  const std::string innermost =
      std::string(2 * (kMaxWallXmlDepth - 1), ' ') + "<a/>\r\n";
  EXPECT_NE(text.find(innermost), std::string::npos);
  EXPECT_EQ(ParseWallFile(text, "again.wls").walls.size(), 1U);
  // One more element makes 1001 levels, the first depth that must be refused.
  EXPECT_THROW(ParseWallFile(Nested(depth + 1), "deep.wls"), WallFileError);
}

}  // namespace
}  // namespace varnock
