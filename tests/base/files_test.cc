#include "base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace varnock {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Keeps the permission bits and the set-ID and sticky bits, and masks out the file type. A link
// gives the mode of its target, since stat follows it.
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
    // Ignored before the limit drops, because the default action of SIGXFSZ ends the process.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit is lowered: an unprivileged process could not raise a lowered hard limit
    // again.
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // A copy would restore the limit and the handler a second time when it is destroyed.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes up before the old handler returns, so no write meets the low limit with the
    // signal active.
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
  // The umask can be read only by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // A new file gets the mode of a plain open: with a umask of 022, 0666 becomes 0644.
  EXPECT_EQ(ModeOf(path), 0666 & ~mask);

  // 0640 differs from what a umask of 022 would give, so the next mode check shows that the old
  // file's mode is carried over.
  chmod(path.c_str(), 0640);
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
  // Renaming a new file onto the link's own path would have replaced the link and left the target
  // old.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
}

// Into a folder others write to, a link planted at the name is replaced by
// the new file: neither the file it names nor its permissions are touched,
// and a link to nothing is replaced too.
TEST(ReplaceFileContentsTest, ReplacesALinkItselfWhenAsked) {
  TempFolder folder;
  const std::string victim = folder.File("victim.txt");
  WriteBytes(victim, "the teacher's");
  chmod(victim.c_str(), 0600);
  const mode_t mask = umask(0);
  umask(mask);
  for (const std::string& target : {victim, folder.File("nothing.txt")}) {
    SCOPED_TRACE(target);
    const std::string link = folder.File("anna.trace.txt");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    ReplaceFileContents(link, "the pupil's", AtLink::kReplace);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(link), "the pupil's");
    EXPECT_EQ(ModeOf(link), 0666 & ~mask);
    EXPECT_EQ(ReadBytes(victim), "the teacher's");
    EXPECT_EQ(ModeOf(victim), 0600U);
    EXPECT_FALSE(std::filesystem::exists(folder.File("nothing.txt")));
  }
}

TEST(ReplaceFileContentsTest, AFailedWriteLeavesTheOldFileIntact) {
  TempFolder folder;
  const std::string path = folder.File("walls.wls");
  WriteBytes(path, "old content");
  try {
    // Lives only inside the try block: unwinding restores the old limit before the catch body
    // runs. The 1000 bytes written next exceed the 4 allowed.
    const FileSizeLimit limit(4);
    ReplaceFileContents(path, std::string(1000, 'x'));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + path + ": File too large");
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(folder.EntryCount(), 1U);
}

// Bytes handed on piece by piece make the same file; a writer that gives
// up half way leaves the old file and no temporary one.
TEST(ReplaceFileContentsTest, AFileWrittenPieceByPieceIsWholeOrNotThere) {
  TempFolder folder;
  const std::string path = folder.File("report.html");
  ReplaceFileContents(path, [](const ByteSink& out) {
    out("<p>");
    out(std::string(100000, 'x'));
    out("</p>");
  });
  EXPECT_EQ(ReadBytes(path), "<p>" + std::string(100000, 'x') + "</p>");
  EXPECT_THROW(ReplaceFileContents(path,
                                   [](const ByteSink& out) {
                                     out("<p>half");
                                     throw FileError("the pictures are gone");
                                   }),
               FileError);
  EXPECT_EQ(ReadBytes(path), "<p>" + std::string(100000, 'x') + "</p>");
  EXPECT_EQ(folder.EntryCount(), 1U);
}

// A write ended by SIGINT, SIGTERM or SIGHUP while its temporary file is
// being filled: the process ends by the signal, the old file stays, and the
// hidden temporary file goes. The signal is sent as soon as the temporary
// file appears, while 64 MiB are still to be written.
TEST(ReplaceFileContentsTest, AnInterruptedWriteLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder folder;
    const std::string path = folder.File("report.html");
    WriteBytes(path, "old report");
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
    const pid_t child = fork();
    if (child == 0) {
      ReplaceFileContents(path, std::string(std::size_t{64} << 20, 'x'));
      // Had the write ended first, the test would see the new report.
      pause();
      _exit(0);
    }
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    ASSERT_GT(read(watch, event, sizeof event), 0);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    close(watch);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(ReadBytes(path), "old report");
    EXPECT_EQ(folder.EntryCount(), 1U);
  }
}

TEST(ReplaceFileContentsTest, RefusesAFolderAsTarget) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("walls.wls"));
  EXPECT_THROW(ReplaceFileContents(folder.File("walls.wls"), "x"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("walls.wls")));
  EXPECT_EQ(folder.EntryCount(), 1U);
}

struct ReadCase {
  const char* name;
  std::string content;
  std::size_t limit;
  bool ok;
};

TEST(ReadFileBytesTest, ReadsUpToTheLimit) {
  // The binary case passes its length, 3, since the literal alone would end at its NUL byte and
  // give just "a".
  const ReadCase cases[] = {
      {"empty", "", 4, true},
      {"at the limit", "abcd", 4, true},
      {"over the limit", "abcde", 4, false},
      {"binary bytes", std::string("a\0\xff", 3), 3, true},
  };
  TempFolder folder;
  for (const ReadCase& c : cases) {
    const std::string path = folder.File("file.bin");
    WriteBytes(path, c.content);
    if (c.ok) {
      EXPECT_EQ(ReadFileBytes(path, c.limit), c.content) << c.name;
    } else {
      try {
        ReadFileBytes(path, c.limit);
        ADD_FAILURE() << c.name << ": no error";
      } catch (const FileError& e) {
        // The message can name 4 bytes outright, because the one failing case has that limit.
        EXPECT_EQ(std::string(e.what()),
                  "cannot read " + path + ": it holds more than 4 bytes")
            << c.name;
      }
    }
  }
}

// A named pipe with no writer, and a terminal nobody types into, would
// each wait for ever: both are refused at once.
TEST(ReadFileBytesTest, RefusesEndlessInputMissingFilesAndFolders) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("pipe.txt").c_str(), 0600), 0);
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const std::string typed_into = ptsname(terminal);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"/dev/zero", "cannot read /dev/zero: it holds more than 1 MiB"},
      {folder.File("missing.txt"), "cannot read " + folder.File("missing.txt") +
                                       ": No such file or directory"},
      {folder.path().string(),
       "cannot read " + folder.path().string() + ": Is a directory"},
      {folder.File("pipe.txt"), "cannot read " + folder.File("pipe.txt") +
                                    ": it is a named pipe, not a file"},
      {typed_into, "cannot read " + typed_into +
                       ": it is a device that waits for input, not a file"},
  };
  for (const auto& c : cases) {
    try {
      ReadFileBytes(c.path, std::size_t{1} << 20);
      ADD_FAILURE() << c.path << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  close(terminal);
}

TEST(CheckWritableTargetTest, NamesTheReason) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("sub"));
  // The file need not exist yet, as long as its folder does.
  EXPECT_NO_THROW(CheckWritableTarget(folder.File("new.png")));
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {folder.File("nowhere/out.png"),
       "cannot write " + folder.File("nowhere/out.png") + ": the folder " +
           folder.File("nowhere") + " does not exist"},
      {folder.File("sub"),
       "cannot write " + folder.File("sub") + ": Is a directory"},
  };
  for (const auto& c : cases) {
    try {
      CheckWritableTarget(c.path);
      ADD_FAILURE() << c.path << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ByteCountTextTest, UsesTheLargestWholeUnit) {
  // 16u << 20 is 16 times 1048576, a whole number of MiB. 65536 is less than one MiB but 64 whole
  // KiB, and 1000 is below 1024, so it stays in bytes.
  EXPECT_EQ(ByteCountText(16u << 20), "16 MiB");
  EXPECT_EQ(ByteCountText(64u << 10), "64 KiB");
  EXPECT_EQ(ByteCountText(1000), "1000 bytes");
}

}  // namespace
}  // namespace varnock
