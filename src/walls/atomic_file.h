#pragma once

#include <filesystem>
#include <string_view>

namespace varnock {

/// Replaces the file at path with bytes so that readers see either the old
/// file or the complete new one: the bytes go into a new file with a unique
/// name in the same folder, which is flushed to disk and then renamed over
/// path. An existing file keeps its permissions; a link is followed to the
/// file it names. On failure the temporary file is removed, the old file is
/// left untouched, and WallFileError carries the system's message.
void ReplaceFileContents(const std::filesystem::path& path,
                         std::string_view bytes);

}  // namespace varnock
