#include "base/removed_on_interrupt.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace varnock {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// In a child: watches a file, raises a signal while it is watched or after,
// with the signal's action as given; how the child ended and whether the
// file is still there.
struct Ending {
  int status = 0;
  bool file_left = false;
};

Ending RaiseInChild(int signal, void (*action)(int), bool while_watched) {
  const TempFolder folder;
  const std::string path = folder.File(".report.html.Ab12Cd");
  WriteBytes(path, "half a report");
  const pid_t child = fork();
  if (child == 0) {
    std::signal(signal, action);
    {
      const RemovedOnInterrupt watched(path);
      if (while_watched) raise(signal);
    }
    if (!while_watched) raise(signal);
    _exit(0);
  }
  Ending ending;
  waitpid(child, &ending.status, 0);
  ending.file_left = std::filesystem::exists(path);
  return ending;
}

TEST(RemovedOnInterruptTest, RemovesTheFileAndEndsByTheSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const Ending ending = RaiseInChild(signal, SIG_DFL, true);
    ASSERT_TRUE(WIFSIGNALED(ending.status));
    EXPECT_EQ(WTERMSIG(ending.status), signal);
    EXPECT_FALSE(ending.file_left);
  }
}

// An ignored signal ends nothing, so it removes nothing (nohup ignores
// SIGHUP); once the file is no longer watched, the signal acts as before.
TEST(RemovedOnInterruptTest, LeavesOtherActionsAndTheTimeAfterAlone) {
  const Ending ignored = RaiseInChild(SIGHUP, SIG_IGN, true);
  ASSERT_TRUE(WIFEXITED(ignored.status));
  EXPECT_TRUE(ignored.file_left);
  const Ending after = RaiseInChild(SIGTERM, SIG_DFL, false);
  ASSERT_TRUE(WIFSIGNALED(after.status));
  EXPECT_EQ(WTERMSIG(after.status), SIGTERM);
  EXPECT_TRUE(after.file_left);
}

}  // namespace
}  // namespace varnock
