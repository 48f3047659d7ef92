#include "windows/document_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace varnock {

SaveQuestionButtons SetUpSaveQuestionBox(QMessageBox& box,
                                         const QString& question) {
  box.setIcon(QMessageBox::Warning);
  box.setWindowTitle("Warning");
  // The question's CR LF shows as a plain line break on this platform.
  QString shown = question;
  shown.replace("\r\n", "\n");
  box.setText(shown);
  box.setTextFormat(Qt::PlainText);
  // One role for all three keeps them in the order added on every desktop.
  SaveQuestionButtons buttons;
  buttons.yes = box.addButton("YES", QMessageBox::ActionRole);
  buttons.no = box.addButton("NO", QMessageBox::ActionRole);
  buttons.cancel = box.addButton("CANCEL", QMessageBox::ActionRole);
  box.setDefaultButton(buttons.yes);
  box.setEscapeButton(buttons.cancel);
  return buttons;
}

DocumentDialogs::Answer SaveQuestionAnswer(const QMessageBox& box,
                                           const SaveQuestionButtons& buttons) {
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == buttons.yes) return DocumentDialogs::Answer::kYes;
  if (clicked == buttons.no) return DocumentDialogs::Answer::kNo;
  return DocumentDialogs::Answer::kCancel;
}

QtDocumentDialogs::QtDocumentDialogs(QWidget* parent) : parent_(parent) {}

DocumentDialogs::Answer QtDocumentDialogs::AskSave(const QString& question) {
  QMessageBox box(parent_);
  const SaveQuestionButtons buttons = SetUpSaveQuestionBox(box, question);
  box.exec();
  return SaveQuestionAnswer(box, buttons);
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
