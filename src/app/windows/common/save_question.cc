#include "windows/common/save_question.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace varnock {
namespace {

constexpr const char* kYesButton = "YES";
constexpr const char* kNoButton = "NO";

}  // namespace

std::unique_ptr<QMessageBox> MakeSaveQuestionBox(QWidget* parent,
                                                 const QString& text) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(
      QCoreApplication::translate("varnock::SaveQuestion", "Warning"));
  box->setIcon(QMessageBox::Warning);
  // A file name may hold "<" or "&"; the text is never markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString(text).replace("\r\n", "\n"));
  // One role for all three keeps them in the order added on every platform's
  // button layout.
  QPushButton* yes = box->addButton(
      QCoreApplication::translate("varnock::SaveQuestion", "YES"),
      QMessageBox::ActionRole);
  QPushButton* no =
      box->addButton(QCoreApplication::translate("varnock::SaveQuestion", "NO"),
                     QMessageBox::ActionRole);
  QPushButton* cancel = box->addButton(
      QCoreApplication::translate("varnock::SaveQuestion", "CANCEL"),
      QMessageBox::ActionRole);
  yes->setObjectName(kYesButton);
  no->setObjectName(kNoButton);
  cancel->setObjectName("CANCEL");
  // The box may pop up while the pupil types: no button is the default and
  // the keyboard starts on the text, so that a Space or an Enter meant for
  // the program answers nothing. Tab reaches the buttons.
  for (QPushButton* button : {yes, no, cancel}) button->setAutoDefault(false);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse |
                               Qt::TextSelectableByKeyboard);
  if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
    label->setFocus();
  }
  box->setEscapeButton(cancel);
  QWidget::setTabOrder(yes, no);
  QWidget::setTabOrder(no, cancel);
  return box;
}

SaveAnswer SaveQuestionAnswer(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return SaveAnswer::kCancel;
  if (clicked->objectName() == kYesButton) return SaveAnswer::kYes;
  if (clicked->objectName() == kNoButton) return SaveAnswer::kNo;
  return SaveAnswer::kCancel;
}

SaveAnswer AskSaveQuestion(QWidget* parent, const QString& text) {
  const std::unique_ptr<QMessageBox> box = MakeSaveQuestionBox(parent, text);
  box->exec();
  return SaveQuestionAnswer(*box);
}

}  // namespace varnock
