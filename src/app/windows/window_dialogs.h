#pragma once

#include <QString>
#include <QWidget>

namespace varnock {

/// The modal dialogs a window handler uses, replaceable so that tests can
/// answer them.
class WindowDialogs {
 public:
  virtual ~WindowDialogs() = default;
  /// Asks for an existing file; empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& title,
                               const QString& filter) = 0;
  /// The application's error box.
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
};

class Settings;

/// The dialogs on screen; file dialogs open in the last folder kept in
/// settings, when given.
class QtWindowDialogs : public WindowDialogs {
 public:
  explicit QtWindowDialogs(Settings* settings = nullptr)
      : settings_(settings) {}
  QString OpenFileName(QWidget* parent, const QString& title,
                       const QString& filter) override;
  void ShowError(QWidget* parent, const QString& message) override;

 private:
  Settings* settings_;
};

/// Whether path ends in the extension (".bmp"), compared without regard to
/// case, and names an existing file.
bool IsExistingFileWithExtension(const QString& path, const QString& extension);

}  // namespace varnock
