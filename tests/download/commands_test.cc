/*
 * Runs the image and download subcommands inside the test process and checks exit code, stdout and
 * stderr. Each test writes a program text into its own folder, passes its path to a CommandRun and
 * reads the captured results. Downloads go to a SimulatedRobot through its device path, which
 * records the image it receives. The exit codes expected are 0 for success, 1 for a failed
 * transfer and 2 for a command line or program file that is refused.
 */
#include "cli/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "simulated_robot.h"

namespace varnock {
namespace {

using testing::HasSubstr;
using varnock::robot_sim::RobotScript;
using varnock::robot_sim::SimulatedRobot;

// Runs a subcommand with stdout and stderr captured.
struct CommandRun {
  // Only what goes through std::cout and std::cerr is captured. The old buffers must be back
  // before the constructor ends, because out and err, which own the new ones, are destroyed there.
  explicit CommandRun(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    code = cli::RunCommand(args);
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    stdout_text = out.str();
    stderr_text = err.str();
  }
  int code = 0;
  std::string stdout_text;
  std::string stderr_text;
};

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests of this fixture do not share files.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Each call overwrites the same program.txt. Binary mode keeps CR LF as given.
  std::string WriteProgram(const std::string& text) {
    const std::string path = (dir_ / "program.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

// Two lines with CR LF; the image is 00 CA 19 0A 00 93 "FD 50" 00 00 00.
constexpr char kProgram[] = "VIDIZAV\r\n10 REM \"FD 50\"\r\n";

TEST_F(CommandTest, ImageWritesTheBytesOrPrintsThemInHex) {
  const std::string program = WriteProgram(kProgram);
  const std::string output = (dir_ / "image.bin").string();

  const CommandRun written({"image", program, "-o", output});
  EXPECT_EQ(written.code, 0) << written.stderr_text;
  std::ifstream in(output, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The length, 16, is passed because the image starts with a NUL byte, which would otherwise end
  // the string at once.
  EXPECT_EQ(bytes,
            std::string("\x00\xCA\x19\x0A\x00\x93\"FD 50\"\x00\x00\x00", 16));

  const CommandRun hex({"image", program, "--hex"});
  EXPECT_EQ(hex.code, 0);
  EXPECT_EQ(hex.stdout_text,
            "00 CA 19 0A 00 93 22 46 44 20 35 30 22 00 00 00\n");

  // This image has 18 bytes, so the dump breaks after 16 and puts the last two on a second row.
  const CommandRun longer(
      {"image", WriteProgram("1 REM \"ABCDEFG\"\n"), "--hex"});
  EXPECT_EQ(longer.stdout_text,
            "00 CC 19 01 00 93 22 41 42 43 44 45 46 47 22 00\n"
            "00 00\n");
}

TEST_F(CommandTest, ImageRejectsBadCommandLines) {
  const std::string program = WriteProgram(kProgram);
  // In order: no output chosen, both outputs chosen, a program file that does not exist, and no
  // program at all.
  const std::vector<std::string> cases[] = {
      {"image", program},
      {"image", program, "--hex", "-o", (dir_ / "x").string()},
      {"image", (dir_ / "missing.txt").string(), "--hex"},
      {"image", "--hex"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CommandRun run(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.stderr_text, ::testing::StartsWith("varnock-sim image: "));
    EXPECT_TRUE(run.stdout_text.empty());
  }
}

TEST_F(CommandTest, DownloadReportsTheOutcome) {
  const std::string program = WriteProgram(kProgram);
  {
    SimulatedRobot robot;
    const CommandRun run({"download", "--port", robot.device_path(), program});
    EXPECT_EQ(run.code, 0) << run.stderr_text;
    EXPECT_EQ(run.stdout_text, "16 bytes data send success\n");
    // The same 16 bytes that the image test expects for this program.
    EXPECT_EQ(robot.record().image.size(), 16u);
  }
  {
    // The size is still reported when the robot never answers; only the outcome changes, and the
    // reason goes to stderr.
    SimulatedRobot robot(RobotScript{.silent = true});
    const CommandRun run({"download", "--port", robot.device_path(), program});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.stdout_text, "16 bytes data send fail\n");
    EXPECT_EQ(run.stderr_text, "varnock-sim download: GetChar Timeout\n");
  }
  {
    const CommandRun run(
        {"download", "--port", (dir_ / "no-such-port").string(), program});
    // A port that cannot be opened counts as a failed transfer, not as a wrong command line.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.stdout_text, "16 bytes data send fail\n");
    EXPECT_THAT(run.stderr_text, HasSubstr("cannot open"));
  }
  {
    const CommandRun run({"download", program});
    // Leaving out the port is a usage error, so the code is 2 and not 1.
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.stderr_text, HasSubstr("--port"));
  }
}

}  // namespace
}  // namespace varnock
