#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "sound/speech/speech_commands.h"

class QWidget;

namespace varnock {

class Interpreter;
class SpeechBar;

/// Spoken commands in the main window: the recogniser, listening from
/// construction on, the bar that shows what it hears and chooses the
/// microphone, and RECO set from what it hears.
class WindowSpeech : public QObject {
  Q_OBJECT

 public:
  /// The window's options: the microphone chosen last time.
  static SpeechOptions SavedOptions();

  /// Sets interpreter's RECO code whenever may_hear allows; interpreter
  /// must outlive the speech. The bar is a child of window.
  WindowSpeech(Interpreter& interpreter, std::function<bool()> may_hear,
               QWidget* window, SpeechOptions options);

  /// The recogniser and the code it heard.
  SpeechCommands& commands() const { return *speech_; }
  /// The bar, for the window to lay out under the indicators.
  SpeechBar* bar() const { return bar_; }

 signals:
  /// Why spoken commands do not work changed: a line for the message pane.
  void Message(const QString& line);

 private:
  SpeechCommands* speech_;
  SpeechBar* bar_;
};

}  // namespace varnock
