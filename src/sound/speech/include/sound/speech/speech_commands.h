#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/speech/command_recognizer.h"
#include "sound/speech/reco_timer.h"

class QThread;

namespace varnock {

class SpeechListener;

/// How SpeechCommands is set up; the defaults are those of the simulator.
struct SpeechOptions {
  /// The recogniser's model files.
  ModelPaths model = ModelPaths::Default();
  /// Whether to listen to a microphone.
  bool use_microphone = true;
  /// Id of the audio input to listen to (AudioInput::id); empty or unknown
  /// for the system's default input.
  QByteArray microphone_id;
  /// The timer that clears the code; null for a 1000 ms QTimer.
  std::unique_ptr<RecoTimer> timer;
};

/// An audio input of the machine, as the microphone chooser lists it.
struct AudioInput {
  /// Stable id to choose it by and to keep in the settings.
  QByteArray id;
  /// Name for the user.
  QString description;
  /// Whether it is the system's default input.
  bool is_default = false;
};

/// Spoken commands: keeps the code that RECO reads (RecoCode), sets it when
/// a command phrase is heard and clears it one second later. Recognition
/// runs on a thread of its own from construction to destruction; RecoCode
/// is only touched on the thread that owns this object. Without a
/// microphone or model the object still works, RecoCode stays 0 and
/// warning() says why.
class SpeechCommands : public QObject {
  Q_OBJECT

 public:
  /// Interval of TimerReco, in milliseconds.
  static constexpr int kTimerRecoMs = 1000;

  explicit SpeechCommands(SpeechOptions options = {},
                          QObject* parent = nullptr);
  ~SpeechCommands() override;

  /// The command phrases; a phrase's position from 1 is its code.
  const std::vector<std::string>& PhraseList() const { return phrase_list_; }
  /// Code of the phrase recognised within the last second (1..7), else 0.
  int16_t RecoCode() const { return reco_code_; }
  /// The timer that clears RecoCode.
  RecoTimer& TimerReco() { return *timer_reco_; }
  /// Why speech commands do not work, in one line; empty while they do.
  QString warning() const { return warning_; }

  /// Handles a recognised phrase text (the recognition event): a text
  /// found in PhraseList, ignoring letter case, sets RecoCode and enables
  /// TimerReco; any other text changes nothing.
  void OnRecognition(const QString& text);
  /// Handles TimerReco: disables it and clears RecoCode.
  void TimerRecoTimer();
  /// Decodes 16 kHz mono samples on the speech thread as if the microphone
  /// had heard them; results arrive later as recognitions.
  void ListenTo(std::vector<int16_t> samples);

  /// The audio inputs of the machine now, the default first; empty when
  /// it has none.
  static std::vector<AudioInput> AudioInputs();
  /// Listens to the audio input with this id from now on (empty or
  /// unknown: the default input).
  void UseMicrophone(const QByteArray& id);

 signals:
  /// RecoCode took a new value.
  void RecoCodeChanged(int16_t code);
  /// warning() took a new value.
  void WarningChanged(const QString& warning);
  /// The recogniser is loaded; load_ms: loading time in milliseconds.
  void RecognizerReady(double load_ms);
  /// A command phrase was heard: its text as in PhraseList and its code
  /// (1..7), for showing what was heard.
  void PhraseHeard(const QString& text, int16_t code);
  /// The machine has no microphone; sent once in the object's life, however
  /// often a microphone is chosen again.
  void MicrophoneMissing();

 private:
  void SetRecoCode(int16_t code);
  void SetWarning(const QString& warning);
  void ReportMissingMicrophone();

  std::vector<std::string> phrase_list_;
  int16_t reco_code_ = 0;
  std::unique_ptr<RecoTimer> timer_reco_;
  QString warning_;
  bool microphone_missing_reported_ = false;
  std::unique_ptr<QThread> thread_;
  SpeechListener* listener_ = nullptr;  // Lives on thread_, deleted there.
};

}  // namespace varnock
