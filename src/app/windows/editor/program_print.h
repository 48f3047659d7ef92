#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace varnock {

class ProgramDocument;
struct ProgramPaper;

/// The program on paper, from the File menu: "Print…" (object name
/// "ActionPrint", Ctrl+P) through the print dialog, and "Export PDF…"
/// ("ActionExportPdf", Ctrl+Shift+P) into a PDF file chosen in a save dialog;
/// both print the editor's lines with their numbers and the checker's findings.
class ProgramPrint : public QObject {
  Q_OBJECT

 public:
  /// document must outlive the commands; its dialogs ask where to print.
  explicit ProgramPrint(ProgramDocument* document, QObject* parent = nullptr);

  QAction* print_action() const { return print_; }
  QAction* export_action() const { return export_; }

  /// "Print…": the print dialog, then the pages on the printer chosen.
  void Print();
  /// "Export PDF…": a file name, then the pages into it as a PDF file; a
  /// Message says where they went, or why they did not.
  void ExportPdf();

 signals:
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  /// The editor's program as it goes on paper.
  ProgramPaper Paper() const;

  ProgramDocument* document_;
  QAction* print_;
  QAction* export_;
};

}  // namespace varnock
