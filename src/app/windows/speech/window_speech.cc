/*
 * Connects the recogniser to the interpreter and to the speech bar, and passes its warnings on as
 * messages.
 */
#include "windows/speech/window_speech.h"

#include <utility>

#include "interpreter/interpreter.h"
#include "windows/speech/speech_bar.h"

namespace varnock {

SpeechOptions WindowSpeech::SavedOptions() {
  SpeechOptions options;
  options.microphone_id = SpeechBar::SavedMicrophone();
  return options;
}

WindowSpeech::WindowSpeech(Interpreter& interpreter,
                           std::function<bool()> may_hear, QWidget* window,
                           SpeechOptions options)
    : QObject(window),
      speech_(new SpeechCommands(std::move(options), this)),
      bar_(new SpeechBar(speech_, SpeechCommands::AudioInputs(), window)) {
  connect(speech_, &SpeechCommands::RecoCodeChanged, this,
          [&interpreter, may_hear = std::move(may_hear)](int16_t code) {
            // Asked anew at each change of code; a code that comes while hearing is not allowed is
            // dropped, not kept for later.
            if (may_hear()) interpreter.set_reco_code(code);
          });
  connect(speech_, &SpeechCommands::WarningChanged, this,
          &WindowSpeech::Message);
}

}  // namespace varnock
