#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "interpreter/environment.h"
#include "sound/audio_engine.h"
#include "sound/car_sound_port.h"
#include "sound/melody_output.h"
#include "sound/midi_generator.h"
#include "sound/talking_clock.h"
#include "sound/voice_clip.h"

namespace varnock {

/// The sound port that plays on the sound card: voice clips and clock clips
/// share one player (a new clip cuts off the one playing), melodies play
/// through FluidSynth, and the clock speaks in its own thread. Without a
/// sound card every call is silent and returns at once: melodies and the
/// clock end straight away (MakeCarSoundPort then makes a port that counts
/// them in ticks instead). Tick does nothing; sounds take real time. Used
/// from one thread (the window's, or the headless runner's).
class LiveSoundPort : public CarSoundPort {
 public:
  struct Options {
    /// The sound card and soundfont.
    AudioEngine::Options audio;
    /// VOICEX 300..393 looks in the folder WAV of this folder.
    std::filesystem::path program_folder = ExecutableFolder();
    /// The clock's time source, called on the clock's thread.
    TalkingClock::LocalTime local_time = SystemEnvironment().local_time;
  };

  explicit LiveSoundPort(Options options);
  LiveSoundPort() : LiveSoundPort(Options{}) {}
  /// Cuts off the clip and the melody and waits for the clock's thread.
  ~LiveSoundPort() override;

  void PlayVoiceClip(int16_t number) override;
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override;
  bool IsMelodyPlaying() override;
  void StartClock() override;
  bool IsClockRunning() override;

  MidiGenerator& midi_generator() override { return midi_generator_; }
  /// Whether a sound card was found.
  bool has_audio() const { return engine_ != nullptr; }
  /// The sound card's output, null without one; valid while the port lives.
  AudioEngine* audio() { return engine_.get(); }
  /// A run on the command line waits for this before it exits, so that a
  /// clip started by its last statements is heard to the end.
  bool IsSounding() override;

 private:
  void SpeakClip(const std::string& name);

  Options options_;
  std::unique_ptr<AudioEngine> engine_;
  // The generator's output when there is no sound card.
  SilentMelodyOutput no_sound_card_;
  MidiGenerator midi_generator_;
  TalkingClock clock_;
};

}  // namespace varnock
