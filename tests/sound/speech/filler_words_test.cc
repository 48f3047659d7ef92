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

// A decoder with the model's pronouncing dictionary.
class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ModelPaths model = ModelPaths::Default();
    config_ = cmd_ln_init(
        nullptr, ps_args(), TRUE, "-hmm", model.acoustic_model.c_str(), "-dict",
        model.dictionary.c_str(), "-logfn", "/dev/null", nullptr);
    ASSERT_NE(config_, nullptr);
    decoder_ = ps_init(config_);
    ASSERT_NE(decoder_, nullptr);
  }
  void TearDown() override {
    if (decoder_ != nullptr) ps_free(decoder_);
    if (config_ != nullptr) cmd_ln_free_r(config_);
  }

  cmd_ln_t* config_ = nullptr;
  ps_decoder_t* decoder_ = nullptr;
};

TEST_F(DictionaryTest, WordsThatAreOrSoundLikePhraseWordsAreLeftOut) {
  // "write" and "rite" sound exactly like "right"; "ride" and "light" only
  // nearly, so they stay to compete with it.
  const std::vector<std::string> kept = WordsUnlikePhrases(
      decoder_, {"the", "right", "write", "rite", "ride", "light", "xqzv"},
      DefaultPhraseList());
  EXPECT_EQ(kept, (std::vector<std::string>{"the", "ride", "light"}));
  EXPECT_EQ(Pronunciations(decoder_, "hello"),
            (std::vector<std::string>{"HH AH L OW", "HH EH L OW"}));
}

TEST_F(DictionaryTest, NearMissWordsAreOneSoundFromAOneWordPhrase) {
  // One sound added (bright, black), changed (pack, lift, yellow) or left
  // out (ack); "write" sounds exactly like "right", "forest" and "dime"
  // (a word of a longer phrase only) are further away.
  const std::vector<std::string> near =
      NearMissWords(decoder_,
                    {"bright", "the", "pack", "write", "lift", "forest",
                     "black", "yellow", "dime", "ack", "xqzv"},
                    DefaultPhraseList());
  EXPECT_EQ(near, (std::vector<std::string>{"bright", "pack", "lift", "black",
                                            "yellow", "ack"}));
  // Nothing is near a pronunciation that nobody says.
  EXPECT_EQ(NearMissWords(decoder_, {"bright", "pack", "black", "ack"},
                          DefaultPhraseList(), {"B AE K"}),
            (std::vector<std::string>{"bright"}));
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
