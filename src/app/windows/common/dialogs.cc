/*
 * Puts the application's questions, file choices and errors on screen as modal Qt dialogs. The two
 * plain file methods call their fuller forms with an empty folder or suggestion; those open in
 * Folder() unless told otherwise and hand the chosen path to RememberFolderOf. Both helpers work
 * through settings_, which may be null: then the folder is empty and nothing is remembered.
 */
#include "windows/common/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

#include "windows/common/application_title.h"
#include "windows/common/settings.h"

namespace varnock {

SaveAnswer QtDialogs::AskSave(QWidget* parent, const QString& text) {
  return AskSaveQuestion(parent, text);
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title,
                                const QString& filter) {
  return OpenFileNameIn(parent, title, filter, {});
}

QString QtDialogs::OpenFileNameIn(QWidget* parent, const QString& title,
                                  const QString& filter,
                                  const QString& folder) {
  const QString name = QFileDialog::getOpenFileName(
      parent, title, folder.isEmpty() ? Folder() : folder, filter);
  // A cancelled dialog gives an empty name, which is passed on to the settings too.
  RememberFolderOf(name);
  return name;
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& title,
                                const QString& filter,
                                const QString& default_suffix) {
  return SaveFileNameAs(parent, title, filter, default_suffix, {});
}

QString QtDialogs::SaveFileNameAs(QWidget* parent, const QString& title,
                                  const QString& filter,
                                  const QString& default_suffix,
                                  const QString& suggested) {
  QFileDialog dialog(parent, title, Folder(), filter);
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(default_suffix);
  // Leaving here on a cancel skips RememberFolderOf, so the settings hear only of an accepted
  // name.
  if (dialog.exec() != QDialog::Accepted) return {};
  // value(0) gives an empty string for an empty list, where indexing would be out of range.
  const QString name = dialog.selectedFiles().value(0);
  RememberFolderOf(name);
  return name;
}

void QtDialogs::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, kApplicationTitle, message);
}

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter* printer) {
  QPrintDialog dialog(printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::Folder() const {
  return settings_ != nullptr ? settings_->last_folder() : QString();
}

void QtDialogs::RememberFolderOf(const QString& name) {
  if (settings_ != nullptr) settings_->RememberFolderOf(name);
}

// Both tests are needed: "MAP.BMP" matches ".bmp" by its ending, but a folder of that name or a
// missing path fails isFile().
bool IsExistingFileWithExtension(const QString& path,
                                 const QString& extension) {
  return path.endsWith(extension, Qt::CaseInsensitive) &&
         QFileInfo(path).isFile();
}

}  // namespace varnock
