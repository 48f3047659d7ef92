/*
 * Lists the records of a wall file on standard output, one line for each wall with tabs between
 * the fields.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "walls/wall_error.h"
#include "walls/wall_number.h"
#include "walls/wall_records.h"

namespace varnock::cli {
namespace {

int ListWalls(const std::string& path) {
  std::vector<WallRecord> records;
  try {
    records = ReadWallRecords(path);
  } catch (const WallFileError& e) {
    throw UsageError(e.what());
  }
  std::string out;
  // A line holds the name, x, y, width and angle, so five fields with four tabs; the order is part
  // of the output format.
  for (const WallRecord& record : records) {
    out += record.name;
    for (const double number :
         {record.x, record.y, record.width, record.angle}) {
      out += '\t';
      out += FormatWallNumber(number);
    }
    out += '\n';
  }
  std::cout << out << std::flush;
  return 0;
}

}  // namespace

CommandAction DefineWallsCommand(CLI::App& app) {
  // Shared with the returned action, because the parser stores the path only after this function
  // has returned.
  auto path = std::make_shared<std::string>();
  app.add_option("FILE.wls", *path, Translate("CommandLine", "the wall file"))
      ->required();
  return [path] { return ListWalls(*path); };
}

}  // namespace varnock::cli
