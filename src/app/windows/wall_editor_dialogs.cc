/*
 * Passes the open, error and save questions on to shared helpers and builds the save dialog
 * itself, because a default suffix has to be set on it.
 */
#include "windows/wall_editor_dialogs.h"

#include <QFileDialog>

namespace varnock {

QString QtWallEditorDialogs::OpenFileName(QWidget* parent, const QString& title,
                                          const QString& filter) {
  return common_.OpenFileName(parent, title, filter);
}

void QtWallEditorDialogs::ShowError(QWidget* parent, const QString& message) {
  common_.ShowError(parent, message);
}

QString QtWallEditorDialogs::SaveFileName(QWidget* parent, const QString& title,
                                          const QString& filter,
                                          const QString& default_suffix) {
  QFileDialog dialog(parent, title, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet, which a new wall file needs.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(default_suffix);
  // Cancelling gives an empty string, so callers test isEmpty() and need no separate flag.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

SaveAnswer QtWallEditorDialogs::AskSave(QWidget* parent, const QString& text) {
  return AskSaveQuestion(parent, text);
}

}  // namespace varnock
