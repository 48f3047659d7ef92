// Note strings, PLAY digits and wave images through the sound library.
//
// The first byte picks what the rest is: 0 a note string played to its end
// on a ticked output, 1 PLAY digits (the second byte the KEY), 2 a wave
// image read, decoded and resampled as a user's clip would be. The next byte
// sets the generator's loops and pitch bend, so that repeats and bend sweeps
// are reached too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sound/midi_generator.h"
#include "sound/pcm_convert.h"
#include "sound/play_digits.h"
#include "sound/ticked_melody_output.h"
#include "sound/wave_file.h"

namespace {

// Plays a note string on a ticked output for at most this many ticks.
constexpr int kMaxTicks = 20000;

void PlayToTheEnd(std::string_view notes, uint8_t settings) {
  using namespace varnock;
  TickedMelodyOutput output;
  MidiGenerator gen(output);
  gen.SetSustain(true);
  gen.SetLoops(settings % 3);
  gen.SetPitchBend((settings / 3 % 5) * 60 - 120);
  gen.SetPitchBendDelay(settings % 7 * 20);
  gen.SetDuration(settings % 11 * 10);
  if (!gen.PlayString(notes)) return;
  for (int tick = 0; tick < kMaxTicks && gen.IsPlaying(); ++tick) {
    output.Advance(1);
    if (tick == kMaxTicks / 2) gen.Stop();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  if (size < 2) return 0;
  const uint8_t mode = data[0] % 3;
  const uint8_t settings = data[1];
  const std::string_view text(reinterpret_cast<const char*>(data + 2),
                              size - 2);
  switch (mode) {
    case 0:
      PlayToTheEnd(text, settings);
      break;
    case 1:
      PlayToTheEnd(PlayDigitsNoteString(text, static_cast<int>(text.size() / 2),
                                        settings % 8),
                   settings);
      break;
    default: {
      const std::span<const uint8_t> image(data + 2, size - 2);
      if (ReadWaveInfo(image)) DecodeWave(image, 2, 44100);
      break;
    }
  }
  return 0;
}
