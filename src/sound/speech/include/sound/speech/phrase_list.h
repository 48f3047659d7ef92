#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnock {

/// The spoken command phrases in code order: the phrase at index i has the
/// RECO code i + 1.
const std::vector<std::string>& DefaultPhraseList();

/// Index of text in phrases, ignoring letter case (ASCII), or -1 when the
/// text is none of them.
int FindPhrase(const std::vector<std::string>& phrases, std::string_view text);

/// The phrase in lower case with single blanks between its words, the form
/// the recogniser's dictionary and grammar use.
std::string NormalizePhrase(std::string_view phrase);

/// The distinct words of the phrases, in lower case, in order of first use.
std::vector<std::string> PhraseWords(const std::vector<std::string>& phrases);

/// A JSGF grammar whose one public rule accepts exactly one of the phrases.
std::string BuildCommandGrammar(const std::vector<std::string>& phrases);

}  // namespace varnock
