#include "base/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/removed_on_interrupt.h"

namespace varnock {
namespace {

[[noreturn]] void Fail(int error) {
  throw FileError(std::string("cannot keep bytes in a temporary file: ") +
                  std::strerror(error));
}

}  // namespace

ScratchFile::ScratchFile() {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path(error);
  if (error) Fail(error.value());
  // A file opened without a name never has one to leave behind.
  fd_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) return;
  if (errno != EOPNOTSUPP && errno != EISDIR) Fail(errno);
  // A file system without unnamed files: a named one, unlinked at once,
  // with no signal let in between.
  std::string pattern = (folder / ".varnock-scratch.XXXXXX").string();
  const InterruptsHeld held;
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  unlink(pattern.c_str());
}

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) close(fd_);
}

ScratchFile::Span ScratchFile::Append(std::string_view bytes) {
  const Span span{size_, bytes.size()};
  while (!bytes.empty()) {
    const ssize_t written =
        pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    size_ += static_cast<uint64_t>(written);
  }
  return span;
}

std::string ScratchFile::Read(Span span) const {
  std::string bytes(span.size, '\0');
  std::size_t done = 0;
  while (done < span.size) {
    const ssize_t got = pread(fd_, bytes.data() + done, span.size - done,
                              static_cast<off_t>(span.offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    // The file holds what was put in it, unless someone cut it short.
    if (got == 0) Fail(EIO);
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace varnock
