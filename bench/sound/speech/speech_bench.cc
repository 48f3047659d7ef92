// Decoding cost of the speech commands: prints the real-time factor, the
// processor time spent per second of audio (goal: under 0.3).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"

namespace varnock {
namespace {

// One spoken phrase between pauses, about 2.6 s, or nothing without
// espeak-ng.
std::vector<int16_t> SpokenPhrase() {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("varnock-speech-bench-" + std::to_string(::getpid()) + ".wav"))
          .string();
  const std::string command = "espeak-ng -v en-us+m3 -s 150 -w '" + path +
                              "' 'What song can you sing' >/dev/null 2>&1";
  std::vector<int16_t> samples(kSpeechSampleRate / 2, 0);
  if (std::system(command.c_str()) == 0) {
    const std::vector<int16_t> speech = ReadSpeechFile(path);
    samples.insert(samples.end(), speech.begin(), speech.end());
  }
  std::filesystem::remove(path);
  samples.insert(samples.end(), kSpeechSampleRate / 2, 0);
  return samples;
}

// Feeds the phrase in 50 ms pieces, as the microphone does.
void BM_DecodeSpeech(benchmark::State& state) {
  std::string error;
  auto recognizer = CommandRecognizer::Create(DefaultPhraseList(),
                                              ModelPaths::Default(), &error);
  if (recognizer == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<int16_t> samples = SpokenPhrase();
  const std::size_t piece = kSpeechSampleRate / 20;
  int heard = 0;
  for (auto _ : state) {
    for (std::size_t at = 0; at < samples.size(); at += piece) {
      const std::size_t n = std::min(piece, samples.size() - at);
      for (const auto& r :
           recognizer->AcceptAudio(std::span(samples).subspan(at, n))) {
        heard += r.accepted ? 1 : 0;
      }
    }
    for (const auto& r : recognizer->Finish()) heard += r.accepted ? 1 : 0;
  }
  const double audio_s = static_cast<double>(samples.size()) /
                         kSpeechSampleRate *
                         static_cast<double>(state.iterations());
  state.counters["audio_s"] = audio_s;
  // Seconds of processor time per second of audio.
  state.counters["rtf"] = benchmark::Counter(
      audio_s, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["heard"] = heard;
}
BENCHMARK(BM_DecodeSpeech)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Loading the model, which happens on the speech thread at start.
void BM_LoadRecognizer(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    auto recognizer = CommandRecognizer::Create(DefaultPhraseList(),
                                                ModelPaths::Default(), &error);
    benchmark::DoNotOptimize(recognizer);
  }
}
BENCHMARK(BM_LoadRecognizer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnock

BENCHMARK_MAIN();
