#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "windows/save_question.h"

namespace varnock {

/// The questions and dialogs of the program document, behind one seam so
/// that tests can answer them.
class DocumentDialogs {
 public:
  /// The answer to the save question.
  using Answer = SaveAnswer;

  virtual ~DocumentDialogs() = default;

  /// Asks the save question (question holds CR LF line breaks).
  virtual Answer AskSave(const QString& question) = 0;
  /// The program file chosen to open; empty when cancelled.
  virtual QString GetOpenFileName() = 0;
  /// The name chosen to save under; empty when cancelled.
  virtual QString GetSaveFileName() = 0;
  /// Shows an error in an error box.
  virtual void ShowError(const QString& message) = 0;
};

/// The file type of program files in the file dialogs.
inline constexpr char kProgramFileFilter[] = "VIDIZAV file(*.txt)";

/// The dialogs as modal Qt boxes over parent's window.
class QtDocumentDialogs : public DocumentDialogs {
 public:
  explicit QtDocumentDialogs(QWidget* parent);

  Answer AskSave(const QString& question) override;
  QString GetOpenFileName() override;
  QString GetSaveFileName() override;
  void ShowError(const QString& message) override;

 private:
  QPointer<QWidget> parent_;
  QString folder_;  ///< where the file dialogs open: the last one's folder
};

}  // namespace varnock
