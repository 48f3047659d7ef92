/*
 * Loads a command recogniser and feeds it microphone audio, turning each accepted result into a
 * phrase signal. Start builds the recogniser and then opens the input; from there readyRead drives
 * ReadMicrophone, which cuts the bytes into whole frames, brings them to 16 kHz mono 16-bit
 * samples and passes them to Feed. Samples from elsewhere enter at Feed too, and are dropped while
 * there is no recogniser. The input, resampler and leftover bytes belong to the open source, so
 * they are cleared before UseMicrophone opens another.
 */
#include "sound/speech/speech_listener.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <chrono>
#include <cstring>

#include "sound/speech/speech_audio.h"

namespace varnock {
namespace {

QString Off(const QString& reason) {
  return SpeechListener::tr("speech commands off: %1").arg(reason);
}

QString Off(const std::string& reason) {
  return Off(QString::fromStdString(reason));
}

}  // namespace

SpeechListener::SpeechListener(std::vector<std::string> phrases,
                               ModelPaths model, bool use_microphone,
                               QByteArray microphone_id)
    : phrases_(std::move(phrases)),
      model_(std::move(model)),
      use_microphone_(use_microphone),
      microphone_id_(std::move(microphone_id)) {}

SpeechListener::~SpeechListener() {
  // The source is a child, deleted by the QObject base only after this class's members are gone,
  // so it is stopped while they still exist.
  if (source_ != nullptr) source_->stop();
}

void SpeechListener::Start() {
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  recognizer_ = CommandRecognizer::Create(phrases_, model_, &error);
  if (recognizer_ == nullptr) {
    emit Failed(Off(error));
    return;
  }
  const std::chrono::duration<double, std::milli> took =
      std::chrono::steady_clock::now() - start;
  // Sent before the input is opened: a microphone failure follows it, and Feed still works then.
  emit Ready(took.count());
  if (use_microphone_) OpenMicrophone();
}

void SpeechListener::UseMicrophone(const QByteArray& id) {
  microphone_id_ = id;
  use_microphone_ = true;
  CloseMicrophone();
  // Before the model is loaded Start opens the input itself.
  if (recognizer_ != nullptr) OpenMicrophone();
}

void SpeechListener::CloseMicrophone() {
  if (source_ != nullptr) {
    source_->stop();
    // The old source outlives this call until the event loop deletes it; the stateChanged handler
    // ignores it by comparing pointers.
    source_->deleteLater();
  }
  source_ = nullptr;
  input_ = nullptr;
  resampler_.reset();
  // A partial frame in the old format would shift every frame of the next input.
  pending_.clear();
}

void SpeechListener::OpenMicrophone() {
  QAudioDevice device = QMediaDevices::defaultAudioInput();
  for (const QAudioDevice& input : QMediaDevices::audioInputs()) {
    if (!microphone_id_.isEmpty() && input.id() == microphone_id_) {
      device = input;
    }
  }
  if (device.isNull()) {
    emit MicrophoneMissing();
    emit Failed(Off(tr("no microphone")));
    return;
  }
  QAudioFormat wanted;
  wanted.setSampleRate(kSpeechSampleRate);
  wanted.setChannelCount(1);
  wanted.setSampleFormat(QAudioFormat::Int16);
  format_ =
      device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
  if (!format_.isValid() || format_.bytesPerFrame() <= 0) {
    emit Failed(Off(tr("the microphone has no usable sound format")));
    return;
  }
  // Rate, channel count and sample type must all match; 16 kHz mono float still goes through the
  // resampler.
  const bool direct = format_ == wanted;
  if (!direct) {
    try {
      resampler_ = std::make_unique<SpeechResampler>(format_.channelCount(),
                                                     format_.sampleRate());
    } catch (const AudioError& e) {
      emit Failed(Off(std::string(e.what())));
      return;
    }
  }
  source_ = new QAudioSource(device, format_, this);
  input_ = source_->start();
  if (input_ == nullptr || source_->error() != QAudio::NoError) {
    emit Failed(Off(tr("cannot open the microphone")));
    return;
  }
  connect(input_, &QIODevice::readyRead, this, &SpeechListener::ReadMicrophone);
  // Connected after the start check, so a failed start is reported once.
  QAudioSource* source = source_;
  connect(source_, &QAudioSource::stateChanged, this,
          [this, source](QAudio::State) {
            if (source == source_ && source_->error() != QAudio::NoError) {
              emit Failed(Off(tr("the microphone stopped")));
            }
          });
}

void SpeechListener::ReadMicrophone() {
  if (input_ == nullptr) return;
  pending_.append(input_->readAll());
  const int frame_bytes = format_.bytesPerFrame();
  // Rounds down to whole frames: 1003 bytes of 8-byte frames give 125 frames, and 3 bytes wait for
  // the next read.
  const std::size_t frames = static_cast<std::size_t>(pending_.size()) /
                             static_cast<std::size_t>(frame_bytes);
  if (frames == 0) return;
  std::vector<int16_t> samples;
  if (resampler_ == nullptr) {
    samples.resize(frames);
    std::memcpy(samples.data(), pending_.constData(), frames * sizeof(int16_t));
  } else {
    samples = resampler_->Convert(ToFloat(pending_.constData(), frames));
  }
  pending_.remove(0, static_cast<qsizetype>(frames * frame_bytes));
  Feed(samples);
}

std::vector<float> SpeechListener::ToFloat(const char* bytes,
                                           std::size_t frames) const {
  const std::size_t count =
      frames * static_cast<std::size_t>(format_.channelCount());
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* at = bytes + i * format_.bytesPerSample();
    switch (format_.sampleFormat()) {
      case QAudioFormat::UInt8:
        // Unsigned bytes centre on 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992.
        out[i] =
            (static_cast<float>(static_cast<uint8_t>(*at)) - 128.0f) / 128.0f;
        break;
      case QAudioFormat::Int16: {
        int16_t v;
        // Copied because the address need not be aligned for the type.
        std::memcpy(&v, at, sizeof v);
        out[i] = static_cast<float>(v) / 32768.0f;
        break;
      }
      case QAudioFormat::Int32: {
        int32_t v;
        std::memcpy(&v, at, sizeof v);
        out[i] = static_cast<float>(static_cast<double>(v) / 2147483648.0);
        break;
      }
      case QAudioFormat::Float:
        std::memcpy(&out[i], at, sizeof(float));
        break;
      default:
        out[i] = 0.0f;
    }
  }
  return out;
}

void SpeechListener::Feed(const std::vector<int16_t>& samples) {
  if (recognizer_ == nullptr) return;
  for (const UtteranceResult& result : recognizer_->AcceptAudio(samples)) {
    if (!result.accepted) continue;
    // The index counts in the list given to Create, so phrases_ must stay unchanged after Start.
    emit PhraseHeard(QString::fromStdString(phrases_[result.index]));
  }
}

}  // namespace varnock
