/*
 * Supplies the built-in phrases, looks a text up among them, and derives a list of distinct words
 * and a JSGF grammar from a phrase list. Both derivations go through NormalizePhrase, so words and
 * grammar agree on case and spacing. FindPhrase compares the phrases as they were written, without
 * normalising their spaces.
 */
#include "sound/speech/phrase_list.h"

#include <algorithm>
#include <cctype>

#include "base/ascii.h"

namespace varnock {
namespace {

char Lower(char c) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold;
  // hence the cast.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

// The order matters: SpeechCommands reports a phrase's position plus one as its code, so "Hello"
// is 1 and "Back" is 3.
const std::vector<std::string>& DefaultPhraseList() {
  static const std::vector<std::string> phrases = {
      "Hello",
      "Forward",
      "Back",
      "Left",
      "Right",
      "What song can you sing",
      "What time is it",
  };
  return phrases;
}

int FindPhrase(const std::vector<std::string>& phrases, std::string_view text) {
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (EqualsIgnoringCase(phrases[i], text)) return static_cast<int>(i);
  }
  return -1;
}

std::string NormalizePhrase(std::string_view phrase) {
  std::string out;
  bool gap = false;
  for (char c : phrase) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // Leading spaces set no gap, and a trailing gap is not written: "  Go   Left " becomes "go
      // left".
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += Lower(c);
  }
  return out;
}

std::vector<std::string> PhraseWords(const std::vector<std::string>& phrases) {
  std::vector<std::string> words;
  for (const std::string& phrase : phrases) {
    const std::string normal = NormalizePhrase(phrase);
    std::size_t start = 0;
    while (start < normal.size()) {
      std::size_t end = normal.find(' ', start);
      if (end == std::string::npos) end = normal.size();
      std::string word = normal.substr(start, end - start);
      if (std::find(words.begin(), words.end(), word) == words.end()) {
        words.push_back(std::move(word));
      }
      start = end + 1;
    }
  }
  return words;
}

std::string BuildCommandGrammar(const std::vector<std::string>& phrases) {
  std::string grammar = "#JSGF V1.0;\ngrammar commands;\npublic <command> = ";
  bool first = true;
  for (const std::string& phrase : phrases) {
    const std::string normal = NormalizePhrase(phrase);
    // Skipped before the separator is added, so a blank phrase leaves no empty alternative between
    // two bars.
    if (normal.empty()) continue;
    if (!first) grammar += " | ";
    grammar += normal;
    first = false;
  }
  grammar += ";\n";
  return grammar;
}

}  // namespace varnock
