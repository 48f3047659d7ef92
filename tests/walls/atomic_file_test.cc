/*
 * Checks that replacing a file's contents either succeeds completely or leaves the old file as it
 * was. Each test works in its own temporary folder and counts the folder's entries where a
 * leftover helper file would show. The write failure is real: the process's file size limit is
 * lowered for a short scope.
 */
#include "walls/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "test_files.h"
#include "walls/wall_error.h"

namespace varnock {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The mask drops the file type and keeps the permission, set-id and sticky bits. If stat fails,
// the zeroed struct gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// Lets this process write files of at most limit bytes while it lives; a
// longer write then fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes back up before the signal handler returns, so there is no moment when a long
    // write could raise a fatal SIGXFSZ.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(ReplaceFileContentsTest, CreatesAndReplacesFiles) {
  TempFolder folder;
  const std::string path = folder.File("walls.wls");
  ReplaceFileContents(path, "first");
  EXPECT_EQ(ReadBytes(path), "first");
  // The umask can only be read by setting it, so it is put back at once. With a mask of 022 a new
  // file gets 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(path), 0666 & ~mask);

  chmod(path.c_str(), 0640);
  // Replacing an existing file keeps its mode, here 0640, instead of applying the umask again.
  ReplaceFileContents(path, "second, longer");
  EXPECT_EQ(ReadBytes(path), "second, longer");
  EXPECT_EQ(ModeOf(path), 0640U);
  ReplaceFileContents(path, "");
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(folder.EntryCount(), 1U);
}

TEST(ReplaceFileContentsTest, WritesThroughALinkToItsFile) {
  TempFolder folder;
  const std::string target = folder.File("real.wls");
  const std::string link = folder.File("link.wls");
  WriteBytes(target, "old");
  std::filesystem::create_symlink(target, link);
  ReplaceFileContents(link, "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
}

TEST(ReplaceFileContentsTest, AFailedWriteLeavesTheOldFileIntact) {
  TempFolder folder;
  const std::string path = folder.File("walls.wls");
  WriteBytes(path, "old content");
  try {
    // The limit lives inside the try block, so it is lifted before the handler runs and before the
    // file is read back.
    const FileSizeLimit limit(4);
    ReplaceFileContents(path, std::string(1000, 'x'));
    FAIL() << "no error";
  } catch (const WallFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + path + ": File too large");
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(folder.EntryCount(), 1U);
}

TEST(ReplaceFileContentsTest, RefusesAFolderAsTarget) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("walls.wls"));
  EXPECT_THROW(ReplaceFileContents(folder.File("walls.wls"), "x"),
               WallFileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("walls.wls")));
  EXPECT_EQ(folder.EntryCount(), 1U);
}

}  // namespace
}  // namespace varnock
