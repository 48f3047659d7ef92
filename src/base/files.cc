/*
 * Reads whole files up to a size limit and replaces files so that a failure before the final
 * rename leaves the old contents in place. New contents go to a temporary file in the target's
 * folder, which is given its permissions, filled, synced, closed and then renamed over the target.
 * Errors are thrown as FileError, while small owner classes close descriptors and remove the
 * temporary file on the way out.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "base/removed_on_interrupt.h"
#include "base/translation.h"

namespace varnock {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
  throw FileError(FillTemplate(Translate("Files", "cannot write {0}: {1}"),
                               {path.string(), std::strerror(error)}));
}

[[noreturn]] void FailRead(const std::filesystem::path& path, int error) {
  throw FileError(FillTemplate(Translate("Files", "cannot read {0}: {1}"),
                               {path.string(), std::strerror(error)}));
}

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// The mode a new file gets from open(2): 0666 less the process's umask.
mode_t NewFileMode() {
  // The mask can only be read by setting it, so it is set to 0 and put back at once. A umask of
  // 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Closes and removes the temporary file unless released.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!path_.empty()) unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  /// Closes the file; the error number, or 0.
  int Close() {
    const int result = close(fd_);
    // Cleared even when close fails, so that the destructor does not close the same number a
    // second time.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

  /// Keeps the file: it has been renamed into place.
  void Release() { path_.clear(); }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path,
                          std::size_t max_bytes) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may
  // never come, and reading a terminal or a serial line waits for typing.
  const FileDescriptor file(
      open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) FailRead(path, errno);
  struct stat info {};
  if (fstat(file.get(), &info) != 0) FailRead(path, errno);
  if (S_ISDIR(info.st_mode)) FailRead(path, EISDIR);
  if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
    throw FileError(FillTemplate(
        Translate("Files", "cannot read {0}: it is a named pipe, not a file"),
        {path.string()}));
  }
  // O_NONBLOCK was only needed to get through open. Regular files go back to blocking reads, while
  // devices keep the flag and report EAGAIN in the loop below.
  if (S_ISREG(info.st_mode) &&
      fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) !=
          0) {
    FailRead(path, errno);
  }
  std::string bytes;
  // The reported size only saves reallocations. A file above the limit reserves nothing, and the
  // loop enforces the limit on the bytes really read.
  if (S_ISREG(info.st_mode) &&
      static_cast<uintmax_t>(info.st_size) <= max_bytes) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = read(file.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        throw FileError(FillTemplate(
            Translate("Files",
                      "cannot read {0}: it is a device that waits for input, "
                      "not a file"),
            {path.string()}));
      }
      FailRead(path, errno);
    }
    if (got == 0) break;
    // bytes never exceeds max_bytes, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more are accepted and 11 throw.
    if (static_cast<std::size_t>(got) > max_bytes - bytes.size()) {
      throw FileError(FillTemplate(
          Translate("Files", "cannot read {0}: it holds more than {1}"),
          {path.string(), ByteCountText(max_bytes)}));
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return bytes;
}

void CheckWritableTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) Fail(path, EISDIR);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  if (!std::filesystem::is_directory(folder, error)) {
    throw FileError(FillTemplate(
        Translate("Files", "cannot write {0}: the folder {1} does not exist"),
        {path.string(), folder.string()}));
  }
  // Replacing a file creates and renames entries in its folder, so the folder's permissions are
  // what is tested.
  if (access(folder.c_str(), W_OK | X_OK) != 0) Fail(path, errno);
}

// Uses the largest unit that divides evenly: 1048576 gives "1 MiB", 1572864 gives "1536 KiB" and
// 1500 gives "1500 bytes".
std::string ByteCountText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  constexpr std::size_t kKiB = std::size_t{1} << 10;
  if (bytes >= kMiB && bytes % kMiB == 0) {
    return std::to_string(bytes / kMiB) + " MiB";
  }
  if (bytes >= kKiB && bytes % kKiB == 0) {
    return std::to_string(bytes / kKiB) + " KiB";
  }
  return std::to_string(bytes) + " bytes";
}

void ReplaceFileContents(const std::filesystem::path& path,
                         std::string_view bytes, AtLink at_link) {
  ReplaceFileContents(
      path, [bytes](const ByteSink& sink) { sink(bytes); }, at_link);
}

void ReplaceFileContents(const std::filesystem::path& path,
                         const std::function<void(const ByteSink&)>& write,
                         AtLink at_link) {
  std::error_code error;
  std::filesystem::path target = path;
  if (at_link == AtLink::kFollow && std::filesystem::is_symlink(path, error)) {
    // Renaming over the link itself would replace the link, so the path it leads to becomes the
    // target.
    target = std::filesystem::weakly_canonical(path, error);
    if (error) Fail(path, error.value());
  }
  struct stat old_file {};
  // lstat: a link that is replaced lends the new file nothing, not even the
  // permissions of the file it names.
  const bool exists =
      lstat(target.c_str(), &old_file) == 0 && !S_ISLNK(old_file.st_mode);
  if (exists && S_ISDIR(old_file.st_mode)) Fail(path, EISDIR);

  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary file sits beside the target because rename works only within one file system.
  std::string pattern =
      (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // Declared before the file, so that it watches until the file is renamed
  // or gone.
  std::optional<RemovedOnInterrupt> removed_on_interrupt;
  int fd = -1;
  {
    // Creating the file and registering it for removal belong together: an interrupt between the
    // two would leave the file behind.
    const InterruptsHeld held;
    fd = mkstemp(pattern.data());
    if (fd < 0) Fail(path, errno);
    removed_on_interrupt.emplace(pattern);
  }
  TemporaryFile temporary(fd, pattern);

  // mkstemp makes files readable and writable by the owner only, so the mode is set explicitly.
  // The mask 07777 keeps the permission bits and drops the file type.
  const mode_t mode = exists ? (old_file.st_mode & 07777) : NewFileMode();
  if (fchmod(temporary.fd(), mode) != 0) Fail(path, errno);
  write([&](std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written =
          ::write(temporary.fd(), bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        Fail(path, errno);
      }
      // write may take fewer bytes than offered, so the loop goes on with the rest.
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  });
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (fsync(temporary.fd()) != 0) Fail(path, errno);
  if (const int close_error = temporary.Close(); close_error != 0) {
    Fail(path, close_error);
  }
  if (rename(temporary.path().c_str(), target.c_str()) != 0) Fail(path, errno);
  // Only after the rename succeeded; until then each failure throws, and the destructor removes
  // the temporary file.
  temporary.Release();
}

}  // namespace varnock
