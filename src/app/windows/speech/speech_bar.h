#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "sound/speech/speech_commands.h"
#include "windows/common/one_shot_timer.h"

class QComboBox;
class QLabel;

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
  /// among inputs (SpeechCommands::AudioInputs()). heard_timer times how
  /// long a phrase shows; the event loop's when null.
  SpeechBar(SpeechCommands* speech, const std::vector<AudioInput>& inputs,
            QWidget* parent = nullptr,
            std::unique_ptr<OneShotTimer> heard_timer = nullptr);

  /// Id of the microphone chosen last time; empty for the default input.
  static QByteArray SavedMicrophone();

  /// Shows "heard: TEXT" until the time runs out or the next phrase.
  void ShowHeard(const QString& text);

 private:
  void FillChooser(const std::vector<AudioInput>& inputs);
  void ChooseMicrophone(int index);

  SpeechCommands* speech_;
  QLabel* heard_ = nullptr;
  QComboBox* chooser_ = nullptr;
  std::unique_ptr<OneShotTimer> heard_timer_;
};

}  // namespace varnock
