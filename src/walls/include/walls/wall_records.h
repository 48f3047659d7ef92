#pragma once

#include <filesystem>
#include <vector>

#include "walls/wall_record.h"

namespace varnock {

/// The walls of the wall file at path, one record per wall in file order (see
/// ReadWallValues). Throws WallFileError when the file cannot be read or is
/// not well-formed.
std::vector<WallRecord> ReadWallRecords(const std::filesystem::path& path);

}  // namespace varnock
