// Recordings as "varnock-sim listen" reads them: any bytes decoded as a
// sound file of any format libsndfile knows, mixed down to mono and
// resampled to 16 kHz, with the length counted while decoding.
//
// The length limit is ten seconds instead of the command's ten minutes, so
// that a small compressed input claiming hours stays quick to refuse; the
// code that counts is the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "sound/speech/speech_audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  constexpr int kMaxSeconds = 10;
  try {
    const std::vector<int16_t> samples =
        DecodeSpeech(std::span(data, size), "fuzz", kMaxSeconds);
    // Never more than the limit's worth of 16 kHz samples, plus the
    // resampler's tail.
    if (samples.size() > (kMaxSeconds + 1) * kSpeechSampleRate) std::abort();
  } catch (const AudioError&) {
  }
  return 0;
}
