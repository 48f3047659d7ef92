/*
 * Shows the program document's questions, file dialogs and errors as modal boxes over one parent.
 * Each chosen file updates the starting folder, held in folder_ and also in the settings when
 * there are any; Folder prefers the settings, so a change made to them elsewhere counts too.
 */
#include "windows/document_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "windows/settings.h"

namespace varnock {

QtDocumentDialogs::QtDocumentDialogs(QWidget* parent, Settings* settings)
    : parent_(parent), settings_(settings) {}

QString QtDocumentDialogs::Folder() const {
  return settings_ != nullptr ? settings_->last_folder() : folder_;
}

void QtDocumentDialogs::RememberFolderOf(const QString& name) {
  // A cancelled dialog gives an empty name, which must not replace the last folder.
  if (name.isEmpty()) return;
  // Keeps the folder without the file name: "/home/work/a.txt" gives "/home/work".
  folder_ = QFileInfo(name).absolutePath();
  if (settings_ != nullptr) settings_->SetLastFolder(folder_);
}

DocumentDialogs::Answer QtDocumentDialogs::AskSave(const QString& question) {
  return AskSaveQuestion(parent_, question);
}

QString QtDocumentDialogs::GetOpenFileName() {
  const QString name = QFileDialog::getOpenFileName(parent_, "Open", Folder(),
                                                    kProgramFileFilter);
  RememberFolderOf(name);
  return name;
}

QString QtDocumentDialogs::GetSaveFileName() {
  // Made as an object so that it can be given a default suffix: "maze" typed without an extension
  // becomes "maze.txt".
  QFileDialog dialog(parent_, "Save As", Folder(), kProgramFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString name = dialog.selectedFiles().value(0);
  RememberFolderOf(name);
  return name;
}

void QtDocumentDialogs::ShowError(const QString& message) {
  QMessageBox::critical(parent_, "Error", message);
}

}  // namespace varnock
