#pragma once

#include <pocketsphinx.h>

#include <string>
#include <vector>

namespace varnock {

/// Every pronunciation of word in the decoder's dictionary, as its sounds
/// ("HH AH L OW"); empty when the word is unknown.
std::vector<std::string> Pronunciations(ps_decoder_t* decoder,
                                        const std::string& word);

/// The count most probable words of the n-gram language model at path (the
/// words of everyday English the model was trained with), most probable
/// first; markers such as <s> are left out. Empty when the file cannot be
/// read.
std::vector<std::string> MostProbableWords(const std::string& path,
                                           std::size_t count);

/// The words the decoder's dictionary knows that neither are words of the
/// phrases nor sound exactly like one of them (the same sounds as any of
/// their pronunciations), in the order given.
std::vector<std::string> WordsUnlikePhrases(
    ps_decoder_t* decoder, const std::vector<std::string>& words,
    const std::vector<std::string>& phrases);

/// The words among candidates, in their order, that sound one speech sound
/// away from a phrase of one word (one sound changed, added or left out,
/// as "bright", "pack" or "lift"): the words a phrase is most easily
/// mistaken for. Words that sound exactly like a phrase are not among them.
/// No words are taken near the pronunciations in unsaid (sounds the model
/// hears from some voices, not what anyone says).
std::vector<std::string> NearMissWords(
    ps_decoder_t* decoder, const std::vector<std::string>& candidates,
    const std::vector<std::string>& phrases,
    const std::vector<std::string>& unsaid = {});

/// Adds to the decoder a search named name that hears exactly one of the
/// phrases or one of the filler words, each of words costing
/// word_probability against a phrase and each of near_words
/// near_probability: a phrase wins only when it fits better than every
/// common word that sounds a little like it. False when the decoder
/// refuses it.
bool AddPhrasesOrWords(ps_decoder_t* decoder, const std::string& name,
                       const std::vector<std::string>& phrases,
                       const std::vector<std::string>& words,
                       double word_probability,
                       const std::vector<std::string>& near_words,
                       double near_probability);

}  // namespace varnock
