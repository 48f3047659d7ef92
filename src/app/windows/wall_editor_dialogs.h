#pragma once

#include <QString>
#include <QWidget>

#include "windows/save_question.h"
#include "windows/window_dialogs.h"

namespace varnock {

/// The modal dialogs of the wall editor, replaceable so that tests can
/// answer them.
class WallEditorDialogs : public WindowDialogs {
 public:
  /// Asks for a file to save to; the dialog appends "." + default_suffix to
  /// a name typed without an extension and asks before an existing file is
  /// replaced. Empty when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& title,
                               const QString& filter,
                               const QString& default_suffix) = 0;
  /// The save question (see AskSaveQuestion).
  virtual SaveAnswer AskSave(QWidget* parent, const QString& text) = 0;
};

/// The wall editor's dialogs on screen.
class QtWallEditorDialogs : public WallEditorDialogs {
 public:
  QString OpenFileName(QWidget* parent, const QString& title,
                       const QString& filter) override;
  void ShowError(QWidget* parent, const QString& message) override;
  QString SaveFileName(QWidget* parent, const QString& title,
                       const QString& filter,
                       const QString& default_suffix) override;
  SaveAnswer AskSave(QWidget* parent, const QString& text) override;

 private:
  QtWindowDialogs common_;
};

}  // namespace varnock
