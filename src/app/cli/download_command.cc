#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "download/download_image.h"
#include "download/download_protocol.h"
#include "download/receive_queue.h"
#include "download/serial_port.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

constexpr std::string_view kUsage =
    "varnock-sim download --port DEVICE PROGRAM.txt";

}  // namespace

int DownloadCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const std::optional<std::string> device = arguments.TakeOption("--port");
  const std::string path = arguments.Positionals(1, kUsage)[0];
  if (!device)
    throw UsageError("no --port given; usage: " + std::string(kUsage));

  const std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ReadProgramFile(path)));

  ReceiveQueue queue;
  SerialPort port(queue);
  TransferResult result;
  result.size = image.size();
  try {
    port.Open(*device);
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

}  // namespace varnock::cli
