#pragma once

#include <QMenu>
#include <QString>

namespace varnock {

class ProgramDocument;
class Settings;

/// "File" (object name "MenuFile"): New, Open, Open Recent, Examples, Save,
/// Save As, Print…, Export PDF… and Exit. The programs opened and saved go to
/// the recent files; the examples are never written over.
class FileMenu : public QMenu {
  Q_OBJECT

 public:
  /// examples_folder holds the example programs and their wall files (it
  /// may be empty). document and settings must outlive the menu.
  FileMenu(ProgramDocument* document, Settings* settings,
           const QString& examples_folder, QWidget* parent = nullptr);

 signals:
  /// A line for the message pane.
  void Message(const QString& line);
  /// A wall file of the examples was chosen.
  void WallsChosen(const QString& path);

 private:
  /// A program from the recent files or the examples: the save question,
  /// then the file; a Message says why when it cannot be opened, and a file
  /// that has gone leaves the recent files.
  void OpenChosenProgram(const QString& path);

  ProgramDocument* document_;
  Settings* settings_;
};

}  // namespace varnock
