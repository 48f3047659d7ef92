#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnock {

/// A file of bytes without a name, in the system's folder of temporary
/// files: nothing of it is left once it is destroyed or the process ends,
/// however it ends. For bytes too many to hold in memory until they are
/// wanted. Its methods throw FileError with the system's reason.
class ScratchFile {
 public:
  /// Where bytes were put: their offset from the file's start and their
  /// count.
  struct Span {
    uint64_t offset = 0;
    std::size_t size = 0;
  };

  ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  /// Puts bytes after those put before.
  Span Append(std::string_view bytes);
  /// The bytes put at span.
  std::string Read(Span span) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace varnock
