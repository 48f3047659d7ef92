/*
 * Shows Qt's modal file and error dialogs and checks file names against an extension. When
 * settings are given, they supply the file dialog's starting folder and are then told what was
 * picked.
 */
#include "windows/window_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "windows/application_title.h"
#include "windows/settings.h"

namespace varnock {

QString QtWindowDialogs::OpenFileName(QWidget* parent, const QString& title,
                                      const QString& filter) {
  if (settings_ == nullptr) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
  }
  const QString name = QFileDialog::getOpenFileName(
      parent, title, settings_->last_folder(), filter);
  // On cancel the name is empty and is still passed on.
  settings_->RememberFolderOf(name);
  return name;
}

void QtWindowDialogs::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, kApplicationTitle, message);
}

bool IsExistingFileWithExtension(const QString& path,
                                 const QString& extension) {
  // The disk is consulted only when the ending matches.
  return path.endsWith(extension, Qt::CaseInsensitive) &&
         QFileInfo(path).isFile();
}

}  // namespace varnock
