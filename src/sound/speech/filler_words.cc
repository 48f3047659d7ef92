/*
 * Picks ordinary English words that compete with the command phrases and builds the PocketSphinx
 * search in which both are heard. Common words come from a language model's unigrams; two filters
 * then compare words with the phrases by their sounds in the decoder's dictionary, one keeping
 * words that sound different, the other words one sound away. The last step joins phrases and
 * chosen words in one finite-state grammar, where each filler word carries a log-probability cost
 * and phrases carry none. The decoder passed in supplies the dictionary, the log scale and the
 * language weight, so it must be set up before these calls.
 */
#include "sound/speech/filler_words.h"

#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/ngram_model.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "sound/speech/phrase_list.h"

namespace varnock {
namespace {

bool IsPlainWord(const char* word) {
  // Markers (<s>, </s>, <UNK>) and tokens of digits or signs are no words
  // a speaker says as written.
  const std::string text(word);
  // The empty check is needed because all_of is true for an empty range. Capitals fail as well, so
  // only lower-case letters and apostrophes pass, as in "don't".
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || c == '\'';
  });
}

std::vector<std::string> Split(const std::string& phones) {
  std::vector<std::string> sounds;
  std::size_t start = 0;
  while (start < phones.size()) {
    // For the last sound find gives npos, which min turns into the string's length; start then
    // lands past the end and the loop stops. Doubled blanks add no empty sound.
    const std::size_t end = std::min(phones.find(' ', start), phones.size());
    if (end > start) sounds.push_back(phones.substr(start, end - start));
    start = end + 1;
  }
  return sounds;
}

// Whether b is a with exactly one sound changed, added or left out.
bool OneSoundApart(const std::vector<std::string>& a,
                   const std::vector<std::string>& b) {
  if (a.size() == b.size()) {
    std::size_t differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differences += a[i] != b[i];
    return differences == 1;
  }
  // One list must have exactly one sound more. The shared beginning is skipped, then one sound of
  // the longer list, and the rest must agree: for "B AE K" and "B L AE K", i stops at 1 and "AE K"
  // is compared with "AE K". An extra sound at the very end leaves nothing to compare, which
  // counts as equal.
  const std::vector<std::string>& longer = a.size() > b.size() ? a : b;
  const std::vector<std::string>& shorter = a.size() > b.size() ? b : a;
  if (longer.size() != shorter.size() + 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  return std::equal(shorter.begin() + static_cast<std::ptrdiff_t>(i),
                    shorter.end(),
                    longer.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

}  // namespace

std::vector<std::string> Pronunciations(ps_decoder_t* decoder,
                                        const std::string& word) {
  std::vector<std::string> all;
  // The dictionary lists further pronunciations as word(2), word(3) and so on, the first without a
  // number. The loop ends at the first name not found, so an unknown word gives an empty list.
  for (int n = 1;; ++n) {
    const std::string name =
        n == 1 ? word : word + "(" + std::to_string(n) + ")";
    char* phones = ps_lookup_word(decoder, name.c_str());
    if (phones == nullptr) break;
    all.emplace_back(phones);
    // ps_lookup_word hands over an allocated string, which the caller must free once it is copied.
    ckd_free(phones);
  }
  return all;
}

std::vector<std::string> MostProbableWords(const std::string& path,
                                           std::size_t count) {
  logmath_t* math = logmath_init(1.0001, 0, 0);
  ngram_model_t* model =
      ngram_model_read(nullptr, path.c_str(), NGRAM_AUTO, math);
  std::vector<std::pair<int32, std::string>> scored;
  if (model != nullptr) {
    const uint32 unigrams = ngram_model_get_counts(model)[0];
    for (uint32 id = 0; id < unigrams; ++id) {
      const char* word = ngram_word(model, static_cast<int32>(id));
      if (word == nullptr || !IsPlainWord(word)) continue;
      // With no history words the model gives the plain unigram log probability. The word is
      // copied into a std::string here, since the model that owns the text is freed before
      // sorting.
      int32 used = 0;
      scored.emplace_back(
          ngram_ng_prob(model, static_cast<int32>(id), nullptr, 0, &used),
          word);
    }
    ngram_model_free(model);
  }
  logmath_free(math);
  // Keeps the middle iterator of partial_sort in range when fewer words were found than asked for,
  // including none after a failed read.
  count = std::min(count, scored.size());
  std::partial_sort(scored.begin(), scored.begin() + count, scored.end(),
                    [](const auto& a, const auto& b) {
                      // Equal probabilities fall back to alphabetical order, because partial_sort
                      // does not keep ties in their input order.
                      return a.first != b.first ? a.first > b.first
                                                : a.second < b.second;
                    });
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) words.push_back(scored[i].second);
  return words;
}

std::vector<std::string> WordsUnlikePhrases(
    ps_decoder_t* decoder, const std::vector<std::string>& words,
    const std::vector<std::string>& phrases) {
  const std::vector<std::string> phrase_words = PhraseWords(phrases);
  // Holds whole pronunciations of every phrase word, also those from phrases of several words, so
  // a single shared pronunciation is enough to drop a candidate.
  std::set<std::string> phrase_sounds;
  for (const std::string& word : phrase_words) {
    for (std::string& phones : Pronunciations(decoder, word)) {
      phrase_sounds.insert(std::move(phones));
    }
  }
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    if (std::find(phrase_words.begin(), phrase_words.end(), word) !=
        phrase_words.end()) {
      continue;
    }
    const std::vector<std::string> sounds = Pronunciations(decoder, word);
    // A word without a pronunciation cannot be compared by sound.
    if (sounds.empty()) continue;
    const bool alike = std::any_of(
        sounds.begin(), sounds.end(),
        [&](const std::string& s) { return phrase_sounds.count(s) > 0; });
    if (!alike) kept.push_back(word);
  }
  return kept;
}

std::vector<std::string> NearMissWords(
    ps_decoder_t* decoder, const std::vector<std::string>& candidates,
    const std::vector<std::string>& phrases,
    const std::vector<std::string>& unsaid) {
  std::vector<std::vector<std::string>> targets;
  for (const std::string& phrase : phrases) {
    const std::vector<std::string> words = PhraseWords({phrase});
    if (words.size() != 1) continue;
    for (const std::string& phones : Pronunciations(decoder, words[0])) {
      // A pronunciation listed as unsaid gives no target, so it neither draws in nor rules out a
      // candidate. The match is on the whole string, blanks included.
      if (std::find(unsaid.begin(), unsaid.end(), phones) != unsaid.end()) {
        continue;
      }
      targets.push_back(Split(phones));
    }
  }
  std::vector<std::string> near;
  for (const std::string& word : candidates) {
    // Both flags gather over all pairs of pronunciation and target, so one exact match rules a
    // word out even if another of its pronunciations is only close.
    bool same = false;
    bool close = false;
    for (const std::string& phones : Pronunciations(decoder, word)) {
      const std::vector<std::string> sounds = Split(phones);
      for (const std::vector<std::string>& target : targets) {
        same = same || sounds == target;
        close = close || OneSoundApart(target, sounds);
      }
    }
    if (close && !same) near.push_back(word);
  }
  return near;
}

bool AddPhrasesOrWords(ps_decoder_t* decoder, const std::string& name,
                       const std::vector<std::string>& phrases,
                       const std::vector<std::string>& words,
                       double word_probability,
                       const std::vector<std::string>& near_words,
                       double near_probability) {
  logmath_t* math = ps_get_logmath(decoder);
  const float32 weight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
  // State 0 is the start and 1 the end; a phrase of n words needs n - 1 states between them. "turn
  // left" and "stop" make 3 states: turn goes 0 to 2, left 2 to 1, stop 0 to 1.
  int states = 2;
  std::vector<std::vector<std::string>> split;
  for (const std::string& phrase : phrases) {
    split.push_back(PhraseWords({phrase}));
    states += static_cast<int>(split.back().size()) - 1;
  }
  fsg_model_t* fsg = fsg_model_init(name.c_str(), math, weight, states);
  fsg->start_state = 0;
  fsg->final_state = 1;
  int next_state = 2;
  for (const std::vector<std::string>& phrase_words : split) {
    int from = 0;
    for (std::size_t i = 0; i < phrase_words.size(); ++i) {
      const int to = i + 1 == phrase_words.size() ? 1 : next_state++;
      // A log probability of 0 is probability 1, so phrases pay nothing.
      fsg_model_trans_add(fsg, from, to, 0,
                          fsg_model_word_add(fsg, phrase_words[i].c_str()));
      from = to;
    }
  }
  // The grammar takes transition scores as already weighted, so the language weight is multiplied
  // in here. The probability must be above 0; the smaller it is, the better a filler word must fit
  // to beat a phrase.
  const int32 cost = static_cast<int32>(
      static_cast<float32>(logmath_log(math, word_probability)) * weight);
  const int32 near_cost = static_cast<int32>(
      static_cast<float32>(logmath_log(math, near_probability)) * weight);
  for (const std::string& word : words) {
    fsg_model_trans_add(fsg, 0, 1, cost, fsg_model_word_add(fsg, word.c_str()));
  }
  for (const std::string& word : near_words) {
    fsg_model_trans_add(fsg, 0, 1, near_cost,
                        fsg_model_word_add(fsg, word.c_str()));
  }
  const bool added = ps_set_fsg(decoder, name.c_str(), fsg) >= 0;
  // Gives up this function's own reference whether or not the decoder took the grammar.
  fsg_model_free(fsg);
  return added;
}

}  // namespace varnock
