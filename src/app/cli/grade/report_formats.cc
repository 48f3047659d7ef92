/*
 * Keeps the report formats in one table, from which the lookup by name, the list of names and the
 * help text are all drawn, so a new row reaches all three.
 */
#include "cli/grade/report_formats.h"

#include "cli/grade/grade_report.h"

namespace varnock::cli {

// The table is built once and lives until the program ends, so pointers from FindReportFormat stay
// valid.
const std::vector<ReportFormat>& ReportFormats() {
  static const std::vector<ReportFormat> formats = {
      {"table", false, GradeTable},
      {"csv", false, GradeCsv},
      {"gradebook", false, GradeGradebook},
      {"json", false, GradeJson},
      {"junit", false, GradeJunit},
      {"html", true, GradeHtml, WriteGradeHtml},
  };
  return formats;
}

const ReportFormat* FindReportFormat(std::string_view name) {
  for (const ReportFormat& format : ReportFormats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::vector<std::string> ReportFormatNames() {
  std::vector<std::string> names;
  for (const ReportFormat& format : ReportFormats()) {
    names.emplace_back(format.name);
  }
  return names;
}

std::string ReportFormatsHelp() {
  const std::vector<std::string> names = ReportFormatNames();
  std::string help;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Gives "table (default), csv, gradebook, json, junit or html" for the present rows.
    if (i > 0) help += i + 1 == names.size() ? " or " : ", ";
    help += names[i];
    if (i == 0) help += " (default)";
  }
  return help;
}

}  // namespace varnock::cli
