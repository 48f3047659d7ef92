/*
 * Checks the bytes written for wall files and that they read back to the same values. WallElements
 * builds CtrlNode elements from records, WriteWallFile or FormatWallFile lays them out, and
 * ReadRecords takes a written file back to WallRecord values. The elements must stay alive until
 * writing ends, since the writer gets only node handles. The last test covers the file extension
 * check alone.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "test_files.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"
#include "walls/wall_name.h"
#include "walls/wall_number.h"

namespace varnock {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::TempFolder;

// Wall elements as the editor makes them, owned by one document.
class WallElements {
 public:
  // The children are added in the order POSX, POSY, WIDTH, ANGLE, and the byte-for-byte test
  // depends on it.
  void Add(const WallRecord& record) {
    pugi::xml_node wall = holder_.append_child("CtrlNode");
    // The name is stored already encoded, because the writer keeps the references in it: an
    // ampersand goes in as &amp; and reaches the file as &amp;, not escaped twice.
    wall.append_attribute("NAME").set_value(
        EncodeWallName(record.name).c_str());
    const std::pair<const char*, double> values[] = {{"POSX", record.x},
                                                     {"POSY", record.y},
                                                     {"WIDTH", record.width},
                                                     {"ANGLE", record.angle}};
    for (const auto& [name, value] : values) {
      wall.append_child(name).text().set(FormatWallNumber(value).c_str());
    }
    nodes_.push_back(wall);
  }
  const std::vector<pugi::xml_node>& nodes() const { return nodes_; }

 private:
  // Owns the nodes that nodes_ refers to, so those handles are good only as long as this object
  // lives.
  pugi::xml_document holder_;
  std::vector<pugi::xml_node> nodes_;
};

std::vector<WallRecord> ReadRecords(const std::string& path) {
  const WallFile file = ReadWallFile(path);
  std::vector<WallRecord> records;
  for (const pugi::xml_node wall : file.walls) {
    records.push_back(ReadWallValues(wall));
  }
  return records;
}

TEST(WriteWallFileTest, WritesTheTwoWallExampleByteForByte) {
  const std::vector<WallRecord> walls = {{"Wall_1", -2.5, 4, 10, 90},
                                         {"Wall_2", 0, 0, 3, 0}};
  WallElements elements;
  for (const WallRecord& wall : walls) elements.Add(wall);
  TempFolder folder;
  const std::string path = folder.File("two.wls");
  WriteWallFile(path, elements.nodes());

  EXPECT_EQ(
      ReadBytes(path),
      CrLfLines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                 "<ZAVAVerev>", "  <record>", R"(    <CtrlNode NAME="Wall_1">)",
                 "      <POSX>-2.5</POSX>", "      <POSY>4</POSY>",
                 "      <WIDTH>10</WIDTH>", "      <ANGLE>90</ANGLE>",
                 "    </CtrlNode>", "  </record>", "  <record>",
                 R"(    <CtrlNode NAME="Wall_2">)", "      <POSX>0</POSX>",
                 "      <POSY>0</POSY>", "      <WIDTH>3</WIDTH>",
                 "      <ANGLE>0</ANGLE>", "    </CtrlNode>", "  </record>",
                 "</ZAVAVerev>"}));
  EXPECT_EQ(ReadRecords(path), walls);
}

TEST(WriteWallFileTest, WritesTheEmptySetAsTwoLines) {
  TempFolder folder;
  const std::string path = folder.File("empty.wls");
  // With no walls the root closes itself, so the file is the declaration and one tag.
  WriteWallFile(path, {});
  EXPECT_EQ(ReadBytes(path),
            CrLfLines({R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                       "<ZAVAVerev/>"}));
  EXPECT_TRUE(ReadRecords(path).empty());
}

TEST(WriteWallFileTest, NamesWithSpecialsAndHighBytesRoundTrip) {
  const WallRecord wall = {"A&<>\"'\xC7\xBD", 1.25, -3, 2, 45};
  WallElements elements;
  elements.Add(wall);
  TempFolder folder;
  const std::string path = folder.File("names.wls");
  WriteWallFile(path, elements.nodes());
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find(R"(NAME="A&amp;&lt;&gt;&quot;&apos;&#xC7;&#xBD;")"),
            std::string::npos)
      << bytes;
  // The cast matters where char is signed: a byte such as 0xC7 would be negative there and pass
  // the comparison.
  for (const char c : bytes) EXPECT_LT(static_cast<unsigned char>(c), 128);
  EXPECT_EQ(ReadRecords(path), std::vector<WallRecord>{wall});
}

TEST(FormatWallFileTest, LaysOutUnknownContentByTheSameRules) {
  pugi::xml_document document;
  // parse_default drops comments, so parse_comments is needed for the one inside MIX to reach the
  // writer.
  ASSERT_TRUE(document.load_string(
      "<Wall NAME='x' "
      "COLOR='a\"b<'><POSX>1</POSX><NOTE/><MIX>t<!--c--><![CDATA[d]]></MIX>"
      "<EMPTY></EMPTY><TEXT><![CDATA[<raw>]]></TEXT></Wall>",
      pugi::parse_default | pugi::parse_comments));
  const pugi::xml_node wall = document.first_child();
  // A lone text or CDATA child stays on its element's line, while mixed content gets one line per
  // child. An element with no children closes itself, even when the source had a start and an end
  // tag.
  EXPECT_EQ(FormatWallFile({&wall, 1}, ""),
            CrLfLines({"<ZAVAVerev>", "  <record>",
                       R"(    <Wall NAME="x" COLOR="a&quot;b&lt;">)",
                       "      <POSX>1</POSX>", "      <NOTE/>", "      <MIX>",
                       "        t", "        <!--c-->", "        <![CDATA[d]]>",
                       "      </MIX>", "      <EMPTY/>",
                       "      <TEXT><![CDATA[<raw>]]></TEXT>", "    </Wall>",
                       "  </record>", "</ZAVAVerev>"}));
  // A null node still yields a record, an empty one, so the record count matches the number of
  // nodes passed.
  const pugi::xml_node nothing;
  EXPECT_EQ(FormatWallFile({&nothing, 1}, ""),
            CrLfLines({"<ZAVAVerev>", "  <record/>", "</ZAVAVerev>"}));
}

TEST(WriteWallFileTest, RefusesAFolderThatDoesNotExist) {
  TempFolder folder;
  // The writer does not create the missing parent folder; it reports the system's reason.
  const std::string path = folder.File("missing/walls.wls");
  try {
    WriteWallFile(path, {});
    FAIL() << "no error";
  } catch (const WallFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + path + ": No such file or directory");
  }
}

TEST(HasWallFileExtensionTest, ComparesWithoutRegardToCase) {
  EXPECT_TRUE(HasWallFileExtension("a/maze.wls"));
  EXPECT_TRUE(HasWallFileExtension("MAZE.WLS"));
  EXPECT_TRUE(HasWallFileExtension("x.Wls"));
  // Only the end of the path counts, and the dot is part of it, so wls alone fails.
  EXPECT_FALSE(HasWallFileExtension("maze.wls.txt"));
  EXPECT_FALSE(HasWallFileExtension("maze"));
  EXPECT_FALSE(HasWallFileExtension("wls"));
  EXPECT_FALSE(HasWallFileExtension("a.wlsx"));
}

}  // namespace
}  // namespace varnock
