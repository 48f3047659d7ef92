#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace varnock {

/// The answer to the question whether to save a changed document.
enum class SaveAnswer { kYes, kNo, kCancel };

/// The save question's box, not yet shown: titled "Warning", a warning icon,
/// text as plain text (a CR LF in it is a line break), and the buttons "YES",
/// "NO", "CANCEL" in this tab order, none of them the default and none with
/// the keyboard focus at first, so that Space and Enter answer nothing; Esc
/// and the close box answer "CANCEL".
std::unique_ptr<QMessageBox> MakeSaveQuestionBox(QWidget* parent,
                                                 const QString& text);

/// The answer a box from MakeSaveQuestionBox was given; kCancel while none.
SaveAnswer SaveQuestionAnswer(const QMessageBox& box);

/// Asks text in the save question's box and waits for the answer.
SaveAnswer AskSaveQuestion(QWidget* parent, const QString& text);

}  // namespace varnock
