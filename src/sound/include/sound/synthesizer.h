#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace varnock {

/// The General MIDI soundfont of the Debian packages: the first that exists
/// of TimGM6mb and the system's default; "" when neither does.
std::string DefaultSoundFont();

/// A FluidSynth synthesizer with a General MIDI soundfont: short MIDI
/// messages in, 16-bit stereo out. Calls may come from several threads.
class Synthesizer {
 public:
  /// A synthesizer rendering at sample_rate (Hz); null when the soundfont
  /// cannot be loaded.
  static std::unique_ptr<Synthesizer> Create(const std::string& soundfont,
                                             int sample_rate);
  ~Synthesizer();

  Synthesizer(const Synthesizer&) = delete;
  Synthesizer& operator=(const Synthesizer&) = delete;

  /// Plays a short message: status | data1 << 8 | data2 << 16.
  void Send(uint32_t message);
  /// Lifts the sustain pedal and ends every note on every channel; the
  /// notes fade with their release.
  void Silence();
  /// Renders frames of interleaved stereo into out (2 x frames samples).
  void Render(int16_t* out, int frames);
  /// Frames per second, Hz.
  int sample_rate() const { return sample_rate_; }

 private:
  struct Handles;
  Synthesizer(std::unique_ptr<Handles> handles, int sample_rate);

  std::unique_ptr<Handles> handles_;
  int sample_rate_;
};

}  // namespace varnock
