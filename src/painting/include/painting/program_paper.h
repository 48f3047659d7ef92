#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "check/finding.h"

class QPagedPaintDevice;

namespace varnock {

/// A program as it goes on paper.
struct ProgramPaper {
  /// What every page's header names: the program's file name.
  QString name;
  /// The program's lines as the pupil reads them, without line breaks.
  QStringList lines;
  /// What the checker says of them, in the order of their lines.
  std::vector<Finding> findings;
};

/// Paints paper on device's pages (begun and ended here): each line with
/// its number, 1 for the first, in a column of its own, long lines wrapped
/// under their text; under a line each finding on it, with its word (error,
/// warning) and column; at the end how many errors and warnings there are.
/// Needs a running QGuiApplication for its text.
void PaintProgramPaper(QPagedPaintDevice& device, const ProgramPaper& paper);

}  // namespace varnock
