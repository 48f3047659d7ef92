// Wall files through the reader, the value lookup, the name decoder and the
// writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "walls/wall_error.h"
#include "walls/wall_file.h"
#include "walls/wall_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DecodeWallName(bytes);
  try {
    const WallFile file = ParseWallFile(bytes, "fuzz");
    for (const pugi::xml_node& node : file.walls) {
      const WallRecord record = ReadWallValues(node);
      EncodeWallName(record.name);
    }
    const std::string again = FormatWallFile(file.walls, file.prolog);
    // What the writer wrote must read back.
    ParseWallFile(again, "again");
  } catch (const WallFileError&) {
  }
  return 0;
}
