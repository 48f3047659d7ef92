#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "walls/wall_error.h"
#include "walls/wall_number.h"
#include "walls/wall_records.h"

namespace varnock::cli {

int WallsCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const std::string path =
      arguments.Positionals(1, "varnock-sim walls FILE.wls")[0];
  std::vector<WallRecord> records;
  try {
    records = ReadWallRecords(path);
  } catch (const WallFileError& e) {
    throw UsageError(e.what());
  }
  std::string out;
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

}  // namespace varnock::cli
