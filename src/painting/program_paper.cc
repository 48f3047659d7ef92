/*
 * Sets a program on paper with the checker's findings between its lines. One index, next, walks
 * the findings while the loop walks the lines, so the findings must come in the order of their
 * lines. Program text, findings and summary go through one PaperPen, which turns the pages; the
 * line numbers are drawn straight with the painter.
 */
#include "painting/program_paper.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "base/translation.h"
#include "painting/paper_pen.h"

namespace varnock {
namespace {

constexpr double kTextPoints = 10;
const QColor kNumberColor(110, 110, 110);
const QColor kErrorColor(170, 0, 0);
const QColor kWarningColor(140, 90, 0);

// A finding as it stands under its line: "▲ error, column 7: …" for an
// error, "● warning, …" for a warning, so that black ink tells them apart.
QString FindingLine(const Finding& finding) {
  const bool error = finding.severity == Severity::kError;
  // All four parts go in with one call, so that a %1 inside a message is left as written.
  return QString("%1 %2, %3: %4")
      .arg(error ? "▲" : "●", QString::fromUtf8(SeverityName(finding.severity)),
           QString::fromStdString(
               FillTemplate(Translate("Paper", "column {0}"),
                            {std::to_string(finding.column)})),
           QString::fromStdString(finding.message));
}

void WriteFinding(PaperPen& pen, const Finding& finding, const QFont& font,
                  double text_left) {
  pen.Write(FindingLine(finding), font, text_left + pen.Points(12),
            finding.severity == Severity::kError ? kErrorColor : kWarningColor);
}

QString Summary(const std::vector<Finding>& findings) {
  if (findings.empty()) {
    return QString::fromStdString(
        Translate("Paper", "The checker finds nothing to say."));
  }
  int errors = 0;
  for (const Finding& finding : findings) {
    errors += finding.severity == Severity::kError ? 1 : 0;
  }
  // Whatever is not an error counts as a warning.
  const int warnings = static_cast<int>(findings.size()) - errors;
  return QString::fromStdString(
      FillTemplate(Translate("Paper",
                             "The checker finds errors: {0}, "
                             "warnings: {1}."),
                   {std::to_string(errors), std::to_string(warnings)}));
}

}  // namespace

void PaintProgramPaper(QPagedPaintDevice& device, const ProgramPaper& paper) {
  QPainter painter(&device);
  // The pen writes the first header as it is made, so the painter must already be active.
  PaperPen pen(painter, device, paper.name);
  QFont code = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  code.setPointSizeF(kTextPoints);
  QFont finding = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  finding.setPointSizeF(kTextPoints - 1);
  finding.setItalic(true);
  const QFontMetricsF metrics(code, &device);
  // Room for the widest number and a gap after it.
  const QString widest = QString::number(paper.lines.size());
  // The last number has the most digits: with 120 lines the column is five characters wide, and
  // the label 7 starts two characters in, so that numbers line up on the right.
  const double text_left = metrics.horizontalAdvance(widest + "  ");
  std::size_t next = 0;
  for (qsizetype i = 0; i < paper.lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const QString label = QString::number(number);
    const QRectF row = pen.Write(paper.lines[i], code, text_left);
    // Write leaves the painter in the text's colour, so the number sets its own.
    painter.setFont(code);
    painter.setPen(kNumberColor);
    painter.drawText(
        QPointF(text_left - metrics.horizontalAdvance(label + "  "),
                row.top() + metrics.ascent()),
        label);
    for (; next < paper.findings.size() && paper.findings[next].line <= number;
         ++next) {
      WriteFinding(pen, paper.findings[next], finding, text_left);
    }
  }
  // An empty program's findings, which have no line to stand under.
  for (; next < paper.findings.size(); ++next) {
    // A finding past the last line ends up here too.
    WriteFinding(pen, paper.findings[next], finding, text_left);
  }
  pen.Skip(kTextPoints);
  QFont summary = finding;
  summary.setItalic(false);
  pen.Write(Summary(paper.findings), summary);
}

}  // namespace varnock
