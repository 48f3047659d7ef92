#include <cstdio>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"

namespace varnock::cli {

// Prints one line per command phrase heard in a recording: the phrase and
// its RECO code, separated by a tab. Exit 1 and "no command" when none.
int ListenCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const bool verbose = arguments.TakeFlag("--verbose");
  const std::optional<std::string> model_dir = arguments.TakeOption("--model");
  const std::string path =
      arguments.Positionals(1, "listen FILE.wav [--model DIR] [--verbose]")[0];

  std::vector<int16_t> samples;
  try {
    samples = ReadSpeechFile(path);
  } catch (const AudioError& e) {
    throw UsageError(e.what());
  }
  const ModelPaths model =
      model_dir ? ModelPaths::InFolder(*model_dir) : ModelPaths::Default();
  std::string error;
  std::unique_ptr<CommandRecognizer> recognizer =
      CommandRecognizer::Create(DefaultPhraseList(), model, &error);
  if (recognizer == nullptr) throw UsageError(error);

  int heard = 0;
  for (const UtteranceResult& result :
       recognizer->RecognizeRecording(samples)) {
    if (verbose) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "%.2f-%.2f s: \"%s\" coverage %.2f margin %.1f ratio "
                    "%.1f score %.1f %s\n",
                    result.start_s, result.end_s, result.hypothesis.c_str(),
                    result.coverage, result.margin, result.likelihood_ratio,
                    result.score, result.accepted ? "accepted" : "rejected");
      std::cerr << line;
    }
    if (!result.accepted) continue;
    std::cout << DefaultPhraseList()[result.index] << '\t' << result.index + 1
              << '\n';
    ++heard;
  }
  if (heard == 0) {
    std::cout << "no command\n";
    return 1;
  }
  return 0;
}

}  // namespace varnock::cli
