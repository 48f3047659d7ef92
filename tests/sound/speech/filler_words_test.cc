#include "sound/speech/filler_words.h"

#include <gtest/gtest.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <memory>

#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"

namespace varnock {
namespace {

bool Has(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(FillerWordsTest, MostCommonWordsComeFirstAndAreWordsOnly) {
  const std::vector<std::string> words =
      MostProbableWords(ModelPaths::Default().language_model, 300);
  ASSERT_EQ(words.size(), 300u);
  EXPECT_TRUE(
      Has(std::vector<std::string>(words.begin(), words.begin() + 20), "the"));
  for (const std::string& word : words) {
    EXPECT_TRUE(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz'") ==
                std::string::npos)
        << word;
  }
  EXPECT_TRUE(MostProbableWords("/nonexistent/en-us.lm.bin", 10).empty());
}

TEST(FillerWordsTest, WordsThatAreOrSoundLikePhraseWordsAreLeftOut) {
  const ModelPaths model = ModelPaths::Default();
  cmd_ln_t* config = cmd_ln_init(
      nullptr, ps_args(), TRUE, "-hmm", model.acoustic_model.c_str(), "-dict",
      model.dictionary.c_str(), "-logfn", "/dev/null", nullptr);
  ASSERT_NE(config, nullptr);
  ps_decoder_t* decoder = ps_init(config);
  ASSERT_NE(decoder, nullptr);
  // "write" and "rite" sound exactly like "right"; "ride" and "light" only
  // nearly, so they stay to compete with it.
  const std::vector<std::string> kept = WordsUnlikePhrases(
      decoder, {"the", "right", "write", "rite", "ride", "light", "xqzv"},
      DefaultPhraseList());
  EXPECT_EQ(kept, (std::vector<std::string>{"the", "ride", "light"}));
  EXPECT_EQ(Pronunciations(decoder, "hello"),
            (std::vector<std::string>{"HH AH L OW", "HH EH L OW"}));
  ps_free(decoder);
  cmd_ln_free_r(config);
}

TEST(FillerWordsTest, RecogniserWorksWithoutTheWordList) {
  ModelPaths model = ModelPaths::Default();
  model.language_model = "/nonexistent/en-us.lm.bin";
  std::string error;
  EXPECT_NE(CommandRecognizer::Create(DefaultPhraseList(), model, &error),
            nullptr)
      << error;
}

}  // namespace
}  // namespace varnock
