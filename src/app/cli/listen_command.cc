/*
 * Recognizes spoken commands in a recording and prints those it accepts. Listen loads the samples,
 * picks the model, creates the recognizer and then walks through its utterances. Phrases go to
 * stdout and the scores of --verbose to stderr, so the output can be piped on. A recording or
 * model that fails to load ends the command as a UsageError.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"

namespace varnock::cli {
namespace {

struct ListenOptions {
  std::string recording;
  std::string model;
  bool verbose = false;
};

// Prints one line per command phrase heard in a recording: the phrase and
// its RECO code, separated by a tab. Exit 1 and "no command" when none.
int Listen(const ListenOptions& options) {
  std::vector<int16_t> samples;
  // Turned into a UsageError so that a bad recording is reported like other unreadable input.
  try {
    samples = ReadSpeechFile(options.recording);
  } catch (const AudioError& e) {
    throw UsageError(e.what());
  }
  // An empty folder name stands for no --model given.
  const ModelPaths model = options.model.empty()
                               ? ModelPaths::Default()
                               : ModelPaths::InFolder(options.model);
  std::string error;
  // Create reports failure by a null pointer and puts the reason in error, so the check has to
  // come before the first use.
  std::unique_ptr<CommandRecognizer> recognizer =
      CommandRecognizer::Create(DefaultPhraseList(), model, &error);
  if (recognizer == nullptr) throw UsageError(error);

  int heard = 0;
  for (const UtteranceResult& result :
       recognizer->RecognizeRecording(samples)) {
    // Written before the accepted test, so that rejected utterances show their scores too.
    if (options.verbose) {
      char line[400];
      std::snprintf(line, sizeof line,
                    "%.2f-%.2f s: \"%s\" coverage %.2f margin %.1f ratio "
                    "%.1f score %.1f among words \"%s\" %s\n",
                    result.start_s, result.end_s, result.hypothesis.c_str(),
                    result.coverage, result.margin, result.likelihood_ratio,
                    result.score, result.among_words.c_str(),
                    result.accepted ? "accepted" : "rejected");
      std::cerr << line;
    }
    if (!result.accepted) continue;
    // The index counts from 0 and the printed code from 1: the first phrase of the list has code
    // 1. The index is used only for accepted results.
    std::cout << DefaultPhraseList()[result.index] << '\t' << result.index + 1
              << '\n';
    ++heard;
  }
  // Rejected utterances do not count, so a recording with nothing but those also exits with 1.
  if (heard == 0) {
    std::cout << "no command\n";
    return 1;
  }
  return 0;
}

}  // namespace

CommandAction DefineListenCommand(CLI::App& app) {
  // Shared with the returned action, because the parser fills the fields only after this function
  // is done.
  auto options = std::make_shared<ListenOptions>();
  app.add_option("FILE.wav", options->recording,
                 Translate("CommandLine", "the recording"))
      ->required();
  app.add_option(
         "--model", options->model,
         Translate("CommandLine",
                   "the speech model's folder, holding en-us, "
                   "cmudict-en-us.dict and en-us.lm.bin (default: those of "
                   "package pocketsphinx-en-us)"))
      ->type_name("DIR");
  app.add_flag(
      "--verbose", options->verbose,
      Translate("CommandLine",
                "writes each utterance heard, with its scores, to stderr"));
  return [options] { return Listen(*options); };
}

}  // namespace varnock::cli
