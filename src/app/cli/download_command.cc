/*
 * Sends a program to the robot over a serial port. Setup registers the arguments on the CLI11 app
 * and returns an action; parsing fills the options, then the action encodes the program, opens the
 * port and runs the transfer. A failed transfer gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "download/download_image.h"
#include "download/download_protocol.h"
#include "download/receive_queue.h"
#include "download/serial_port.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

struct DownloadOptions {
  std::string device;
  std::string program;
};

int Download(const DownloadOptions& options) {
  // Encoding comes before the port is opened, so whatever this throws leaves the device untouched.
  const std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ReadProgramFile(options.program)));

  ReceiveQueue queue;
  SerialPort port(queue);
  TransferResult result;
  result.size = image.size();
  try {
    port.Open(options.device);
    queue.Clear();
    port.ClearBuffers();
    DownloadProtocol protocol(port, queue);
    result = protocol.Transfer(image);
  } catch (const PortError& e) {
    result.reason = e.what();
  }

  std::cout << CompletionText(result) << "\n" << std::flush;
  if (result.failed)
    std::cerr << "varnock-sim download: " << result.reason << "\n";
  return result.failed ? 1 : 0;
}

}  // namespace

CommandAction DefineDownloadCommand(CLI::App& app) {
  // CLI11 keeps references to these fields and writes them while parsing, after this function has
  // returned; the action's copy keeps them alive.
  auto options = std::make_shared<DownloadOptions>();
  app.add_option(
         "--port", options->device,
         Translate("CommandLine",
                   "the serial port the robot is on, such as /dev/ttyUSB0"))
      ->type_name("DEVICE")
      ->required();
  app.add_option("PROGRAM.txt", options->program,
                 Translate("CommandLine",
                           "the program; - reads it from standard input"))
      ->required();
  return [options] { return Download(*options); };
}

}  // namespace varnock::cli
