#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnock {

/// A file that cannot be read or written; the message names the file and
/// gives the system's reason on one line.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a whole file as bytes, never waiting for input. Throws FileError
/// when it cannot be read, is a folder or a named pipe, is a device that has
/// nothing to give at once (a terminal), or holds more than max_bytes
/// (checked while reading, so an endless source such as /dev/zero is
/// refused once max_bytes have come).
std::string ReadFileBytes(const std::filesystem::path& path,
                          std::size_t max_bytes);

/// What writing a file does with a symbolic link in its place.
enum class AtLink {
  /// Writes the file the link names; the link stays.
  kFollow,
  /// Puts the new file in the link's place; what the link named is left
  /// alone. For files written into a folder that others can write to.
  kReplace,
};

/// Replaces the file at path with bytes so that readers see either the old
/// file or the complete new one: the bytes go into a new file with a unique
/// name in the same folder, which is flushed to disk and then renamed over
/// path. An existing file keeps its permissions; a link is followed to the
/// file it names or replaced, as at_link says. On failure the temporary file
/// is removed, the old file is left untouched, and FileError carries the
/// system's message.
void ReplaceFileContents(const std::filesystem::path& path,
                         std::string_view bytes,
                         AtLink at_link = AtLink::kFollow);

/// Takes the next bytes of a file being written; throws FileError when
/// they cannot be written.
using ByteSink = std::function<void(std::string_view bytes)>;

/// The same, with the bytes that write hands to its sink one piece after
/// another, so that they never need to be whole in memory. What write
/// throws leaves the old file untouched and passes on.
void ReplaceFileContents(const std::filesystem::path& path,
                         const std::function<void(const ByteSink&)>& write,
                         AtLink at_link = AtLink::kFollow);

/// Checks, before any work is done, that ReplaceFileContents could write
/// path: its folder exists and is writable and path is not a folder. Throws
/// FileError with the reason.
void CheckWritableTarget(const std::filesystem::path& path);

/// A byte count in words, e.g. "16 MiB" or "300 bytes".
std::string ByteCountText(std::size_t bytes);

}  // namespace varnock
