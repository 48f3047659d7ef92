/*
 * Encodes a program as a download image and writes it to a file or prints it as hex.
 * DefineImageCommand binds the command line to an ImageOptions and returns the action that later
 * runs MakeImage on it. MakeImage checks the options first, then reads, splits and encodes the
 * program.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "download/download_image.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

constexpr std::size_t kHexBytesPerLine = 16;

struct ImageOptions {
  std::string program;
  std::string output;
  bool hex = false;
};

// Upper-case hex pairs separated by blanks, 16 to a line.
std::string HexLines(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Two hex digits and the closing NUL; a byte never needs more.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    text += pair;
    // The last byte ends its line even when the line is short: 17 bytes give a line of 16 and a
    // line of 1. No bytes give an empty text.
    const bool line_end =
        (i + 1) % kHexBytesPerLine == 0 || i + 1 == bytes.size();
    text += line_end ? '\n' : ' ';
  }
  return text;
}

int MakeImage(const ImageOptions& options) {
  // True when both are given (true == true) and when neither is (false == false), so exactly one
  // form of output passes.
  if (options.hex == !options.output.empty()) {
    throw CommandLineError(
        Translate("CommandLine", "give either -o FILE or --hex"));
  }
  if (!options.output.empty()) CheckOutput(options.output);

  const std::vector<uint8_t> image =
      EncodeDownloadImage(SplitProgramText(ReadProgramFile(options.program)));
  if (options.hex) {
    std::cout << HexLines(image);
  } else {
    WriteOutput(options.output, image);
  }
  return 0;
}

}  // namespace

CommandAction DefineImageCommand(CLI::App& app) {
  // CLI11 writes into these fields while parsing, after this function has returned; the copy in
  // the action keeps them alive until then.
  auto options = std::make_shared<ImageOptions>();
  app.add_option("PROGRAM.txt", options->program,
                 Translate("CommandLine",
                           "the program; - reads it from standard input"))
      ->required();
  app.add_option("-o", options->output,
                 Translate("CommandLine",
                           "writes the image into FILE; - writes it to "
                           "standard output"))
      ->type_name("FILE");
  app.add_flag(
      "--hex", options->hex,
      Translate("CommandLine", "prints the image in hex, 16 bytes to a line"));
  return [options] { return MakeImage(*options); };
}

}  // namespace varnock::cli
