#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <vector>

#include "sound/speech/speech_commands.h"

class QComboBox;
class QLabel;
class QTimer;

namespace varnock {

/// The thin row under the indicators for spoken commands: what was heard
/// last ("heard: Left"), shown for a moment, and the microphone chooser,
/// whose choice is kept in the settings.
class SpeechBar : public QWidget {
  Q_OBJECT

 public:
  /// How long a heard phrase stays shown, in milliseconds.
  static constexpr int kHeardShownMs = 2000;
  /// Settings key of the chosen microphone's id.
  static constexpr const char* kMicrophoneKey = "speech/microphone";

  /// Shows what speech hears and lets the user choose its microphone
  /// among inputs (SpeechCommands::AudioInputs()).
  SpeechBar(SpeechCommands* speech, const std::vector<AudioInput>& inputs,
            QWidget* parent = nullptr);

  /// Id of the microphone chosen last time; empty for the default input.
  static QByteArray SavedMicrophone();

  /// Shows "heard: TEXT" until the time runs out or the next phrase.
  void ShowHeard(const QString& text);
  /// How long a heard phrase stays shown from now on, in milliseconds.
  void SetHeardShownMs(int ms);

 private:
  void FillChooser(const std::vector<AudioInput>& inputs);
  void ChooseMicrophone(int index);

  SpeechCommands* speech_;
  QLabel* heard_ = nullptr;
  QComboBox* chooser_ = nullptr;
  QTimer* heard_timer_ = nullptr;
};

}  // namespace varnock
