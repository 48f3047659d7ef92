/*
 * Joins the speech thread to the owner's thread. The listener lives on the speech thread: its
 * signals come back as queued events, and calls to it are posted with invokeMethod, so neither
 * side touches the other's state directly. A recognised phrase becomes a code, its position in the
 * phrase list plus one, which stays set until the timer returns it to 0. Code and warning are
 * announced only when they change.
 */
#include "sound/speech/speech_commands.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>

#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_listener.h"

namespace varnock {

SpeechCommands::SpeechCommands(SpeechOptions options, QObject* parent)
    : QObject(parent),
      phrase_list_(DefaultPhraseList()),
      timer_reco_(options.timer ? std::move(options.timer)
                                : std::make_unique<QtRecoTimer>(kTimerRecoMs)) {
  timer_reco_->set_on_timeout([this] { TimerRecoTimer(); });

  // Loading the model takes a noticeable moment, so it happens on the
  // speech thread and the window is never held up by it.
  thread_ = std::make_unique<QThread>();
  thread_->setObjectName(QStringLiteral("speech"));
  listener_ = new SpeechListener(phrase_list_, options.model,
                                 options.use_microphone, options.microphone_id);
  // Must precede the connections' first use and the thread's start, so that Start runs on the
  // speech thread. The listener has no parent because Qt refuses to move an object that has one.
  listener_->moveToThread(thread_.get());
  connect(thread_.get(), &QThread::started, listener_, &SpeechListener::Start);
  // The listener is deleted on its own thread as that thread finishes, so this class must not
  // delete it.
  connect(thread_.get(), &QThread::finished, listener_, &QObject::deleteLater);
  connect(listener_, &SpeechListener::PhraseHeard, this,
          &SpeechCommands::OnRecognition);
  connect(listener_, &SpeechListener::Failed, this,
          &SpeechCommands::SetWarning);
  connect(listener_, &SpeechListener::Ready, this,
          &SpeechCommands::RecognizerReady);
  connect(listener_, &SpeechListener::MicrophoneMissing, this,
          &SpeechCommands::ReportMissingMicrophone);
  thread_->start();
}

SpeechCommands::~SpeechCommands() {
  // A QThread must not be destroyed while running: quit ends its event loop, and wait blocks until
  // the thread is done.
  thread_->quit();
  thread_->wait();
}

void SpeechCommands::OnRecognition(const QString& text) {
  const int index = FindPhrase(phrase_list_, text.toStdString());
  if (index < 0) return;
  // Codes start at 1 because 0 means that no phrase is current: "Forward", at index 1, gives 2.
  const auto code = static_cast<int16_t>(index + 1);
  // Set before PhraseHeard is emitted, so code that reacts to the signal already finds the new
  // value.
  SetRecoCode(code);
  emit PhraseHeard(QString::fromStdString(phrase_list_[index]), code);
  // Enabling a running timer does not restart it: the code clears one
  // second after the first of several quick recognitions.
  if (!timer_reco_->IsActive()) timer_reco_->Start();
}

void SpeechCommands::TimerRecoTimer() {
  timer_reco_->Stop();
  SetRecoCode(0);
}

void SpeechCommands::ListenTo(std::vector<int16_t> samples) {
  SpeechListener* listener = listener_;
  // Queued, so Feed runs on the speech thread; the lambda owns the samples until then.
  QMetaObject::invokeMethod(
      listener,
      [listener, samples = std::move(samples)] { listener->Feed(samples); },
      Qt::QueuedConnection);
}

std::vector<AudioInput> SpeechCommands::AudioInputs() {
  const QByteArray default_id = QMediaDevices::defaultAudioInput().id();
  std::vector<AudioInput> inputs;
  for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
    AudioInput input{device.id(), device.description(),
                     device.id() == default_id};
    if (input.is_default) {
      // Puts the default input first, while the others keep the order Qt gives them.
      inputs.insert(inputs.begin(), std::move(input));
    } else {
      inputs.push_back(std::move(input));
    }
  }
  return inputs;
}

void SpeechCommands::UseMicrophone(const QByteArray& id) {
  SpeechListener* listener = listener_;
  QMetaObject::invokeMethod(
      listener, [listener, id] { listener->UseMicrophone(id); },
      Qt::QueuedConnection);
}

void SpeechCommands::ReportMissingMicrophone() {
  // Later attempts to open a microphone may find none again, but the signal goes out once per
  // object.
  if (microphone_missing_reported_) return;
  microphone_missing_reported_ = true;
  emit MicrophoneMissing();
}

void SpeechCommands::SetRecoCode(int16_t code) {
  // Hearing the same phrase again while its code is still set changes nothing here, though
  // OnRecognition emits PhraseHeard each time.
  if (code == reco_code_) return;
  reco_code_ = code;
  emit RecoCodeChanged(code);
}

void SpeechCommands::SetWarning(const QString& warning) {
  if (warning == warning_) return;
  warning_ = warning;
  emit WarningChanged(warning);
}

}  // namespace varnock
