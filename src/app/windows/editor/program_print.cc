/*
 * Prints the program or writes it to a PDF file, both from a ProgramPaper that Paper() gathers
 * anew for each command. PaintProgramPaper draws it on either device, so a change to the layout
 * reaches both outputs. Export reports its outcome through Message; a cancelled dialog ends either
 * command without one.
 */
#include "windows/editor/program_print.h"

#include <QAction>
#include <QFileInfo>
#include <QPrinter>

#include "base/files.h"
#include "check/diagnostics.h"
#include "painting/paper_pdf.h"
#include "painting/program_paper.h"
#include "simulation/qt_image_work.h"
#include "windows/common/command_action.h"
#include "windows/editor/program_document.h"

namespace varnock {

ProgramPrint::ProgramPrint(ProgramDocument* document, QObject* parent)
    : QObject(parent),
      document_(document),
      print_(NewCommandAction("ActionPrint", tr("Print…"), "Ctrl+P",
                              tr("Print the program with its line numbers "
                                 "and what the checker finds"),
                              this)),
      export_(NewCommandAction("ActionExportPdf", tr("Export PDF…"),
                               "Ctrl+Shift+P",
                               tr("Save the program as it is printed, in a "
                                  "PDF file"),
                               this)) {
  connect(print_, &QAction::triggered, this, &ProgramPrint::Print);
  connect(export_, &QAction::triggered, this, &ProgramPrint::ExportPdf);
}

ProgramPaper ProgramPrint::Paper() const {
  ProgramPaper paper;
  const QString& file = document_->ProgramFileName();
  paper.name = file.isEmpty() ? tr("untitled") : QFileInfo(file).fileName();
  // A closing line break gives one more, empty line: "A\n" splits into two.
  const QString text = document_->Text();
  // An empty editor has no line, as the program it runs has none.
  if (!text.isEmpty()) paper.lines = text.split('\n');
  paper.findings = DiagnoseProgram(document_->Lines());
  return paper;
}

void ProgramPrint::Print() {
  const ProgramPaper paper = Paper();
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so that what the user picks there has the last word.
  SetUpPaper(printer);
  printer.setDocName(paper.name);
  if (!document_->dialogs()->ChoosePrinter(document_->window(), &printer)) {
    return;
  }
  PaintProgramPaper(printer, paper);
}

void ProgramPrint::ExportPdf() {
  // The suggestion drops only the last suffix: "a.b.txt" gives "a.b.pdf". A program that has no
  // file yet suggests nothing.
  const QString& program = document_->ProgramFileName();
  // Beside the program, under its name.
  const QString suggested =
      program.isEmpty() ? QString()
                        : QFileInfo(program).path() + "/" +
                              QFileInfo(program).completeBaseName() + ".pdf";
  const QString name = document_->dialogs()->SaveFileNameAs(
      document_->window(), tr("Export PDF"), tr("PDF file (*.pdf)"), "pdf",
      suggested);
  if (name.isEmpty()) return;
  // QFileInfo compares the files the paths lead to, so another spelling of the program's path is
  // caught too.
  if (!program.isEmpty() && QFileInfo(name) == QFileInfo(program)) {
    emit Message(
        tr("The PDF file would replace the program: choose another name."));
    return;
  }
  const ProgramPaper paper = Paper();
  try {
    // PaperPdf is an argument, so it finishes before the replacing starts: an exception while
    // painting leaves the chosen file as it was.
    ReplaceFileContents(name.toStdString(),
                        PaperPdf(paper.name, [&](QPagedPaintDevice& device) {
                          PaintProgramPaper(device, paper);
                        }));
  } catch (const FileError& e) {
    emit Message(tr("The PDF file could not be written: %1")
                     .arg(QString::fromStdString(e.what())));
    return;
  } catch (const QtImageWorkError& e) {
    emit Message(tr("The PDF file could not be made: %1")
                     .arg(QString::fromStdString(e.what())));
    return;
  }
  emit Message(tr("The program went into %1.").arg(name));
}

}  // namespace varnock
