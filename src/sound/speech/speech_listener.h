#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/speech/command_recognizer.h"

class QAudioSource;
class QIODevice;

namespace varnock {

class SpeechResampler;

/// Works on the speech thread: loads the recogniser, reads the chosen
/// microphone and decodes what it hears. Talks to its owner only through
/// signals, which reach the owner's thread as queued events.
class SpeechListener : public QObject {
  Q_OBJECT

 public:
  /// phrases: the grammar; use_microphone: whether to open an audio input
  /// (audio can also come through Feed); microphone_id: the input's id,
  /// empty or unknown for the system's default input.
  SpeechListener(std::vector<std::string> phrases, ModelPaths model,
                 bool use_microphone, QByteArray microphone_id = {});
  ~SpeechListener() override;

  /// Loads the model and opens the microphone; on the speech thread.
  void Start();
  /// Decodes 16 kHz mono samples as if the microphone had heard them.
  void Feed(const std::vector<int16_t>& samples);
  /// Listens to the audio input with this id from now on (empty or
  /// unknown: the default input); on the speech thread.
  void UseMicrophone(const QByteArray& id);

 signals:
  /// A phrase was heard with confidence; text as in the phrase list.
  void PhraseHeard(const QString& text);
  /// Speech commands cannot work; a one-line reason for the user.
  void Failed(const QString& warning);
  /// The recogniser is loaded; load_ms: how long loading took, in ms.
  void Ready(double load_ms);
  /// The machine has no audio input at all.
  void MicrophoneMissing();

 private:
  /// Takes what the microphone has recorded since the last call.
  void ReadMicrophone();
  /// Opens the chosen audio input; reports why when it cannot.
  void OpenMicrophone();
  /// Stops and forgets the open audio input, if any.
  void CloseMicrophone();
  /// Microphone frames in format_ as interleaved floats (-1..1).
  std::vector<float> ToFloat(const char* bytes, std::size_t frames) const;

  std::vector<std::string> phrases_;
  ModelPaths model_;
  bool use_microphone_;
  QByteArray microphone_id_;
  std::unique_ptr<CommandRecognizer> recognizer_;
  /// The microphone's sample format.
  QAudioFormat format_;
  /// Converts to 16 kHz mono when the microphone cannot deliver it.
  std::unique_ptr<SpeechResampler> resampler_;
  QAudioSource* source_ = nullptr;  // Child of this object.
  QIODevice* input_ = nullptr;      // Owned by source_.
  /// Bytes of an incomplete frame left from the last read.
  QByteArray pending_;
};

}  // namespace varnock
