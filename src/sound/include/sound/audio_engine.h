#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "sound/melody_output.h"
#include "sound/stream_player.h"
#include "sound/synthesizer.h"

namespace varnock {

/// The sound card: one SDL audio output that mixes the voice clip playing
/// (one at a time for the whole program) with the melody synthesizer. SDL
/// renders on its own thread, so nobody needs to run an event loop; every
/// method may be called from any thread. Melodies play in time on the
/// output's frame clock, through FluidSynth.
class AudioEngine : public MelodyOutput {
 public:
  struct Options {
    /// General MIDI soundfont; "" for DefaultSoundFont(). Without one
    /// melodies cannot sound and clips still play.
    std::string soundfont;
    /// SDL audio driver; "" for SDL's own choice (SDL_AUDIODRIVER). "dummy"
    /// plays into nothing at the pace of a real card.
    std::string driver;
    /// No sound card at all: the output plays only as far as Pull renders
    /// it, so that a test decides how much time passes.
    bool pulled = false;
  };

  /// Opens the audio output; null when there is none (no sound card).
  static std::unique_ptr<AudioEngine> Open(const Options& options);
  /// Opens the default audio output with the default soundfont.
  static std::unique_ptr<AudioEngine> Open() { return Open(Options{}); }
  ~AudioEngine() override;

  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  /// Starts a wave image playing and returns at once, cutting off the clip
  /// that plays. A wave that cannot be read only stops the clip.
  void PlayClip(std::span<const uint8_t> wave);
  /// Plays a wave image and returns when it has ended or was cut off by
  /// another clip or StopClip.
  void PlayClipAndWait(std::span<const uint8_t> wave);
  /// Silences the clip that plays.
  void StopClip();
  /// Whether a clip is sounding.
  bool IsClipPlaying();
  /// Renders the next frames of a pulled output, as the card would take
  /// them; nothing else may pull a card's output.
  void Pull(int frames);
  /// Frames per second of the output, Hz.
  int sample_rate() const { return sample_rate_; }

  /// False when the soundfont could not be loaded.
  bool CanPlayMelodies() override;
  void PlayMelody(std::span<const StreamEvent> stream,
                  uint32_t passes) override;
  void StopMelody() override;
  bool IsMelodyPlaying() override;

 private:
  AudioEngine();
  /// The card's output, still paused, without a synthesizer; null when
  /// there is none.
  static std::unique_ptr<AudioEngine> OpenDevice(const Options& options);
  static void Callback(void* engine, uint8_t* stream, int bytes);
  void Fill(int16_t* out, int frames);
  uint64_t StartClip(std::span<const uint8_t> wave);

  uint32_t device_ = 0;
  bool pulled_ = false;
  const int sample_rate_;

  std::mutex mutex_;
  std::condition_variable clip_changed_;
  std::unique_ptr<Synthesizer> synth_;
  StreamPlayer player_;
  std::vector<int16_t> clip_;  // interleaved stereo at sample_rate_
  std::size_t clip_position_ = 0;
  bool clip_active_ = false;
  uint64_t clip_generation_ = 0;
};

}  // namespace varnock
