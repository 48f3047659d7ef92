/*
 * Checks that ReadWallRecords reads a file straight into WallRecord values, one per record and in
 * file order, and throws WallFileError for broken or missing files.
 */
#include "walls/wall_records.h"

#include <gtest/gtest.h>

#include "test_files.h"
#include "walls/wall_error.h"

namespace varnock {
namespace {

TEST(ReadWallRecordsTest, GivesOneRecordPerWallInFileOrder) {
  testing::TempFolder folder;
  const std::string path = folder.File("two.wls");
  testing::WriteBytes(
      path, R"(<?xml version="1.0"?><ZAVAVerev>)"
            R"(<R><W NAME="a"><POSX>1.5</POSX><POSY>-2</POSY><WIDTH>3</WIDTH>)"
            R"(<ANGLE>90</ANGLE></W></R><R/></ZAVAVerev>)");
  // The empty second record is kept as a default WallRecord, so positions still match the file.
  EXPECT_EQ(ReadWallRecords(path),
            (std::vector<WallRecord>{{"a", 1.5, -2, 3, 90}, {}}));
}

TEST(ReadWallRecordsTest, RefusesWhatReadWallFileRefuses) {
  testing::TempFolder folder;
  const std::string broken = folder.File("broken.wls");
  testing::WriteBytes(broken, "<ZAVAVerev><R>");
  EXPECT_THROW(ReadWallRecords(broken), WallFileError);
  EXPECT_THROW(ReadWallRecords(folder.File("missing.wls")), WallFileError);
}

}  // namespace
}  // namespace varnock
