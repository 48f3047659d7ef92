/*
 * Runs programs in a real interpreter against the headless sound port and checks the tick at which
 * each thing happens. Sound statements pass from the interpreter through the device to the port;
 * the port's trace and the interpreter's messages meet in one log. Starting a program resets the
 * log and the tick counter but not the port, so a sound that is still running carries over into
 * the next program.
 */
#include "sound/headless_sound_port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "interpreter/interpreter.h"
#include "interpreter/tracing_device.h"
#include "test_devices.h"
#include "sound/clip_store.h"
#include "sound/talking_clock.h"
#include "sound/wave_file.h"

namespace varnock {
namespace {

using testing::ElementsAre;

// A car whose sound statements go to a sound port, as the simulator wires
// them.
class SoundingDevice : public StubDevice {
 public:
  // The port is held by reference and has to outlive the device.
  explicit SoundingDevice(SoundPort& port) : port_(port) {}
  void PlayVoiceClip(int16_t n) override { port_.PlayVoiceClip(n); }
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override {
    port_.PlayDigits(digits, pairs, key);
  }
  bool IsMelodyPlaying() override { return port_.IsMelodyPlaying(); }
  void StartClock() override { port_.StartClock(); }
  bool IsClockRunning() override { return port_.IsClockRunning(); }

 private:
  SoundPort& port_;
};

// Runs programs on the headless port and logs "T line" for every trace line
// and every message, T being the tick.
class HeadlessPortTest : public testing::Test, public MessageSink {
 protected:
  HeadlessPortTest() {
    // A fixed time makes the announcement the same in every run: hour 5, minute 45, PM.
    time_.tm_hour = 17;
    time_.tm_min = 45;
  }

  // Does nothing, so that a request to clear the messages cannot drop trace lines; StartProgram
  // empties the log itself.
  void ClearMessages() override {}
  void AddMessage(std::string_view line) override {
    log_.push_back(std::to_string(tick_) + " " + std::string(line));
  }

  // Starts the statements, numbered from 1 after the header, at tick 0.
  void StartProgram(const std::vector<std::string>& statements) {
    std::vector<std::string> lines = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < statements.size(); ++i) {
      lines.push_back(std::to_string(i + 1) + " REM \"" + statements[i] + "\"");
    }
    log_.clear();
    tick_ = 0;
    ASSERT_TRUE(interpreter_.Run(lines));
  }

  // One simulation tick, as the simulator runs it.
  void Tick() {
    ++tick_;
    // The port counts down before the interpreter steps, so a wait can end in the very tick its
    // sound does. The other order would shift the expected ticks.
    port_.Tick();
    interpreter_.StepProgram();
  }

  void RunProgram(const std::vector<std::string>& statements) {
    StartProgram(statements);
    while (interpreter_.running() && tick_ < 100000) Tick();
  }

  // The process id keeps test runs at the same time out of each other's folder. Nothing creates it
  // until a test needs it.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("varnock_headless_" + std::to_string(::getpid()));
  std::tm time_{};
  int64_t tick_ = 0;
  std::vector<std::string> log_;
  // The callbacks use time_, tick_ and log_, which are therefore declared before the port. The
  // device and the interpreter follow in the order in which they depend on each other.
  HeadlessSoundPort port_{[this](const std::string& line) {
                            log_.push_back(std::to_string(tick_) + " " + line);
                          },
                          [this] { return time_; }, folder_};
  SoundingDevice device_{port_};
  Interpreter interpreter_{device_, *this};
};

TEST_F(HeadlessPortTest, MelodyWaitLastsItsLengthInTicks) {
  RunProgram({"PLAY 1414", "PRINT 1"});
  // 96 ticks of melody: PLAY at tick 1, its wait ends at tick 97 and PRINT
  // runs at tick 98.
  EXPECT_THAT(log_, ElementsAre("0 START", "1 notes C4;48,48;C4;48", "98 > 1 <",
                                "99 END"));
}

TEST_F(HeadlessPortTest, MelodyStringsReachTheGenerator) {
  // KEY takes tick 1. C7;12 sounds from tick 2 to 14, so the next PLAY runs at 15; its melody has
  // no notes and ends at 16. C5;24 lasts from 17 to 41, PLAY 1 logs nothing at 42, and PRINT runs
  // at 43.
  RunProgram({"KEY 7", "PLAY F1", "PLAY 0A", "PLAY 123", "PLAY 1", "PRINT 1"});
  EXPECT_THAT(log_, ElementsAre("0 START", "2 notes C7;12", "15 notes I0;120",
                                "17 notes C5;24", "43 > 1 <", "44 END"));
}

TEST_F(HeadlessPortTest, LoopsMultiplyTheMelodyLength) {
  // Three rounds of 12 ticks make 36: the wait from tick 1 ends at 37 and PRINT runs at 38. The
  // notes are traced once, not per round.
  port_.midi_generator().SetLoops(3);
  RunProgram({"PLAY 11", "PRINT 1"});
  EXPECT_THAT(log_,
              ElementsAre("0 START", "1 notes C4;12", "38 > 1 <", "39 END"));
}

TEST_F(HeadlessPortTest, ClockLastsItsClipsAndRefusesASecondStart) {
  const int64_t ticks = ClipTicks(ClockAnnouncement(17, 45));
  ASSERT_GT(ticks, 100);
  RunProgram({"CLOCK", "PRINT 1"});
  EXPECT_THAT(log_, ElementsAre("0 START",
                                "1 clock EN_BS_TMISWAV EN_BS_05WAV "
                                "EN_BS_HRSWAV EN_BS_45WAV EN_BS_MINSWAV "
                                "EN_BS_PMWAV",
                                std::to_string(ticks + 2) + " > 1 <",
                                std::to_string(ticks + 3) + " END"));
  // A program stopped during the announcement, started again at once: its
  // CLOCK starts nothing and waits for the first one to end.
  StartProgram({"CLOCK"});
  Tick();
  Tick();
  interpreter_.Stop();
  Tick();
  RunProgram({"CLOCK", "PRINT 2"});
  // The first announcement began in tick 1, and ticks 2 and 3 took two ticks off it. With ticks -
  // 2 left at the restart, PRINT runs one tick after its end, at ticks - 1. No second clock line
  // appears.
  EXPECT_THAT(log_,
              ElementsAre("0 START", std::to_string(ticks - 3 + 2) + " > 2 <",
                          std::to_string(ticks - 3 + 3) + " END"));
}

TEST_F(HeadlessPortTest, ClipTicksRoundTheSumUp) {
  const std::vector<std::string> names = {"EN_BS_TMISWAV", "EN_M_80WAV"};
  double seconds = 0;
  for (const std::string& name : names) {
    const std::optional<WaveInfo> info = ReadWaveInfo(*FindClip(name));
    seconds += static_cast<double>(info->Frames()) / info->sample_rate;
  }
  // A second has 100 ticks. The sum is rounded up once; rounding each clip could make the total a
  // tick too long.
  EXPECT_EQ(ClipTicks(names), static_cast<int64_t>(std::ceil(seconds * 100)));
  // An unknown name adds no time.
  EXPECT_EQ(ClipTicks(std::vector<std::string>{"EN_XX"}), 0);
}

TEST_F(HeadlessPortTest, VoiceClipsTakeNoTicks) {
  std::filesystem::create_directories(folder_ / "WAV");
  const std::filesystem::path file = folder_ / "WAV" / "300.WAV";
  // The content is no complete wave, which is enough here because the port just names the file.
  std::ofstream(file) << "RIFF";
  // Numbers from 100 on go to the second voice, so 105 is EN_F_05WAV. 300 is found in the folder
  // and 301 is not. The two negative numbers take ticks 6 and 7 without a trace line, which puts
  // PRINT at tick 8.
  RunProgram({"VOICEX 7", "VOICEX 105", "VOICEX 94", "VOICEX 300", "VOICEX 301",
              "VOICEX -1", "VOICEX 0-1", "PRINT 1"});
  std::filesystem::remove_all(folder_);
  EXPECT_THAT(
      log_, ElementsAre("0 START", "1 clip EN_M_07WAV", "2 clip EN_F_05WAV",
                        "3 clip none", "4 clip " + file.string(), "5 clip none",
                        "8 > 1 <", "9 END"));
}

}  // namespace
}  // namespace varnock
