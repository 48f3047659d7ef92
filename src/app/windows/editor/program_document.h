#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "windows/common/dialogs.h"
#include "windows/editor/program_file.h"

class QAction;

namespace varnock {

class ProgramEditor;

/// The file type of program files in the file dialogs.
inline constexpr char kProgramFileFilter[] =
    QT_TRANSLATE_NOOP("varnock::ProgramDocument", "VIDIZAV file(*.txt)");

/// The document's toolbar commands.
enum class FileCommand : std::size_t { kNew, kOpen, kSave, kSaveAs, kExit };

/// The program document around the editor: New, Open, Save, Save As, the
/// save question that guards unsaved text, the caption naming the file, and
/// the file's bytes on disk (line breaks and encoding kept as read).
class ProgramDocument : public QObject {
  Q_OBJECT

 public:
  /// editor, and dialogs when given, must outlive the document. dialogs
  /// answers the questions over the editor's window; the real ones when
  /// null.
  explicit ProgramDocument(ProgramEditor* editor, Dialogs* dialogs = nullptr,
                           QObject* parent = nullptr);
  ~ProgramDocument() override;

  /// New: the save question, then an empty untitled document.
  void New();
  /// Open: the save question, then a ".txt" file chosen in a dialog.
  void Open();
  /// Open without its dialog and question: reads the ".txt" file name;
  /// false when it is no such existing file or cannot be read. Why goes to
  /// reason when one is given; otherwise a file that cannot be read gets
  /// the error box and the rest stays silent, as after the dialog.
  bool OpenFile(const QString& name, QString* reason = nullptr);
  /// Open of a file chosen elsewhere (a menu): the save question, then
  /// OpenFile. False when the question was cancelled (reason stays empty)
  /// or the file could not be opened.
  bool OpenAfterQuestion(const QString& name, QString* reason);
  /// Save: to ProgramFileName, or to a name chosen in a dialog if untitled.
  void Save();
  /// Save As: to a name chosen in a dialog.
  void SaveAs();
  /// The save question before the window closes; whether it may close.
  bool MayClose();
  /// The save question; false when the user abandoned the action that asked:
  /// answered CANCEL, or YES and then the save dialog was cancelled or the
  /// save failed.
  bool AskToSave();
  /// Files in folder (the examples) are never written over: Save asks for
  /// a new name as Save As does.
  void ProtectFolder(const QString& folder);
  /// Whether a file lies in a folder given to ProtectFolder.
  bool IsInProtectedFolder(const QString& path) const;

  /// Stores the file name and announces the new caption.
  void SetProgramFileName(const QString& path);
  /// Full path of the program file; empty when untitled.
  const QString& ProgramFileName() const { return program_file_name_; }
  /// The editor's modified flag as the last New, Open, save or question
  /// left it.
  bool ProgramModified() const { return program_modified_; }
  /// The window caption for the current file name.
  QString Caption() const;

  /// The editor's lines as the bytes the file would hold, for Run.
  std::vector<std::string> Lines() const;
  /// The editor's lines joined by CR LF, none after the last, for DLoad.
  QString TextForDownload() const;
  /// The editor's text as the pupil reads it, lines joined by LF.
  QString Text() const;
  /// The dialogs that answer the document's questions; valid while it
  /// lives.
  Dialogs* dialogs() const { return dialogs_; }
  /// The window the dialogs stand over: the editor's.
  QWidget* window() const;

  /// The encoding the next save writes (if every character fits it).
  ProgramEncoding Encoding() const { return encoding_; }
  /// The line break the next save writes.
  const std::string& LineSeparator() const { return separator_; }

  /// The action of a toolbar command with its keyboard shortcut (Ctrl+N,
  /// Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Q), owned by the document. New to
  /// Save As run the commands above; Exit only triggers: the window closes
  /// itself on it.
  QAction* action(FileCommand command) const {
    return actions_[static_cast<std::size_t>(command)];
  }

 signals:
  /// The window caption changed ("Varnock Simulation Robot Ver3.0" or
  /// "Varnock Simulation Robot Ver3.0 - name.txt").
  void CaptionChanged(const QString& caption);
  /// A program file was opened (full path).
  void FileOpened(const QString& path);
  /// The text was saved to a file (full path).
  void FileSaved(const QString& path);
  /// New or Open is about to replace the editor's text (the save question
  /// was answered and, for Open, the file read).
  void TextReplacing();

 private:
  /// Writes the text to the file, or to a name chosen in a dialog when
  /// choose_name is set or the document is untitled; false when nothing
  /// was written (dialog cancelled, not a ".txt" name, or a failed write).
  bool WriteDocument(bool choose_name);
  void CreateFileActions();

  ProgramEditor* editor_;
  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  QString program_file_name_;
  bool program_modified_ = false;
  ProgramEncoding encoding_ = ProgramEncoding::kUtf8;
  std::string separator_ = "\r\n";
  std::array<QAction*, 5> actions_{};
  QStringList protected_folders_;
};

}  // namespace varnock
