// Melody rendering through FluidSynth without a sound card, reported as
// seconds of audio per second of CPU, and the note-string pipeline before it.
#include <benchmark/benchmark.h>

#include <string>

#include "sound/car_sound_port.h"
#include "sound/midi_generator.h"
#include "sound/offline_render.h"
#include "sound/play_digits.h"
#include "sound/synthesizer.h"
#include "sound/ticked_melody_output.h"

namespace varnock {
namespace {

// PLAY digits climbing the scale, pairs long, with a chord every fourth note.
std::string ScaleDigits(int pairs) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (int i = 0; i < pairs; ++i) {
    digits += kHex[1 + i % 15];
    digits += i % 4 == 3 ? '0' : '2';
  }
  return digits;
}

std::vector<StreamEvent> CarStream(const std::string& notes) {
  CarSoundOptions car;
  car.sound_card = false;
  return MakeCarSoundPort(std::move(car))->midi_generator().StringStream(notes);
}

void BM_RenderMelody(benchmark::State& state) {
  const auto pairs = static_cast<int>(state.range(0));
  const std::vector<StreamEvent> stream =
      CarStream(PlayDigitsNoteString(ScaleDigits(pairs), pairs, 0));
  double audio_seconds = 0;
  for (auto _ : state) {
    const std::optional<Rendering> rendering = RenderStream(stream);
    if (!rendering) {
      state.SkipWithError("no General MIDI soundfont");
      return;
    }
    audio_seconds = static_cast<double>(rendering->samples.size()) / 2 /
                    rendering->sample_rate;
    benchmark::DoNotOptimize(rendering->samples.data());
  }
  state.counters["audio_s"] = audio_seconds;
  // Google Benchmark divides a rate by the CPU time measured.
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(
      audio_seconds * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderMelody)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_LoadSoundFont(benchmark::State& state) {
  const std::string soundfont = DefaultSoundFont();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Synthesizer::Create(soundfont, 44100));
  }
}
BENCHMARK(BM_LoadSoundFont)->Unit(benchmark::kMillisecond);

// A note string as long as a stream buffer takes: parse, sort and build.
void BM_ParseAndBuildStream(benchmark::State& state) {
  std::string notes;
  for (int i = 0; i < 2800; ++i)
    notes += (i ? ",10;" : "") + std::string("C#5;10");
  TickedMelodyOutput output;
  MidiGenerator gen(output);
  for (auto _ : state) {
    const std::vector<StreamEvent> stream = gen.StringStream(notes);
    benchmark::DoNotOptimize(stream.data());
  }
}
BENCHMARK(BM_ParseAndBuildStream)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varnock
