#include <cstdio>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "download/download_image.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

constexpr std::string_view kUsage =
    "varnock-sim image PROGRAM.txt (-o FILE | --hex)";

constexpr std::size_t kHexBytesPerLine = 16;

// Upper-case hex pairs separated by blanks, 16 to a line.
std::string HexLines(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    text += pair;
    const bool line_end =
        (i + 1) % kHexBytesPerLine == 0 || i + 1 == bytes.size();
    text += line_end ? '\n' : ' ';
  }
  return text;
}

}  // namespace

int ImageCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const bool hex = arguments.TakeFlag("--hex");
  const std::optional<std::string> output = arguments.TakeOption("-o");
  const std::string path = arguments.Positionals(1, kUsage)[0];
  if (hex == output.has_value()) {
    throw UsageError("give either -o FILE or --hex; usage: " +
                     std::string(kUsage));
  }
  if (output) CheckOutputFile(*output);

  const std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ReadProgramFile(path)));
  if (hex) {
    std::cout << HexLines(image);
  } else {
    WriteOutputFile(*output, image);
  }
  return 0;
}

}  // namespace varnock::cli
