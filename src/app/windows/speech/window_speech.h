#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace varnock {

class Interpreter;
class SpeechBar;
class SpeechCommands;

/// Spoken commands in the main window: the recogniser, listening from
/// construction on to the microphone chosen last time, the bar that shows
/// what it hears, and RECO set from what it hears.
class WindowSpeech : public QObject {
  Q_OBJECT

 public:
  /// Sets interpreter's RECO code whenever may_hear allows; interpreter
  /// must outlive the speech. The bar is a child of window.
  WindowSpeech(Interpreter& interpreter, std::function<bool()> may_hear,
               QWidget* window);

  /// The bar, for the window to lay out under the indicators.
  SpeechBar* bar() const { return bar_; }
  /// Why spoken commands do not work, in one line; empty while they do.
  QString warning() const;

 signals:
  /// The warning changed: a line for the message pane.
  void Message(const QString& line);

 private:
  SpeechCommands* speech_;
  SpeechBar* bar_;
};

}  // namespace varnock
