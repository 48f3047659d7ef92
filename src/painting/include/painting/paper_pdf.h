#pragma once

#include <QString>
#include <functional>
#include <string>

class QPagedPaintDevice;

namespace varnock {

/// The bytes of a PDF document of A4 pages, titled title, that paint puts
/// on the device it is given (as PaintProgramPaper and PaintTaskSheets
/// do). Needs a running QGuiApplication, on whose image thread it paints
/// (RunQtImageWork); throws QtImageWorkError as that does, and what paint
/// throws.
std::string PaperPdf(const QString& title,
                     const std::function<void(QPagedPaintDevice&)>& paint);

/// Sets up device as every paper of this program is: A4, upright, with
/// margins of 15 mm.
void SetUpPaper(QPagedPaintDevice& device);

}  // namespace varnock
