#include "sound/speech/command_recognizer.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/genrand.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "sound/speech/filler_words.h"
#include "sound/speech/noise_reduction.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"

namespace varnock {
namespace {

constexpr int64_t kRate = kSpeechSampleRate;
// PocketSphinx's analysis frames are 10 ms apart.
constexpr int64_t kFrameSamples = kRate / 100;
// The segmenter reacts within this many samples, whatever the caller's
// chunks.
constexpr std::size_t kStepSamples = 3 * kFrameSamples;
// Audio kept before the voice detector's start decision: it decides only
// after a tenth of a second of speech and soft onsets come earlier still.
constexpr int64_t kPreRollSamples = kRate / 2;
// A longer utterance is decoded at this length and cut; commands are short.
constexpr int64_t kMaxUtteranceSamples = 10 * kRate;
// Pause added around a recording so that speech at its edges is heard.
constexpr int64_t kLeadSamples = kRate / 2;
constexpr int64_t kTailSamples = kRate;
// A frame is loud when it is within this many dB of the loudest frame...
constexpr double kLoudBelowPeakDb = 30.0;
// ...and this many dB above the quiet floor of the utterance.
constexpr double kLoudAboveFloorDb = 10.0;
// Margin of a phrase that has no rival that fits the utterance at all.
constexpr double kNoRival = 1000.0;
// Faint white noise this many dB below the utterance's loudest frame: a
// microphone never delivers digital silence, and the model, trained on
// recorded speech, mistakes it for something other than a pause.
constexpr double kNoiseFloorBelowPeakDb = 45.0;
constexpr const char* kSearchName = "commands";
// A free loop of speech sounds, the rival of every phrase.
constexpr const char* kSoundLoopName = "sounds";
// The phrases among common English words: the phrase heard must win there
// too.
constexpr const char* kFillerSearchName = "phrases-or-words";
// How many of the most common English words compete with the phrases, and
// the cost of each against a phrase; chosen on the tuning voices.
constexpr std::size_t kFillerWordCount = 2000;
constexpr double kFillerWordProbability = 1e-3;
// Words one speech sound away from a one-word phrase ("bright", "pack"),
// taken from this many of the most common words, compete at a far smaller
// cost: they are what a near-miss sounds like. Chosen on the tuning voices:
// a quarter fewer words and sentences outside the grammar were taken, for
// a tenth fewer phrases heard.
constexpr std::size_t kNearMissVocabulary = 20000;
constexpr double kNearMissProbability = 0.1;
// The sounds of US English in the model, each a word of the loop.
constexpr const char* kSounds[] = {
    "AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH",
    "EH", "ER", "EY", "F",  "G",  "HH", "IH", "IY", "JH", "K",
    "L",  "M",  "N",  "NG", "OW", "OY", "P",  "R",  "S",  "SH",
    "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};
// Pronunciations the dictionary lacks: British and other non-rhotic or
// open-vowel speakers, and how the model hears some voices.
struct ExtraPronunciation {
  const char* word;
  const char* phones;
  // Whether a speaker says these sounds, so that words one sound away from
  // them are near-misses; false when they are only what the model hears.
  bool said;
};
constexpr ExtraPronunciation kExtraPronunciations[] = {
    {"back", "B AA K", true},
    {"forward", "F AO W ER D", true},
    {"forward", "F AO W AH D", true},
    // The short a of US voices, heard as the vowel of "buck". Words one
    // sound from this ("but", "bug") are two from what was said.
    {"back", "B AH K", false},
};

using ConfigPtr = std::unique_ptr<cmd_ln_t, int (*)(cmd_ln_t*)>;

struct DecoderDeleter {
  void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using DecoderPtr = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

bool IsWordSegment(const char* word) {
  // Silences (<sil>, <s>, </s>), fillers ([NOISE]) and null transitions are
  // not words of the phrase.
  return word != nullptr && word[0] != '\0' && word[0] != '<' &&
         word[0] != '[' && word[0] != '(';
}

void AddExtraPronunciations(ps_decoder_t* decoder,
                            const std::vector<std::string>& phrases) {
  const std::vector<std::string> words = PhraseWords(phrases);
  for (const ExtraPronunciation& extra : kExtraPronunciations) {
    if (std::find(words.begin(), words.end(), extra.word) == words.end()) {
      continue;
    }
    // Alternatives are named word(2), word(3), ...; take the first free.
    for (int n = 2;; ++n) {
      const std::string name =
          std::string(extra.word) + "(" + std::to_string(n) + ")";
      char* known = ps_lookup_word(decoder, name.c_str());
      if (known == nullptr) {
        ps_add_word(decoder, name.c_str(), extra.phones, FALSE);
        break;
      }
      ckd_free(known);
    }
  }
}

// Name of the search with every phrase but the one at index.
std::string AllButName(std::size_t index) {
  return "all-but-" + std::to_string(index);
}

// The phrases among common words (when the model has its word list), the
// loop of speech sounds and, for each phrase, a grammar of all the other
// phrases: what the heard phrase must beat. Sets *fillers when the phrases
// compete with common words.
bool AddRivalSearches(ps_decoder_t* decoder, const ModelPaths& model,
                      const std::vector<std::string>& phrases, bool* fillers) {
  const std::vector<std::string> known =
      MostProbableWords(model.language_model, kNearMissVocabulary);
  std::vector<std::string> unsaid;
  for (const ExtraPronunciation& extra : kExtraPronunciations) {
    if (!extra.said) unsaid.emplace_back(extra.phones);
  }
  const std::vector<std::string> near = WordsUnlikePhrases(
      decoder, NearMissWords(decoder, known, phrases, unsaid), phrases);
  std::vector<std::string> common(
      known.begin(), known.begin() + static_cast<std::ptrdiff_t>(std::min(
                                         known.size(), kFillerWordCount)));
  std::erase_if(common, [&](const std::string& word) {
    return std::find(near.begin(), near.end(), word) != near.end();
  });
  const std::vector<std::string> words =
      WordsUnlikePhrases(decoder, common, phrases);
  *fillers = !words.empty();
  if (*fillers &&
      !AddPhrasesOrWords(decoder, kFillerSearchName, phrases, words,
                         kFillerWordProbability, near, kNearMissProbability)) {
    return false;
  }
  std::string loop =
      "#JSGF V1.0;\ngrammar sounds;\npublic <loop> = <sound>+;\n<sound> = ";
  for (const char* sound : kSounds) {
    std::string word = std::string("sound-") + sound;
    std::transform(word.begin(), word.end(), word.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    ps_add_word(decoder, word.c_str(), sound, FALSE);
    if (sound != kSounds[0]) loop += " | ";
    loop += word;
  }
  loop += ";\n";
  if (ps_set_jsgf_string(decoder, kSoundLoopName, loop.c_str()) < 0) {
    return false;
  }
  for (std::size_t i = 0; i < phrases.size() && phrases.size() > 1; ++i) {
    std::vector<std::string> others = phrases;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    if (ps_set_jsgf_string(decoder, AllButName(i).c_str(),
                           BuildCommandGrammar(others).c_str()) < 0) {
      return false;
    }
  }
  return true;
}

DecoderPtr MakeDecoder(const ModelPaths& model, bool remove_silence,
                       const std::vector<std::string>& phrases, bool* fillers,
                       std::string* error) {
  std::vector<std::string> args = {
      "varnock",
      "-hmm",
      model.acoustic_model,
      "-dict",
      model.dictionary,
      "-logfn",
      "/dev/null",
      "-remove_silence",
      remove_silence ? "yes" : "no",
      "-dither",
      "yes",
      "-seed",
      "1",
  };
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  cmd_ln_t* raw_config = cmd_ln_parse_r(
      nullptr, ps_args(), static_cast<int32>(argv.size()), argv.data(), TRUE);
  if (raw_config == nullptr) {
    *error = "cannot configure the recogniser";
    return nullptr;
  }
  ConfigPtr config(raw_config, cmd_ln_free_r);
  DecoderPtr decoder(ps_init(config.get()));
  if (decoder == nullptr) {
    *error = "cannot load the speech model at " + model.acoustic_model;
    return nullptr;
  }
  for (const std::string& word : PhraseWords(phrases)) {
    char* pronunciation = ps_lookup_word(decoder.get(), word.c_str());
    if (pronunciation == nullptr) {
      *error = "the word \"" + word + "\" is not in the dictionary";
      return nullptr;
    }
    ckd_free(pronunciation);
  }
  AddExtraPronunciations(decoder.get(), phrases);
  const std::string grammar = BuildCommandGrammar(phrases);
  if (ps_set_jsgf_string(decoder.get(), kSearchName, grammar.c_str()) < 0) {
    *error = "the recogniser refused the command grammar";
    return nullptr;
  }
  // The segmenter only finds utterances; the rivals are the classifier's.
  if (!remove_silence &&
      !AddRivalSearches(decoder.get(), model, phrases, fillers)) {
    *error = "the recogniser refused the rival grammars";
    return nullptr;
  }
  if (ps_set_search(decoder.get(), kSearchName) < 0) {
    *error = "the recogniser refused the command grammar";
    return nullptr;
  }
  return decoder;
}

// Energy of each 10 ms frame in dB (0 for digital silence).
std::vector<double> FrameEnergies(std::span<const int16_t> samples) {
  std::vector<double> energies(samples.size() / kFrameSamples);
  for (std::size_t f = 0; f < energies.size(); ++f) {
    double sum = 0.0;
    for (int64_t i = 0; i < kFrameSamples; ++i) {
      const double s = samples[f * kFrameSamples + i];
      sum += s * s;
    }
    energies[f] = 10.0 * std::log10(sum / kFrameSamples + 1.0);
  }
  return energies;
}

// One word or sound of a decoded path.
struct Segment {
  std::string word;
  int first_frame = 0;
  int last_frame = 0;
  int32 acoustic = 0;  // Acoustic score of its frames.
};

std::vector<Segment> DecodedPath(ps_decoder_t* decoder) {
  std::vector<Segment> path;
  for (ps_seg_t* seg = ps_seg_iter(decoder); seg != nullptr;
       seg = ps_seg_next(seg)) {
    Segment segment;
    segment.word = ps_seg_word(seg);
    ps_seg_frames(seg, &segment.first_frame, &segment.last_frame);
    int32 language = 0;
    int32 backoff = 0;
    ps_seg_prob(seg, &segment.acoustic, &language, &backoff);
    path.push_back(std::move(segment));
  }
  return path;
}

// Acoustic score of the path within frames first..last, a segment that
// lies partly outside counting in proportion.
double ScoreWithin(const std::vector<Segment>& path, int first, int last) {
  double sum = 0.0;
  for (const Segment& s : path) {
    const int from = std::max(first, s.first_frame);
    const int to = std::min(last, s.last_frame);
    if (to < from) continue;
    sum += static_cast<double>(s.acoustic) * (to - from + 1) /
           (s.last_frame - s.first_frame + 1);
  }
  return sum;
}

double PathScore(const std::vector<Segment>& path) {
  double sum = 0.0;
  for (const Segment& s : path) sum += s.acoustic;
  return sum;
}

// The samples with white noise kNoiseFloorBelowPeakDb below their loudest
// frame; the same samples always get the same noise.
std::vector<int16_t> WithNoiseFloor(std::span<const int16_t> samples,
                                    const std::vector<double>& energies) {
  std::vector<int16_t> out(samples.begin(), samples.end());
  if (energies.empty()) return out;
  const double peak = *std::max_element(energies.begin(), energies.end());
  const double sigma =
      std::sqrt(std::pow(10.0, (peak - kNoiseFloorBelowPeakDb) / 10.0));
  std::minstd_rand random(1);
  std::normal_distribution<double> noise(0.0, sigma);
  for (int16_t& s : out) {
    const double v = std::round(s + noise(random));
    s = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
  }
  return out;
}

}  // namespace

ModelPaths ModelPaths::Default() {
  return InFolder("/usr/share/pocketsphinx/model/en-us");
}

ModelPaths ModelPaths::InFolder(const std::string& dir) {
  return {dir + "/en-us", dir + "/cmudict-en-us.dict", dir + "/en-us.lm.bin"};
}

struct CommandRecognizer::Decoders {
  // Runs on every sample and only finds where utterances begin and end.
  DecoderPtr segmenter;
  // Decodes each whole utterance, silence kept so frames map to samples.
  DecoderPtr classifier;
  // The classifier's starting cepstral mean; each utterance starts from it
  // so that its result does not depend on what was heard before.
  std::vector<mfcc_t> initial_mean;
  // Whether the classifier has the search of phrases among common words.
  bool fillers = false;
};

std::unique_ptr<CommandRecognizer> CommandRecognizer::Create(
    const std::vector<std::string>& phrases, const ModelPaths& model,
    std::string* error, RejectionLimits limits) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(model.acoustic_model + "/mdef",
                                        ignored)) {
    *error = "no speech model at " + model.acoustic_model;
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(model.dictionary, ignored)) {
    *error = "no pronouncing dictionary at " + model.dictionary;
    return nullptr;
  }
  auto decoders = std::make_unique<Decoders>();
  decoders->segmenter =
      MakeDecoder(model, true, phrases, &decoders->fillers, error);
  if (decoders->segmenter == nullptr) return nullptr;
  decoders->classifier =
      MakeDecoder(model, false, phrases, &decoders->fillers, error);
  if (decoders->classifier == nullptr) return nullptr;
  feat_t* features = ps_get_feat(decoders->classifier.get());
  decoders->initial_mean.resize(
      static_cast<std::size_t>(feat_cepsize(features)));
  cmn_live_get(features->cmn_struct, decoders->initial_mean.data());
  if (ps_start_utt(decoders->segmenter.get()) < 0) {
    *error = "the recogniser cannot start";
    return nullptr;
  }
  return std::unique_ptr<CommandRecognizer>(
      new CommandRecognizer(phrases, limits, std::move(decoders)));
}

CommandRecognizer::CommandRecognizer(std::vector<std::string> phrases,
                                     RejectionLimits limits,
                                     std::unique_ptr<Decoders> decoders)
    : phrases_(std::move(phrases)),
      limits_(limits),
      decoders_(std::move(decoders)) {}

CommandRecognizer::~CommandRecognizer() {
  ps_end_utt(decoders_->segmenter.get());
}

std::vector<UtteranceResult> CommandRecognizer::AcceptAudio(
    std::span<const int16_t> samples) {
  std::vector<UtteranceResult> results;
  while (!samples.empty()) {
    const std::size_t step = std::min(samples.size(), kStepSamples);
    FeedSegmenter(samples.first(step), results);
    samples = samples.subspan(step);
  }
  return results;
}

std::vector<UtteranceResult> CommandRecognizer::Finish() {
  std::vector<UtteranceResult> results;
  const int64_t end = history_start_ + static_cast<int64_t>(history_.size());
  if (utterance_start_ >= 0) {
    results.push_back(Classify(utterance_start_, end));
  }
  ps_end_utt(decoders_->segmenter.get());
  ps_start_utt(decoders_->segmenter.get());
  history_.clear();
  history_start_ = 0;
  utterance_start_ = -1;
  return results;
}

std::vector<UtteranceResult> CommandRecognizer::RecognizeRecording(
    std::span<const int16_t> samples) {
  Finish();
  const std::vector<int16_t> lead(kLeadSamples, 0);
  const std::vector<int16_t> tail(kTailSamples, 0);
  std::vector<UtteranceResult> results = AcceptAudio(lead);
  for (std::vector<UtteranceResult> more :
       {AcceptAudio(samples), AcceptAudio(tail), Finish()}) {
    results.insert(results.end(), more.begin(), more.end());
  }
  const double lead_s = static_cast<double>(kLeadSamples) / kRate;
  for (UtteranceResult& result : results) {
    result.start_s = std::max(0.0, result.start_s - lead_s);
    result.end_s = std::max(0.0, result.end_s - lead_s);
  }
  return results;
}

void CommandRecognizer::FeedSegmenter(std::span<const int16_t> samples,
                                      std::vector<UtteranceResult>& results) {
  ps_decoder_t* segmenter = decoders_->segmenter.get();
  history_.insert(history_.end(), samples.begin(), samples.end());
  ps_process_raw(segmenter, samples.data(), samples.size(), FALSE, FALSE);
  const int64_t end = history_start_ + static_cast<int64_t>(history_.size());
  const bool in_speech = ps_get_in_speech(segmenter) != 0;
  if (in_speech && utterance_start_ < 0) {
    const int64_t step_start = end - static_cast<int64_t>(samples.size());
    utterance_start_ = std::max(history_start_, step_start - kPreRollSamples);
  } else if (utterance_start_ >= 0 &&
             (!in_speech || end - utterance_start_ >= kMaxUtteranceSamples)) {
    results.push_back(Classify(utterance_start_, end));
    utterance_start_ = -1;
    // A fresh utterance keeps the segmenter's search from growing without
    // end while the program runs.
    ps_end_utt(segmenter);
    ps_start_utt(segmenter);
  }
  TrimHistory();
}

void CommandRecognizer::TrimHistory() {
  const int64_t end = history_start_ + static_cast<int64_t>(history_.size());
  const int64_t keep_from =
      utterance_start_ >= 0 ? utterance_start_ : end - kPreRollSamples;
  const int64_t excess = keep_from - history_start_;
  // Trimming in large steps keeps the cost of moving samples small.
  if (excess < kRate) return;
  history_.erase(history_.begin(), history_.begin() + excess);
  history_start_ = keep_from;
}

UtteranceResult CommandRecognizer::Classify(int64_t start, int64_t end) {
  UtteranceResult result;
  result.start_s = static_cast<double>(start) / kRate;
  result.end_s = static_cast<double>(end) / kRate;
  const std::span<const int16_t> heard(
      history_.data() + (start - history_start_),
      static_cast<std::size_t>(end - start));
  const std::vector<double> energies = FrameEnergies(heard);
  const std::vector<int16_t> samples =
      WithNoiseFloor(ReduceSteadyNoise(heard), energies);
  ps_decoder_t* classifier = decoders_->classifier.get();
  if (!Decode(samples, kSearchName)) return result;
  const char* hypothesis = ps_get_hyp(classifier, nullptr);
  if (hypothesis == nullptr || hypothesis[0] == '\0') return result;
  result.hypothesis = hypothesis;
  const std::string normal = NormalizePhrase(result.hypothesis);
  for (std::size_t i = 0; i < phrases_.size(); ++i) {
    if (NormalizePhrase(phrases_[i]) == normal) {
      result.index = static_cast<int>(i);
      break;
    }
  }
  if (result.index >= 0) Judge(samples, energies, result);
  if (!result.accepted) result.index = -1;
  return result;
}

bool CommandRecognizer::Decode(std::span<const int16_t> samples,
                               const std::string& search) {
  ps_decoder_t* classifier = decoders_->classifier.get();
  if (ps_set_search(classifier, search.c_str()) < 0) return false;
  cmn_live_set(ps_get_feat(classifier)->cmn_struct,
               decoders_->initial_mean.data());
  // The dither comes from one generator that every decoder of the process
  // draws from; started afresh, the same samples are always heard the
  // same, whatever was decoded before.
  genrand_seed(1);
  // A new stream numbers the frames from the utterance's first sample.
  if (ps_start_stream(classifier) < 0 || ps_start_utt(classifier) < 0) {
    return false;
  }
  // As one whole utterance, so that the cepstral mean is that of the
  // utterance itself, as in the model's training; noise then shifts the
  // features far less.
  ps_process_raw(classifier, samples.data(), samples.size(), FALSE, TRUE);
  return ps_end_utt(classifier) >= 0;
}

void CommandRecognizer::Judge(std::span<const int16_t> samples,
                              const std::vector<double>& energies,
                              UtteranceResult& result) {
  ps_decoder_t* classifier = decoders_->classifier.get();
  const std::vector<Segment> path = DecodedPath(classifier);
  int first_frame = -1;
  int last_frame = -1;
  double word_score = 0.0;
  int word_frames = 0;
  for (const Segment& s : path) {
    if (!IsWordSegment(s.word.c_str())) continue;
    if (first_frame < 0) first_frame = s.first_frame;
    last_frame = s.last_frame;
    word_score += s.acoustic;
    word_frames += s.last_frame - s.first_frame + 1;
  }
  if (word_frames == 0) return;
  result.score = word_score / word_frames;
  const double path_score = PathScore(path);

  if (!energies.empty()) {
    std::vector<double> sorted = energies;
    std::sort(sorted.begin(), sorted.end());
    const double floor = sorted[sorted.size() / 10];
    const double loud =
        std::max(sorted.back() - kLoudBelowPeakDb, floor + kLoudAboveFloorDb);
    int loud_frames = 0;
    int covered = 0;
    for (std::size_t f = 0; f < energies.size(); ++f) {
      if (energies[f] <= loud) continue;
      ++loud_frames;
      const int frame = static_cast<int>(f);
      if (frame >= first_frame && frame <= last_frame) ++covered;
    }
    if (loud_frames > 0) {
      result.coverage =
          static_cast<double>(covered) / static_cast<double>(loud_frames);
    }
  }

  // Both rivals decode the same frames, so whole path scores compare.
  if (phrases_.size() > 1 &&
      Decode(samples, AllButName(static_cast<std::size_t>(result.index)))) {
    const char* other = ps_get_hyp(classifier, nullptr);
    result.margin =
        other == nullptr || other[0] == '\0'
            ? kNoRival
            : (path_score - PathScore(DecodedPath(classifier))) / word_frames;
  } else {
    result.margin = kNoRival;
  }
  if (Decode(samples, kSoundLoopName)) {
    const std::vector<Segment> sounds = DecodedPath(classifier);
    result.likelihood_ratio =
        (word_score - ScoreWithin(sounds, first_frame, last_frame)) /
        word_frames;
  }
  if (!decoders_->fillers) {
    result.among_words = result.hypothesis;
  } else if (Decode(samples, kFillerSearchName)) {
    const char* heard = ps_get_hyp(classifier, nullptr);
    if (heard != nullptr) result.among_words = heard;
  }

  const bool several_words =
      NormalizePhrase(result.hypothesis).find(' ') != std::string::npos;
  const PhraseLimits& limits =
      several_words ? limits_.several_words : limits_.one_word;
  result.accepted = result.among_words == result.hypothesis &&
                    result.coverage >= limits.min_coverage &&
                    result.margin >= limits.min_margin &&
                    result.likelihood_ratio >= limits.min_likelihood_ratio &&
                    result.score >= limits.min_score;
}

}  // namespace varnock
