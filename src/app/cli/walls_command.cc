#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"
#include "walls/wall_number.h"

namespace varnock::cli {

int WallsCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const std::string path =
      arguments.Positionals(1, "varnock-sim walls FILE.wls")[0];
  WallFile file;
  try {
    file = ReadWallFile(path);
  } catch (const WallFileError& e) {
    throw UsageError(e.what());
  }
  std::string out;
  for (const pugi::xml_node wall : file.walls) {
    const WallRecord record = ReadWallValues(wall);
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
