/*
 * Carries a program between the editor and its file and guards unsaved text on the way. OpenFile
 * reads and decodes the bytes, loads the text and remembers encoding, line separator and full
 * path; WriteDocument goes the other way with those same values. New, Open, OpenAfterQuestion and
 * MayClose first pass through AskToSave, which may itself run WriteDocument, and they stop when it
 * returns false. OpenFile asks nothing, so its callers must have settled the question.
 */
#include "windows/editor/program_document.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "base/files.h"
#include "interpreter/program_text.h"
#include "windows/common/application_title.h"
#include "windows/common/command_action.h"
#include "windows/common/path_bytes.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

bool HasTxtExtension(const QString& name) {
  return name.endsWith(".txt", Qt::CaseInsensitive);
}

// The save dialog's default extension: added when the name has none.
QString WithDefaultExtension(const QString& name) {
  // Any dot in the name counts as an extension: "prog" becomes "prog.txt", while "prog.v2" stays
  // as it is and is then turned down by WriteDocument. A folder's name is left alone too.
  const QFileInfo info(name);
  if (info.isDir() || info.fileName().contains(u'.')) return name;
  return name + ".txt";
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Reads the whole file with the command line's limit; false with its
// message in error. Anything larger than any program is refused rather than
// freezing the editor.
bool ReadFile(const QString& path, QByteArray& bytes, QString& error) {
  try {
    const std::string read =
        ReadFileBytes(PathBytes(path), kMaxProgramFileBytes);
    // Built with an explicit size, so a NUL byte in the file does not cut the contents short.
    bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
  } catch (const FileError& e) {
    error = FromPathBytes(e.what());
    return false;
  }
  return true;
}

// Writes through a temporary file renamed into place, so a failure leaves
// the old file as it was; false with the reason in error.
bool WriteFile(const QString& path, const std::string& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    // Both values go in through one arg() call, so a "%2" inside the path is not taken for a
    // placeholder.
    error = ProgramDocument::tr("Cannot create file \"%1\". %2")
                .arg(Shown(path), file.errorString());
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  // A short write skips commit(); without it QSaveFile throws its temporary file away and the
  // target stays untouched.
  if (file.write(bytes.data(), size) != size || !file.commit()) {
    error = ProgramDocument::tr("Cannot write file \"%1\". %2")
                .arg(Shown(path), file.errorString());
    return false;
  }
  return true;
}

}  // namespace

ProgramDocument::ProgramDocument(ProgramEditor* editor, Dialogs* dialogs,
                                 QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs) {
  // dialogs_ is the pointer used everywhere; own_dialogs_ just keeps the fallback alive and stays
  // null when the caller supplied dialogs.
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>();
    dialogs_ = own_dialogs_.get();
  }
  CreateFileActions();
}

ProgramDocument::~ProgramDocument() = default;

void ProgramDocument::CreateFileActions() {
  using Row = CommandRow<ProgramDocument, FileCommand>;
  // QT_TRANSLATE_NOOP merely marks the texts for the translation tools and leaves them in the
  // source language here. Exit has no handler, as the window acts on the action itself.
  const Row commands[] = {
      {FileCommand::kNew, "ActionFileNew",
       QT_TRANSLATE_NOOP("varnock::Commands", "New"), "Ctrl+N",
       QT_TRANSLATE_NOOP("varnock::Commands", "Start a new, empty program"),
       &ProgramDocument::New},
      {FileCommand::kOpen, "ActionFileOpen",
       QT_TRANSLATE_NOOP("varnock::Commands", "Open…"), "Ctrl+O",
       QT_TRANSLATE_NOOP("varnock::Commands", "Open a program file"),
       &ProgramDocument::Open},
      {FileCommand::kSave, "ActionFileSave",
       QT_TRANSLATE_NOOP("varnock::Commands", "Save"), "Ctrl+S",
       QT_TRANSLATE_NOOP("varnock::Commands", "Save the program"),
       &ProgramDocument::Save},
      {FileCommand::kSaveAs, "ActionFileSaveAs",
       QT_TRANSLATE_NOOP("varnock::Commands", "Save As…"), "Ctrl+Shift+S",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Save the program under a new name"),
       &ProgramDocument::SaveAs},
      {FileCommand::kExit, "ActionFileExit",
       QT_TRANSLATE_NOOP("varnock::Commands", "Exit"), "Ctrl+Q",
       QT_TRANSLATE_NOOP("varnock::Commands", "Close the simulator"), nullptr},
  };
  NewCommandActions(this, commands, actions_);
}

// The modified flag is copied from the editor before any return, so ProgramModified() is current
// whatever the outcome. An empty editor passes without a question, as does a named file without
// changes.
bool ProgramDocument::AskToSave() {
  program_modified_ = editor_->isModified();
  if (editor_->IsEmpty()) return true;
  QString question;
  // A text without a file name exists nowhere on disk, so it is asked about whether or not the
  // editor counts it as modified.
  if (program_file_name_.isEmpty()) {
    // The question's line break is written CR LF, as the box shows it.
    question = tr("The content of VIDIZAV file has been changed,\nsave it?")
                   .replace("\n", "\r\n");
  } else if (program_modified_) {
    question = tr("The content of VIDIZAV file %1 has been changed,\nsave it?")
                   .arg(program_file_name_)
                   .replace("\n", "\r\n");
  } else {
    return true;
  }
  switch (dialogs_->AskSave(editor_->window(), question)) {
    case SaveAnswer::kYes:
      // Only a text that is safe on disk may be replaced: a save dialog
      // cancelled (or given a name that is not ".txt") cancels the action
      // that asked, as a failed save does.
      return WriteDocument(false);
    case SaveAnswer::kNo:
      return true;
    case SaveAnswer::kCancel:
      return false;
  }
  return false;
}

void ProgramDocument::New() {
  if (!AskToSave()) return;
  // Sent before the text goes, so listeners can still read the old one; a cancelled question has
  // returned by now and sends nothing.
  emit TextReplacing();
  editor_->ClearAll();
  encoding_ = ProgramEncoding::kUtf8;
  SetProgramFileName({});
  program_modified_ = false;
}

void ProgramDocument::Open() {
  if (!AskToSave()) return;
  OpenFile(dialogs_->OpenFileName(editor_->window(), tr("Open"),
                                  tr(kProgramFileFilter)));
}

bool ProgramDocument::OpenFile(const QString& name, QString* reason) {
  QString error;
  if (name.isEmpty()) return false;
  if (!HasTxtExtension(name)) {
    error = tr("Cannot open \"%1\": a program file's name ends in .txt.")
                .arg(Shown(name));
  } else if (!QFileInfo(name).isFile()) {
    error = tr("Cannot open \"%1\": there is no such file.").arg(Shown(name));
  }
  // A wrong extension or a missing file is reported through reason alone. The error box below is
  // for a file that exists but cannot be read.
  if (!error.isEmpty()) {
    if (reason != nullptr) *reason = error;
    return false;
  }
  QByteArray bytes;
  // Up to here nothing of the current document has changed, so a failed read leaves text, name and
  // encoding as they were.
  if (!ReadFile(name, bytes, error)) {
    if (reason != nullptr) {
      *reason = error;
    } else {
      dialogs_->ShowError(editor_->window(), error);
    }
    return false;
  }
  ProgramFileText file = DecodeProgramFile(bytes);
  emit TextReplacing();
  editor_->LoadText(file.text);
  encoding_ = file.encoding;
  separator_ = std::move(file.separator);
  program_modified_ = false;
  // The absolute path keeps later saves on the same file even if the working directory changes. It
  // is set after the text and the other fields, so a listener to CaptionChanged finds the document
  // complete.
  SetProgramFileName(QFileInfo(name).absoluteFilePath());
  emit FileOpened(program_file_name_);
  return true;
}

bool ProgramDocument::OpenAfterQuestion(const QString& name, QString* reason) {
  return AskToSave() && OpenFile(name, reason);
}

void ProgramDocument::ProtectFolder(const QString& folder) {
  if (!folder.isEmpty()) {
    // Kept in canonical form, with symbolic links and ".." resolved, because IsInProtectedFolder
    // compares canonical paths as plain strings.
    protected_folders_.append(QFileInfo(folder).canonicalFilePath());
  }
}

bool ProgramDocument::IsInProtectedFolder(const QString& path) const {
  // Compares the folder that directly holds the file, so a file in a subfolder of a protected
  // folder does not match.
  return protected_folders_.contains(QFileInfo(path).canonicalPath());
}

void ProgramDocument::Save() { WriteDocument(false); }

void ProgramDocument::SaveAs() { WriteDocument(true); }

bool ProgramDocument::MayClose() { return AskToSave(); }

bool ProgramDocument::WriteDocument(bool choose_name) {
  QString target = program_file_name_;
  // Three cases lead to the dialog: Save As, an untitled document, and a current file in a
  // protected folder. Otherwise Save writes straight back to the known name.
  if (choose_name || target.isEmpty() || IsInProtectedFolder(target)) {
    const QString chosen = dialogs_->SaveFileName(
        editor_->window(), tr("Save As"), tr(kProgramFileFilter), "txt");
    if (chosen.isEmpty()) return false;
    target = WithDefaultExtension(chosen);
    if (!HasTxtExtension(target)) return false;
    target = QFileInfo(target).absoluteFilePath();
  }
  // The encoding that comes back can differ from the one asked for when the text does not fit it.
  // It is stored in encoding_ after the write has succeeded, so a failed save changes neither the
  // encoding nor the modified flag nor the name.
  const EncodedProgramLines encoded =
      EncodeProgramLines(editor_->Text(), encoding_);
  QString error;
  if (!WriteFile(target, JoinProgramLines(encoded.lines, separator_), error)) {
    dialogs_->ShowError(editor_->window(), error);
    return false;
  }
  encoding_ = encoded.encoding;
  editor_->setModified(false);
  program_modified_ = false;
  SetProgramFileName(target);
  emit FileSaved(target);
  return true;
}

void ProgramDocument::SetProgramFileName(const QString& path) {
  program_file_name_ = path;
  emit CaptionChanged(Caption());
}

// For "/home/user/prog.txt" the caption is the application title, " - " and "prog.txt"; an
// untitled document shows the title alone.
QString ProgramDocument::Caption() const {
  if (program_file_name_.isEmpty()) return kApplicationTitle;
  return QString("%1 - %2").arg(kApplicationTitle,
                                QFileInfo(program_file_name_).fileName());
}

// Encodes as WriteDocument does, so Run gets the same bytes per line as a save would write, but
// encoding_ is left unchanged.
std::vector<std::string> ProgramDocument::Lines() const {
  return EncodeProgramLines(editor_->Text(), encoding_).lines;
}

QString ProgramDocument::Text() const { return editor_->Text(); }

QWidget* ProgramDocument::window() const { return editor_->window(); }

QString ProgramDocument::TextForDownload() const {
  return JoinEditorLines(editor_->Text(), "\r\n");
}

}  // namespace varnock
