/*
 * Shows the last phrase heard for a short time and lets the user pick the microphone. Phrases come
 * in by signal from SpeechCommands; a chosen microphone goes the other way, first into the
 * settings and then to the recogniser. The saved id is also what preselects the chooser when the
 * bar is built.
 */
#include "windows/speech/speech_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>

namespace varnock {

SpeechBar::SpeechBar(SpeechCommands* speech,
                     const std::vector<AudioInput>& inputs, QWidget* parent,
                     std::unique_ptr<OneShotTimer> heard_timer)
    : QWidget(parent), speech_(speech), heard_timer_(std::move(heard_timer)) {
  // A caller can pass its own timer to control when the phrase disappears.
  if (!heard_timer_) heard_timer_ = std::make_unique<QtOneShotTimer>();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 2);
  heard_ = new QLabel(this);
  heard_->setObjectName("HeardLabel");
  row->addWidget(heard_, 1);
  row->addWidget(new QLabel(tr("Microphone:"), this));
  chooser_ = new QComboBox(this);
  chooser_->setObjectName("MicrophoneChooser");
  chooser_->setAccessibleName(tr("Microphone"));
  chooser_->setAccessibleDescription(
      tr("The microphone that hears spoken commands (RECO)"));
  chooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(chooser_);

  FillChooser(inputs);
  connect(chooser_, &QComboBox::activated, this, &SpeechBar::ChooseMicrophone);
  connect(speech_, &SpeechCommands::PhraseHeard, this,
          [this](const QString& text) { ShowHeard(text); });
  connect(speech_, &SpeechCommands::MicrophoneMissing, chooser_,
          [this] { chooser_->setEnabled(false); });
}

QByteArray SpeechBar::SavedMicrophone() {
  // With nothing saved yet the value is invalid and converts to an empty array.
  return QSettings().value(kMicrophoneKey).toByteArray();
}

void SpeechBar::ShowHeard(const QString& text) {
  heard_->setText(tr("heard: %1").arg(text));
  heard_timer_->Start(kHeardShownMs, [this] { heard_->clear(); });
}

void SpeechBar::FillChooser(const std::vector<AudioInput>& inputs) {
  const QByteArray saved = SavedMicrophone();
  for (const AudioInput& input : inputs) {
    chooser_->addItem(input.description, input.id);
    // A saved microphone that is no longer among the inputs matches nothing, and the first item
    // stays selected, as Qt selects the first one added. The setting is left as it was.
    if (input.id == saved) chooser_->setCurrentIndex(chooser_->count() - 1);
  }
  if (chooser_->count() == 0) {
    // This item carries no id, which ChooseMicrophone takes as nothing to choose.
    chooser_->addItem(tr("none"));
    chooser_->setEnabled(false);
  }
}

void SpeechBar::ChooseMicrophone(int index) {
  const QByteArray id = chooser_->itemData(index).toByteArray();
  if (id.isEmpty()) return;
  QSettings().setValue(kMicrophoneKey, id);
  speech_->UseMicrophone(id);
}

}  // namespace varnock
