#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace varnock {

class DownloadWindow;
class Settings;

/// "Download" in the main window (the tool bar's "DLoad"): the download
/// window, made with the main window, shown modally over it with the
/// program's text.
class DownloadCommand : public QObject {
  Q_OBJECT

 public:
  /// program_text gives the text to send; settings keeps the last port and
  /// must outlive the command. The window is a child of parent.
  DownloadCommand(std::function<QString()> program_text, Settings* settings,
                  QWidget* parent);

  /// "ActionDownload", without a key.
  QAction* action() const { return action_; }
  /// Hands the program's text to the download window and shows it.
  void Show();

 private:
  std::function<QString()> program_text_;
  DownloadWindow* window_;
  QAction* action_;
};

}  // namespace varnock
