#include "windows/document_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace varnock {

QtDocumentDialogs::QtDocumentDialogs(QWidget* parent) : parent_(parent) {}

DocumentDialogs::Answer QtDocumentDialogs::AskSave(const QString& question) {
  return AskSaveQuestion(parent_, question);
}

QString QtDocumentDialogs::GetOpenFileName() {
  const QString name = QFileDialog::getOpenFileName(parent_, "Open", folder_,
                                                    kProgramFileFilter);
  if (!name.isEmpty()) folder_ = QFileInfo(name).absolutePath();
  return name;
}

QString QtDocumentDialogs::GetSaveFileName() {
  QFileDialog dialog(parent_, "Save As", folder_, kProgramFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString name = dialog.selectedFiles().value(0);
  if (!name.isEmpty()) folder_ = QFileInfo(name).absolutePath();
  return name;
}

void QtDocumentDialogs::ShowError(const QString& message) {
  QMessageBox::critical(parent_, "Error", message);
}

}  // namespace varnock
