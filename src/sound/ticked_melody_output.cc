/*
 * Hands a melody's messages to a listener, each with its tick, as Advance moves the clock. The
 * listener also hears kSilenced before each new melody and when StopMelody ends one.
 */
#include "sound/ticked_melody_output.h"

namespace varnock {

TickedMelodyOutput::TickedMelodyOutput(Listener listener)
    : listener_(std::move(listener)) {}

void TickedMelodyOutput::Advance(int64_t ticks) {
  const StreamPlayer::Targets targets{
      [this](uint32_t message) { Hear(message); },
      [this] { Hear(kSilenced); },
  };
  // Single steps make now() the tick of each message.
  for (int64_t i = 0; i < ticks; ++i) {
    player_.Advance(1);
    player_.PlayDue(targets);
  }
}

void TickedMelodyOutput::PlayMelody(std::span<const StreamEvent> stream,
                                    uint32_t passes) {
  Hear(kSilenced);
  player_.Play(stream, passes);
}

void TickedMelodyOutput::StopMelody() {
  if (player_.Stop()) Hear(kSilenced);
}

void TickedMelodyOutput::Hear(uint32_t message) {
  if (listener_) listener_(now(), message);
}

}  // namespace varnock
