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

class Settings;

/// The dialogs as modal Qt boxes over parent's window. The file dialogs
/// open in the folder of the last one, kept in settings when given.
class QtDocumentDialogs : public DocumentDialogs {
 public:
  explicit QtDocumentDialogs(QWidget* parent, Settings* settings = nullptr);

  Answer AskSave(const QString& question) override;
  QString GetOpenFileName() override;
  QString GetSaveFileName() override;
  void ShowError(const QString& message) override;

 private:
  QString Folder() const;
  void RememberFolderOf(const QString& name);

  QPointer<QWidget> parent_;
  Settings* settings_;
  QString folder_;  ///< where the file dialogs open without settings
};

}  // namespace varnock
