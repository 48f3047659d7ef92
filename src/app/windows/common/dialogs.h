#pragma once

#include <QString>

#include "windows/common/save_question.h"

class QPrinter;
class QWidget;

namespace varnock {

class Settings;

/// The modal dialogs of the windows, behind one seam so that tests can
/// answer them. Each box stands over parent's window.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  /// The save question (see AskSaveQuestion); text holds CR LF line breaks.
  virtual SaveAnswer AskSave(QWidget* parent, const QString& text) = 0;
  /// Asks for an existing file; empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& title,
                               const QString& filter) = 0;
  /// Asks for a file to save to; the dialog appends "." + default_suffix to
  /// a name typed without an extension and asks before an existing file is
  /// replaced. Empty when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& title,
                               const QString& filter,
                               const QString& default_suffix) = 0;
  /// The application's error box.
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
  /// The print dialog, which sets printer up; false when cancelled.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter* printer) = 0;
  /// Asks for an existing file as OpenFileName does, opening in folder
  /// (the last one chosen when empty).
  virtual QString OpenFileNameIn(QWidget* parent, const QString& title,
                                 const QString& filter,
                                 const QString& /*folder*/) {
    return OpenFileName(parent, title, filter);
  }
  /// Asks for a file to save to as SaveFileName does, offering suggested
  /// (a path) as the name to keep.
  virtual QString SaveFileNameAs(QWidget* parent, const QString& title,
                                 const QString& filter,
                                 const QString& default_suffix,
                                 const QString& /*suggested*/) {
    return SaveFileName(parent, title, filter, default_suffix);
  }
};

/// The dialogs on screen. With settings, the file dialogs open in the
/// folder of the last one chosen and keep it there; without, they open in
/// the working folder.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(Settings* settings = nullptr) : settings_(settings) {}

  SaveAnswer AskSave(QWidget* parent, const QString& text) override;
  QString OpenFileName(QWidget* parent, const QString& title,
                       const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& title,
                       const QString& filter,
                       const QString& default_suffix) override;
  void ShowError(QWidget* parent, const QString& message) override;
  bool ChoosePrinter(QWidget* parent, QPrinter* printer) override;
  QString OpenFileNameIn(QWidget* parent, const QString& title,
                         const QString& filter, const QString& folder) override;
  QString SaveFileNameAs(QWidget* parent, const QString& title,
                         const QString& filter, const QString& default_suffix,
                         const QString& suggested) override;

 private:
  QString Folder() const;
  void RememberFolderOf(const QString& name);

  Settings* settings_;
};

/// Whether path ends in the extension (".bmp"), compared without regard to
/// case, and names an existing file.
bool IsExistingFileWithExtension(const QString& path, const QString& extension);

}  // namespace varnock
