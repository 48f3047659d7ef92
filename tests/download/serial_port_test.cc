/*
 * Runs SerialPort on real pseudo-terminals and checks device naming, error texts, reception and
 * release of the port. The simulated robots are silent: they read what arrives and send only what
 * a test hands to SendRaw. Those bytes pass through the port into the ReceiveQueue it was built
 * with, and the test takes them from there.
 */
#include "download/serial_port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "simulated_robot.h"

namespace varnock {
namespace {

using testing::HasSubstr;
using varnock::robot_sim::RobotScript;
using varnock::robot_sim::SimulatedRobot;

TEST(SerialDevicePathTest, BareNamesLiveInDev) {
  EXPECT_EQ(SerialDevicePath("ttyUSB0"), "/dev/ttyUSB0");
  EXPECT_EQ(SerialDevicePath("/dev/pts/3"), "/dev/pts/3");
  EXPECT_EQ(SerialDevicePath("./port"), "./port");
}

TEST(SerialPortTest, OpenFailuresNameTheDeviceAndLeaveItClosed) {
  SimulatedRobot robot(RobotScript{.silent = true});
  ReceiveQueue holder_queue;
  SerialPort holder(holder_queue);
  // The holder keeps the device open through the whole loop, which is what makes the last case
  // report a port in use.
  holder.Open(robot.device_path());

  const struct {
    std::string name;
    std::string message;
  } cases[] = {
      {"", "no port chosen"},
      {"COM1", "cannot open /dev/COM1: No such file or directory"},
      {"/dev/null", "cannot open /dev/null: not a serial port"},
      {robot.device_path(),
       "cannot open " + robot.device_path() + ": the port is in use"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiveQueue queue;
    SerialPort port(queue);
    try {
      port.Open(c.name);
      ADD_FAILURE() << "opened";
    } catch (const PortError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(port.IsOpen());
    EXPECT_THROW(port.WriteByte(0x00), TransferError);
  }
}

TEST(SerialPortTest, ReceivedBytesReachTheQueueAndCloseFreesThePort) {
  SimulatedRobot robot(RobotScript{.silent = true});
  ReceiveQueue queue;
  SerialPort port(queue);
  port.Open(robot.device_path());
  EXPECT_EQ(port.device(), robot.device_path());

  const uint8_t bytes[] = {0x5A, 0x00, 0xA5};
  robot.SendRaw(bytes);
  for (uint8_t expected : bytes) {
    EXPECT_EQ(queue.Take(std::chrono::seconds(5)), expected);
  }
  // Nothing may follow the three bytes. The 0x00 among them shows that zero is ordinary data on
  // this line.
  EXPECT_EQ(queue.Take(std::chrono::milliseconds(20)), std::nullopt);

  port.WriteByte(0x42);
  port.WaitUntilSent();
  port.Close();
  EXPECT_FALSE(port.IsOpen());
  EXPECT_THAT(port.device(), testing::IsEmpty());

  // A second program may now take the port.
  ReceiveQueue other_queue;
  SerialPort other(other_queue);
  EXPECT_NO_THROW(other.Open(robot.device_path()));
}

}  // namespace
}  // namespace varnock
