#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/grade/grade_report.h"

namespace varnock::cli {

/// One report format of grade: a row of the table of formats.
struct ReportFormat {
  /// Its name after --format.
  std::string_view name;
  /// Whether it shows a picture of each run's arena.
  bool pictures = false;
  /// The whole report.
  std::string (*write)(const GradeReport& report) = nullptr;
  /// The same bytes handed on piece by piece, for a report too large to
  /// hold whole; null when it is written whole.
  void (*stream)(const GradeReport& report, const ByteSink& out) = nullptr;
};

/// Every format, the default first.
const std::vector<ReportFormat>& ReportFormats();

/// The format of that name; null for none.
const ReportFormat* FindReportFormat(std::string_view name);

/// The formats' names, in order.
std::vector<std::string> ReportFormatNames();

/// The formats in words for the help: "table (default), csv or json".
std::string ReportFormatsHelp();

}  // namespace varnock::cli
