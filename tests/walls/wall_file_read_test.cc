/*
 * Checks how the bytes of a wall file become WallRecord values, which nodes count as records, what
 * the prolog keeps and which input is refused. Literal text goes through Records, which parses it
 * with ParseWallFile and reads each node in walls with ReadWallValues; ReadOneWall first puts a
 * root and a record around a single element. Refusals arrive as WallFileError, with the source
 * name and, for parse errors, a byte offset in the message.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "test_files.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"

namespace varnock {
namespace {

using testing::CrLfLines;

// A pugi::xml_node is only a handle into its document, so the values are read out here while file
// is still in scope.
std::vector<WallRecord> Records(std::string_view bytes) {
  const WallFile file = ParseWallFile(bytes, "test.wls");
  std::vector<WallRecord> records;
  for (const pugi::xml_node wall : file.walls) {
    records.push_back(ReadWallValues(wall));
  }
  return records;
}

// One wall element inside a root and a record.
WallRecord ReadOneWall(std::string_view element) {
  const std::vector<WallRecord> records = Records(
      "<ZAVAVerev><record>" + std::string(element) + "</record></ZAVAVerev>");
  // ASSERT_EQ needs a void function, so a wrong count is reported with EXPECT_EQ and the return
  // avoids indexing an empty vector.
  EXPECT_EQ(records.size(), 1U) << element;
  return records.empty() ? WallRecord{} : records[0];
}

struct ValuesCase {
  const char* element;
  WallRecord record;
};

TEST(ReadWallValuesTest, FollowsTheLookupRules) {
  // Field names match in any case, the wall's own tag does not matter, and the last duplicate
  // wins: POSX 1 then 2 gives x 2. Only direct children count, so the POSX inside EXTRA leaves x
  // at 0. References are decoded in names but not in numbers, so a WIDTH of &#49; reads as 0, not
  // 1.
  const ValuesCase cases[] = {
      {"<CtrlNode NAME='W'><POSX>1.5</POSX><POSY>-2</POSY><WIDTH>3</WIDTH>"
       "<ANGLE>45</ANGLE></CtrlNode>",
       {"W", 1.5, -2, 3, 45}},
      {"<Other name='lower'><posx>1</posx><PosY>2</PosY><width>3</width>"
       "<angle>4</angle></Other>",
       {"lower", 1, 2, 3, 4}},
      {"<W><POSX>1</POSX><POSX>2</POSX></W>", {"", 2, 0, 0, 0}},
      {"<W NAME='a' name='b' Name='c'/>", {"c", 0, 0, 0, 0}},
      {"<W><ANGLE>9</ANGLE><WIDTH>8</WIDTH><POSY>7</POSY><POSX>6</POSX></W>",
       {"", 6, 7, 8, 9}},
      {"<W><POSX>5</POSX></W>", {"", 5, 0, 0, 0}},
      {"<W><WIDTH/></W>", {"", 0, 0, 0, 0}},
      {"<W><WIDTH>abc</WIDTH></W>", {"", 0, 0, 0, 0}},
      {"<W><WIDTH>2,5</WIDTH><POSX>2.5</POSX></W>", {"", 2.5, 0, 2.5, 0}},
      {"<W><WIDTH>\r\n  4\r\n</WIDTH></W>", {"", 0, 0, 4, 0}},
      {"<W><WIDTH><![CDATA[6]]></WIDTH></W>", {"", 0, 0, 6, 0}},
      {"<W><WIDTH>&#49;</WIDTH></W>", {"", 0, 0, 0, 0}},
      {"<W><EXTRA><POSX>9</POSX></EXTRA></W>", {"", 0, 0, 0, 0}},
      {"<W NAME='&#199;&#xc7;&#0;&#xZZ;'/>",
       {"\xC7\xC7&#0;&#xZZ;", 0, 0, 0, 0}},
      {"<W NAME='\xC7\xBD'/>", {"\xC7\xBD", 0, 0, 0, 0}},
  };
  for (const ValuesCase& c : cases) {
    EXPECT_EQ(ReadOneWall(c.element), c.record) << c.element;
  }
}

TEST(ReadWallValuesTest, NodesThatAreNoElementReadAsZero) {
  EXPECT_EQ(ReadWallValues(pugi::xml_node()), WallRecord{});
  pugi::xml_document document;
  document.append_child(pugi::node_comment).set_value("POSX");
  EXPECT_EQ(ReadWallValues(document.first_child()), WallRecord{});
}

struct RecordsCase {
  const char* label;
  const char* text;
  std::size_t records;
};

TEST(ReadWallFileTest, CountsRecordsUnderTheRoot) {
  // Comments, text and CDATA directly under the root count as records; processing instructions do
  // not. White space counts only as the root's sole content: the blank root gives 1 record, while
  // the blanks around two record elements add nothing to their 2.
  const RecordsCase cases[] = {
      {"empty element root", "<ZAVAVerev/>", 0},
      {"empty record", "<ZAVAVerev><record/></ZAVAVerev>", 1},
      {"comment", "<ZAVAVerev>\r\n  <!-- note -->\r\n</ZAVAVerev>", 1},
      {"only white space", "<ZAVAVerev>  \r\n  </ZAVAVerev>", 1},
      {"white space between", "<R>\r\n  <record/>\r\n  <record/>\r\n</R>", 2},
      {"cdata", "<R><![CDATA[x]]><a/></R>", 2},
      {"text", "<R>text<a/> more </R>", 3},
      {"processing instruction", "<R><?pi x?><a/></R>", 1},
  };
  for (const RecordsCase& c : cases) {
    const std::vector<WallRecord> records = Records(c.text);
    EXPECT_EQ(records.size(), c.records) << c.label;
    for (const WallRecord& record : records) {
      EXPECT_EQ(record, WallRecord{}) << c.label;
    }
  }
}

TEST(ReadWallFileTest, UsesOnlyTheFirstChildOfEachRecord) {
  // The first child node decides, whatever its kind. In the second and third records a comment and
  // a text come first, so the walls after them are ignored.
  const std::vector<WallRecord> records = Records(
      "<Root><Anything><Wall NAME='first'><POSX>1</POSX></Wall>"
      "<Wall NAME='second'/></Anything>"
      "<record><!-- first --><Wall NAME='after a comment'/></record>"
      "<record>text<Wall NAME='after text'/></record></Root>");
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0], (WallRecord{"first", 1, 0, 0, 0}));
  EXPECT_EQ(records[1], WallRecord{});
  EXPECT_EQ(records[2], WallRecord{});
}

TEST(ReadWallFileTest, SkipsBlanksAndByteOrderMarksBeforeTheFirstTag) {
  // The length 10 is explicit because the lead ends in a zero byte, which a plain C string would
  // drop.
  const std::string lead("\xEF\xBB\xBF\xFE\xFF \t\r\n\0", 10);
  EXPECT_EQ(Records(lead + "<R><r><W NAME='x'/></r></R>").size(), 1U);
  for (const std::string bad : {"x<R/>", "\xC2\xA0<R/>", "\x01<R/>"}) {
    try {
      Records(bad);
      FAIL() << "accepted " << bad;
    } catch (const WallFileError& e) {
      EXPECT_STREQ(e.what(),
                   "test.wls: Unexpected text before the first tag at byte 0");
    }
  }
}

TEST(ReadWallFileTest, ReadsBytesWhateverTheDeclaredEncoding) {
  // C7 E9 is not valid UTF-8, so honouring the declaration would alter or reject it. The raw bytes
  // pass unchanged and the reference adds the single byte C7.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><r>"
      "<W NAME=\"\xC7\xE9&#xC7;\"/></r></R>";
  ASSERT_EQ(Records(text).size(), 1U);
  EXPECT_EQ(Records(text)[0].name, "\xC7\xE9\xC7");
}

struct MalformedCase {
  const char* label;
  std::string text;
  const char* message;
};

TEST(ReadWallFileTest, RefusesTextThatIsNotWellFormed) {
  // Offsets count from the start of the given bytes, leading blanks included. In the truncated
  // case the line break takes 2 bytes and the text through the slash 47 more, so the error points
  // at the P of the cut end tag, byte 49.
  const MalformedCase cases[] = {
      {"nothing", "", "test.wls: No document element found at byte 0"},
      {"blanks only", "  \r\n",
       "test.wls: No document element found at byte 4"},
      {"truncated", "\r\n<ZAVAVerev><record><CtrlNode NAME=\"x\"><POSX>1</PO",
       "test.wls: Start-end tags mismatch at byte 49"},
      {"unclosed", "<ZAVAVerev><record>",
       "test.wls: Start-end tags mismatch at byte 18"},
      {"mismatched", "<a><b></a></b>",
       "test.wls: Start-end tags mismatch at byte 8"},
      {"two roots", "<a/><b/>",
       "test.wls: More than one root element at byte 0"},
      {"comment only", "<!-- x -->",
       "test.wls: No document element found at byte 10"},
  };
  for (const MalformedCase& c : cases) {
    try {
      Records(c.text);
      FAIL() << "accepted " << c.label;
    } catch (const WallFileError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.label;
    }
  }
}

TEST(ReadWallFileTest, KeepsWhatPrecededTheRoot) {
  const std::string prolog = CrLfLines(
      {R"(<?xml version="1.0" encoding="UTF-8"?>)", "<!-- made by hand -->",
       R"(<!DOCTYPE ZAVAVerev [<!ENTITY e "x">]>)", "<?tool v2?>"});
  const WallFile file = ParseWallFile(prolog + "<ZAVAVerev/>\r\n", "test.wls");
  EXPECT_EQ(file.prolog, prolog);
  EXPECT_EQ(FormatWallFile(file.walls, file.prolog),
            prolog + "<ZAVAVerev/>\r\n");

  // Without a declaration the default prolog goes first, and the comment, which touched the root,
  // gets a line break after it.
  const WallFile bare =
      ParseWallFile("<!-- no declaration --><R/>", "test.wls");
  EXPECT_EQ(bare.prolog,
            std::string(kDefaultWallProlog) + "<!-- no declaration -->\r\n");
  EXPECT_EQ(ParseWallFile("<R/>", "test.wls").prolog, kDefaultWallProlog);
}

TEST(ReadWallFileTest, ReportsAFileThatCannotBeRead) {
  testing::TempFolder folder;
  const std::string missing = folder.File("missing.wls");
  // EXPECT_THROW checks only the type, so the inner handler compares the message and then
  // rethrows.
  EXPECT_THROW(
      {
        try {
          ReadWallFile(missing);
        } catch (const WallFileError& e) {
          EXPECT_EQ(std::string(e.what()),
                    "cannot read " + missing + ": No such file or directory");
          throw;
        }
      },
      WallFileError);
  EXPECT_THROW(ReadWallFile(folder.path()), WallFileError);
}

}  // namespace
}  // namespace varnock
