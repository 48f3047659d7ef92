#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace varnock {

/// Where the recogniser finds its PocketSphinx model files.
struct ModelPaths {
  /// Folder of the acoustic model (mdef, means, ...).
  std::string acoustic_model;
  /// Pronouncing dictionary file.
  std::string dictionary;
  /// N-gram language model of general English, the source of the common
  /// words that compete with the phrases.
  std::string language_model;

  /// The US English model of the pocketsphinx-en-us package.
  static ModelPaths Default();
  /// The same layout under another folder: DIR/en-us and
  /// DIR/cmudict-en-us.dict and DIR/en-us.lm.bin.
  static ModelPaths InFolder(const std::string& dir);
};

/// How sure the recogniser must be before a phrase counts. Scores are in
/// PocketSphinx's scaled log units per 10 ms frame of the phrase's words.
struct PhraseLimits {
  /// Least share (0..1) of the utterance's loud 10 ms frames that must lie
  /// within the recognised phrase; speech outside it means other words.
  double min_coverage = 0.90;
  /// Least lead of the phrase over the best other phrase of the grammar;
  /// a small lead means two commands sound alike here.
  double min_margin = 4.0;
  /// Least lead of the phrase over a free loop of speech sounds (the
  /// likelihood ratio against any other words).
  double min_likelihood_ratio = -10.0;
  /// Least mean acoustic score, relative to the best-matching sound of
  /// each frame (0 is a perfect match).
  double min_score = -40.0;
};

/// The limits for one-word phrases and for phrases of several words, whose
/// scores run over many more sounds. Chosen on the tuning voices with the
/// search among common words already ruling out most near-miss words, so
/// they are looser than they would be alone.
struct RejectionLimits {
  PhraseLimits one_word;
  PhraseLimits several_words = {0.95, 1.0, -4.0, -35.0};
};

/// What the recogniser made of one utterance, accepted or not.
struct UtteranceResult {
  /// Index into the phrase list, or -1 when nothing counted.
  int index = -1;
  /// The grammar's best phrase in the recogniser's lower-case form; empty
  /// when the grammar matched nothing.
  std::string hypothesis;
  /// Share of loud frames within the phrase (see PhraseLimits).
  double coverage = 0.0;
  /// Mean acoustic score per frame of the phrase's words.
  double score = 0.0;
  /// Lead per frame over the best other phrase.
  double margin = 0.0;
  /// Lead per frame over the free loop of speech sounds.
  double likelihood_ratio = 0.0;
  /// What the same utterance was heard as among the phrases and the most
  /// common English words; the phrase counts only when it is heard there
  /// too.
  std::string among_words;
  /// Where the utterance lies in the stream, in seconds from its start.
  double start_s = 0.0;
  double end_s = 0.0;
  /// Whether the phrase passed the limits.
  bool accepted = false;
};

/// Recognises the command phrases in a stream of 16 kHz mono speech: cuts
/// it into utterances at pauses, decodes each utterance against a grammar
/// of exactly the phrases, and keeps only results that also win among the
/// most common English words and beat both the other phrases and a free
/// loop of speech sounds by the limits: it would rather hear no command
/// than a wrong one. Not thread-safe; one thread feeds it.
class CommandRecognizer {
 public:
  /// Loads the model for phrases; returns null and sets *error to a
  /// one-line reason when the model is missing or unusable, or a word of
  /// the phrases has no pronunciation.
  static std::unique_ptr<CommandRecognizer> Create(
      const std::vector<std::string>& phrases, const ModelPaths& model,
      std::string* error, RejectionLimits limits = {});

  ~CommandRecognizer();
  CommandRecognizer(const CommandRecognizer&) = delete;
  CommandRecognizer& operator=(const CommandRecognizer&) = delete;

  /// Takes the next samples of the stream; returns every utterance that
  /// ended within them, accepted or rejected, in order.
  std::vector<UtteranceResult> AcceptAudio(std::span<const int16_t> samples);

  /// Ends the stream: decodes an utterance still open and starts afresh.
  std::vector<UtteranceResult> Finish();

  /// Decodes one whole recording as a stream of its own, with a short pause
  /// added before and after so that speech at its edges is heard.
  std::vector<UtteranceResult> RecognizeRecording(
      std::span<const int16_t> samples);

  /// The phrases recognised, in code order.
  const std::vector<std::string>& phrases() const { return phrases_; }

 private:
  struct Decoders;
  CommandRecognizer(std::vector<std::string> phrases, RejectionLimits limits,
                    std::unique_ptr<Decoders> decoders);

  /// Passes one short step of samples to the voice detector; appends the
  /// result of an utterance that ended.
  void FeedSegmenter(std::span<const int16_t> samples,
                     std::vector<UtteranceResult>& results);
  /// Decodes stream samples start..end (sample indices) and judges them.
  UtteranceResult Classify(int64_t start, int64_t end);
  /// Decodes samples as one whole utterance with the named search.
  bool Decode(std::span<const int16_t> samples, const std::string& search);
  /// Measures the decoded phrase against the other phrases and the loop of
  /// speech sounds and decides whether it counts.
  void Judge(std::span<const int16_t> samples,
             const std::vector<double>& energies, UtteranceResult& result);
  /// Drops samples no longer needed for the utterance being heard.
  void TrimHistory();

  std::vector<std::string> phrases_;
  RejectionLimits limits_;
  std::unique_ptr<Decoders> decoders_;
  /// Samples kept for the utterance being heard; history_[0] is sample
  /// history_start_ of the stream.
  std::vector<int16_t> history_;
  int64_t history_start_ = 0;
  /// Stream sample where the utterance being heard began; -1 in a pause.
  int64_t utterance_start_ = -1;
};

}  // namespace varnock
