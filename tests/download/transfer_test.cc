/*
 * Runs whole transfers between DownloadProtocol and a SimulatedRobot over a pseudo-terminal, then
 * compares the host's TransferResult with the robot's record. A good transfer sends the start
 * frame, takes the robot's first frame, sends the size block, takes the second frame and then
 * sends the image in blocks of up to 64 bytes. The fault tests change the robot's script or put
 * noise on one direction of the line. The last tests run the same transfer inside SendDataThread
 * and check how it completes and how it stops.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "download/download_protocol.h"
#include "download/frame.h"
#include "download/receive_queue.h"
#include "download/send_data_thread.h"
#include "download/serial_port.h"
#include "simulated_robot.h"

namespace varnock {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::HasSubstr;
using testing::StartsWith;
using varnock::robot_sim::DropByte;
using varnock::robot_sim::FlipBits;
using varnock::robot_sim::RobotRecord;
using varnock::robot_sim::RobotScript;
using varnock::robot_sim::SimulatedRobot;

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The factor 7 is odd, so the values repeat only after 256 bytes. Neighbouring 64-byte blocks
    // therefore differ, the first starting with 3 and the second with 195, and a swapped or
    // repeated block shows up in the comparison.
    bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  return bytes;
}

const Bytes kStartFrameOnWire = {0x07, 0x00, 0x54, 0x43, 0xE8, 0x03,
                                 0x00, 0xFA, 0x7C, 0x02, 0x06};

// A byte time-out that a robot thread starved by a busy machine still meets;
// tests of the time-out itself use the protocol's own.
constexpr TransferTimings kPatientTimings{.byte_timeout =
                                              std::chrono::milliseconds(2000)};

// The host's end of the line: a real serial port on the robot's pty.
struct Host {
  // Opening happens in the constructor, so the robot must exist first, and a port that fails to
  // open ends the test with an exception.
  explicit Host(const SimulatedRobot& robot,
                TransferTimings patience = kPatientTimings)
      : timings(patience) {
    port.Open(robot.device_path());
  }

  TransferResult Send(const Bytes& image,
                      const TransferProgress& progress = {}) {
    // Each call makes a new protocol object but keeps the port and queue, so whatever the queue
    // already holds is there when the transfer starts.
    DownloadProtocol protocol(port, queue, timings);
    return protocol.Transfer(image, progress);
  }

  TransferTimings timings;
  // The queue must be declared before the port, which is built on it. Members are destroyed in
  // reverse order, so the port goes first and never outlives the queue it fills.
  ReceiveQueue queue;
  SerialPort port{queue};
};

TEST(TransferTest, HundredBytesGoOutAsBlocksOf64And36) {
  SimulatedRobot robot;
  Host host(robot);
  const Bytes image = Pattern(100);
  std::vector<std::pair<std::size_t, std::size_t>> progress;

  const TransferResult result =
      host.Send(image, [&](std::size_t sent, std::size_t total) {
        progress.emplace_back(sent, total);
      });

  ASSERT_FALSE(result.failed) << result.reason;
  EXPECT_EQ(result.size, 100u);
  // The first 11 bytes on the wire are the start frame. The four accepted frames are the start
  // command, the size block and two data blocks, of 64 and 36 bytes.
  const RobotRecord record = robot.record();
  EXPECT_EQ(Bytes(record.wire.begin(), record.wire.begin() + 11),
            kStartFrameOnWire);
  ASSERT_EQ(record.frames.size(), 4u);
  EXPECT_EQ(record.frames[1], SizeBlock(100));
  EXPECT_EQ(record.frames[1][0], 0x64);
  EXPECT_EQ(record.frames[1][1], 0x00);
  EXPECT_EQ(record.frames[2].size(), 64u);
  EXPECT_EQ(record.frames[3].size(), 36u);
  EXPECT_EQ(record.image, image);
  EXPECT_EQ(record.answers, Bytes({kFrameAccepted, kFrameAccepted}));
  // Progress is reported once before the first block and again after each one, so two blocks give
  // three calls.
  EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, std::size_t>>{
                          {0, 2}, {1, 2}, {2, 2}}));
}

TEST(TransferTest, WholeBlocksLeaveNoEmptyBlock) {
  SimulatedRobot robot;
  Host host(robot);
  const Bytes image = Pattern(128);
  ASSERT_FALSE(host.Send(image).failed);
  const RobotRecord record = robot.record();
  // Start, size and two full blocks make four frames. An empty fifth could not even be expressed,
  // since a length byte of 0 stands for 256 data bytes.
  ASSERT_EQ(record.frames.size(), 4u);
  EXPECT_EQ(record.image, image);
}

TEST(TransferTest, SilentRobotFailsAfterTheByteTimeout) {
  SimulatedRobot robot(RobotScript{.silent = true});
  Host host(robot, TransferTimings{});
  const auto start = std::chrono::steady_clock::now();
  const TransferResult result = host.Send(Pattern(16));
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.reason, "GetChar Timeout");
  EXPECT_EQ(CompletionText(result), "16 bytes data send fail");
  // The lower bound shows that the host really waited for an answer. The upper one is loose so
  // that a slow machine still passes.
  EXPECT_GE(elapsed, std::chrono::milliseconds(95));
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  // Exactly one start frame went out: a time-out ends the transfer, whereas a refused frame is
  // sent again.
  EXPECT_EQ(robot.record().wire, kStartFrameOnWire);
}

// A robot that floods the line ends the transfer with a reason, and the
// queue never holds more than its capacity.
TEST(TransferTest, FloodingRobotFailsWithBoundedMemory) {
  SimulatedRobot robot(RobotScript{.silent = true});
  Host host(robot);
  const Bytes burst(4096, 0x55);
  // This is 64 * 4096 = 262144 bytes. SendRaw returns only when the pseudo-terminal has taken
  // them, so the port has to keep reading even while the queue is dropping data.
  for (int i = 0; i < 64; ++i) robot.SendRaw(burst);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!host.queue.Overflowed() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(host.queue.Overflowed());
  EXPECT_LE(host.queue.Size(), kReceiveQueueCapacity);

  // The robot is silent and sends nothing more, yet the transfer must fail: an overflow from
  // before the start still counts.
  const TransferResult result = host.Send(Pattern(16));
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.reason, kReceiveOverflow);
  EXPECT_LE(host.queue.Size(), kReceiveQueueCapacity);
}

TEST(ReceiveQueueTest, DropsWhatPassesTheCapacityUntilCleared) {
  ReceiveQueue queue(4);
  const Bytes three = {1, 2, 3};
  queue.Push(three);
  EXPECT_FALSE(queue.Overflowed());
  queue.Push(three);
  EXPECT_TRUE(queue.Overflowed());
  // The second push would make six bytes in a queue of four. It is dropped as a whole; no single
  // byte of it is used to fill the last place.
  EXPECT_EQ(queue.Size(), 3u);
  // The three bytes are still stored, but an overflowed queue hands out nothing until Clear, so a
  // reader cannot mistake a stream with a gap for a complete one.
  EXPECT_EQ(queue.Take(std::chrono::milliseconds(0)), std::nullopt);
  queue.Clear();
  EXPECT_FALSE(queue.Overflowed());
  queue.Push(three);
  EXPECT_EQ(queue.Take(std::chrono::milliseconds(0)), 1);
}

TEST(TransferTest, StartRefusedElevenTimesFails) {
  for (const auto& [refusals, fails] : {std::pair{10, false}, {11, true}}) {
    SCOPED_TRACE(refusals);
    SimulatedRobot robot(RobotScript{.refuse_start = refusals});
    Host host(robot);
    const TransferResult result = host.Send(Pattern(10));
    EXPECT_EQ(result.failed, fails) << result.reason;
    if (fails) {
      EXPECT_THAT(result.reason, HasSubstr("start command"));
    }
    // Both cases see 11 start frames. With 10 refusals the eleventh is accepted, and with 11 the
    // host gives up instead of sending a twelfth.
    EXPECT_EQ(robot.record().start_frames, 11);
  }
}

TEST(TransferTest, AnswerFrameWithLengthByteZeroCarries256Bytes) {
  SimulatedRobot robot(RobotScript{.first_answer = Pattern(256)});
  Host host(robot);
  const TransferResult result = host.Send(Pattern(10));
  EXPECT_FALSE(result.failed) << result.reason;
  // The host accepted the long frame at its first sending, so it read the 0 length byte as 256.
  EXPECT_EQ(robot.record().answers.front(), kFrameAccepted);
}

TEST(TransferTest, SecondAnswerMustBeginAAAA) {
  const struct {
    Bytes answer;
    bool fails;
  } cases[] = {
      {{0xAA, 0xAA}, false}, {{0xAA, 0xAA, 0x00, 0x13}, false},
      {{0xAA, 0x55}, true},  {{0x55, 0xAA}, true},
      {{0xAA}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.answer));
    SimulatedRobot robot(RobotScript{.second_answer = c.answer});
    Host host(robot);
    const TransferResult result = host.Send(Pattern(10));
    EXPECT_EQ(result.failed, c.fails) << result.reason;
    if (c.fails) {
      EXPECT_THAT(result.reason, HasSubstr("AA AA"));
      // No data block may reach the robot before its second answer has been checked.
      EXPECT_TRUE(robot.record().image.empty());
    }
  }
}

// Indices count the bytes of one direction. Host to robot: the start frame
// is bytes 0 to 10, the answer to the robot's first frame byte 11, the size
// frame bytes 12 to 86, the answer byte 87, the first data block from 88.
// Robot to host: its answer to the start frame is byte 0, its first frame
// (01 01 01 00 01) bytes 1 to 5.
TEST(TransferTest, FlippedBitIsCaughtAndRetried) {
  const struct {
    const char* where;
    bool to_robot;
    std::size_t index;
    uint8_t mask;
  } cases[] = {
      {"start frame data", true, 1, 0x01},
      {"start frame last data", true, 7, 0x80},
      {"start frame sum low", true, 8, 0x10},
      {"start frame sum high", true, 9, 0x01},
      {"start frame xor", true, 10, 0x40},
      {"data block", true, 98, 0x04},
      {"robot frame data", false, 2, 0x01},
      {"robot frame sum low", false, 3, 0x80},
      {"robot frame sum high", false, 4, 0x02},
      {"robot frame xor", false, 5, 0x20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // The noise goes on one direction only, and the other stays as it was sent. The index keeps
    // counting through repeated frames, so the fault hits the first sending and the repeat arrives
    // intact.
    RobotScript script;
    (c.to_robot ? script.from_host : script.to_host) =
        FlipBits(c.index, c.mask);
    SimulatedRobot robot(std::move(script));
    Host host(robot);
    const Bytes image = Pattern(70);

    const TransferResult result = host.Send(image);

    ASSERT_FALSE(result.failed) << result.reason;
    const RobotRecord record = robot.record();
    EXPECT_EQ(record.image, image);
    if (c.to_robot) {
      EXPECT_EQ(record.bad_frames, 1);
    } else {
      // The robot's first frame is rejected once and accepted on its repeat; the last accepted
      // byte answers its second frame.
      EXPECT_EQ(record.answers,
                Bytes({kFrameRejected, kFrameAccepted, kFrameAccepted}));
    }
  }
}

// A wrong length or a missing byte makes the two ends disagree on where a frame stops, which
// checksums alone cannot repair. For example 0x07 with bit 0x08 flipped reads as 15, so the robot
// waits for 18 more bytes while only 10 come, and the host gets no answer. The cases ask only for
// a failure with some reason.
TEST(TransferTest, LostOrGarbledFramingEndsInCleanFailure) {
  const struct {
    const char* where;
    bool to_robot;
    robot_sim::LineFault fault;
  } cases[] = {
      {"byte lost in start frame", true, DropByte(5)},
      {"byte lost in robot frame", false, DropByte(2)},
      {"byte lost in data block", true, DropByte(100)},
      {"start length too short", true, FlipBits(0, 0x01)},
      {"start length too long", true, FlipBits(0, 0x08)},
      {"robot length too long", false, FlipBits(1, 0x02)},
      {"robot length zero", false, FlipBits(1, 0x01)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    RobotScript script;
    (c.to_robot ? script.from_host : script.to_host) = c.fault;
    SimulatedRobot robot(std::move(script));
    // The protocol's own time-outs are used here because most of these cases are expected to run
    // into them.
    Host host(robot, TransferTimings{});
    const TransferResult result = host.Send(Pattern(100));
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.reason.empty());
  }
}

TEST(TransferTest, ImageTooLargeForTheSizeFieldIsRefusedUnsent) {
  // The size block has two bytes for the size, so 65535 is the largest that fits. That image gets
  // as far as the start frame, which the silent robot leaves unanswered.
  for (const auto& [size, sends] :
       {std::pair<std::size_t, bool>{65535, true}, {65536, false}}) {
    SCOPED_TRACE(size);
    SimulatedRobot robot(RobotScript{.silent = true});
    Host host(robot, TransferTimings{});
    const TransferResult result = host.Send(Bytes(size, 0x41));
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.size, size);
    if (sends) {
      EXPECT_EQ(result.reason, "GetChar Timeout");
      EXPECT_EQ(robot.record().wire, kStartFrameOnWire);
    } else {
      EXPECT_THAT(result.reason, HasSubstr("65535"));
      // Gives the robot's thread time to record any byte sent by mistake, since an empty record
      // read at once would prove little.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_TRUE(robot.record().wire.empty());
    }
  }
}

TEST(TransferTest, ClosedPortFailsAtOnce) {
  ReceiveQueue queue;
  SerialPort port(queue);
  DownloadProtocol protocol(port, queue);
  const TransferResult result = protocol.Transfer(Pattern(16));
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.reason, "the port is not open");
}

TEST(SendDataThreadTest, ReportsCompletionFromItsOwnThread) {
  SimulatedRobot robot;
  Host host(robot);
  std::promise<std::pair<TransferResult, std::thread::id>> done;
  const Bytes image = Pattern(20);
  {
    SendDataThread sender(
        host.port, host.queue, image, {}, [&](const TransferResult& result) {
          done.set_value({result, std::this_thread::get_id()});
        });
    // The transfer may already be over here. A promise keeps its value, so get_future still works
    // after set_value.
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
    const auto [result, thread] = future.get();
    EXPECT_FALSE(result.failed) << result.reason;
    EXPECT_NE(thread, std::this_thread::get_id());
  }
  EXPECT_EQ(robot.record().image, image);
}

TEST(SendDataThreadTest, DestroyingItStopsARunningTransfer) {
  SimulatedRobot robot;
  Host host(robot);
  // These three outlive the inner block because the callbacks write to them by reference from the
  // sender's thread.
  std::promise<void> first_block;
  TransferResult outcome;
  int completions = 0;
  {
    // 64 blocks with 50 ms pauses would take over three seconds.
    SendDataThread sender(
        host.port, host.queue, Pattern(64 * 64),
        [&](std::size_t sent, std::size_t) {
          // The call with 0 comes before any block is sent. Testing for exactly 1 also keeps
          // set_value to a single call, as a second would throw.
          if (sent == 1) first_block.set_value();
        },
        [&](const TransferResult& result) {
          outcome = result;
          ++completions;
        });
    ASSERT_EQ(first_block.get_future().wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
  }
  // Nothing waits or locks here, so the destructor at the end of the block must have let the
  // completion call finish. A stopped transfer still reports exactly once.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.reason, "the transfer was stopped");
}

}  // namespace
}  // namespace varnock
