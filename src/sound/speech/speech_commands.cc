#include "sound/speech/speech_commands.h"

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
  listener_ =
      new SpeechListener(phrase_list_, options.model, options.use_microphone);
  listener_->moveToThread(thread_.get());
  connect(thread_.get(), &QThread::started, listener_, &SpeechListener::Start);
  connect(thread_.get(), &QThread::finished, listener_, &QObject::deleteLater);
  connect(listener_, &SpeechListener::PhraseHeard, this,
          &SpeechCommands::OnRecognition);
  connect(listener_, &SpeechListener::Failed, this,
          &SpeechCommands::SetWarning);
  connect(listener_, &SpeechListener::Ready, this,
          &SpeechCommands::RecognizerReady);
  thread_->start();
}

SpeechCommands::~SpeechCommands() {
  thread_->quit();
  thread_->wait();
}

void SpeechCommands::OnRecognition(const QString& text) {
  const int index = FindPhrase(phrase_list_, text.toStdString());
  if (index < 0) return;
  SetRecoCode(static_cast<int16_t>(index + 1));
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
  QMetaObject::invokeMethod(
      listener,
      [listener, samples = std::move(samples)] { listener->Feed(samples); },
      Qt::QueuedConnection);
}

void SpeechCommands::SetRecoCode(int16_t code) {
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
