/*
 * Reads a wall file into plain records in file order, copying the values out before the parsed
 * tree is freed.
 */
#include "walls/wall_records.h"

#include "walls/wall_file.h"

namespace varnock {

std::vector<WallRecord> ReadWallRecords(const std::filesystem::path& path) {
  const WallFile file = ReadWallFile(path);
  std::vector<WallRecord> records;
  records.reserve(file.walls.size());
  for (const pugi::xml_node& wall : file.walls) {
    records.push_back(ReadWallValues(wall));
  }
  return records;
}

}  // namespace varnock
