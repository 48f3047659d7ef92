/*
 * Checks the phrase list that spoken commands are matched against, and the recogniser built from
 * it. Phrases are found by position, turned into a grammar and split into words, and the
 * recogniser needs a pronunciation for those words. When it cannot be created, the result is null
 * and the reason is in the error string.
 */
#include "sound/speech/phrase_list.h"

#include <gtest/gtest.h>

#include "sound/speech/command_recognizer.h"

namespace varnock {
namespace {

TEST(PhraseListTest, FindsPhrasesIgnoringCaseOnly) {
  const std::vector<std::string>& phrases = DefaultPhraseList();
  EXPECT_EQ(FindPhrase(phrases, "hello"), 0);
  EXPECT_EQ(FindPhrase(phrases, "WHAT TIME IS IT"), 6);
  // Spacing must match exactly, so text with stray blanks has to go through NormalizePhrase first.
  EXPECT_EQ(FindPhrase(phrases, "what  time is it"), -1);
  EXPECT_EQ(FindPhrase(phrases, "Hello "), -1);
  EXPECT_EQ(FindPhrase(phrases, ""), -1);
}

TEST(PhraseListTest, GrammarListsEachPhraseOnce) {
  EXPECT_EQ(BuildCommandGrammar(DefaultPhraseList()),
            "#JSGF V1.0;\ngrammar commands;\npublic <command> = hello | "
            "forward | back | left | right | what song can you sing | what "
            "time is it;\n");
  EXPECT_EQ(NormalizePhrase("  What   Time\tis IT "), "what time is it");
}

TEST(PhraseListTest, WordsAreDistinctAndLowerCase) {
  const std::vector<std::string> expected = {
      "hello", "forward", "back", "left", "right", "what", "song",
      "can",   "you",     "sing", "time", "is",    "it"};
  // "what" occurs in two phrases but is listed once, at its first place, so 14 words give 13
  // entries.
  EXPECT_EQ(PhraseWords(DefaultPhraseList()), expected);
}

TEST(CommandRecognizerTest, EveryWordHasAPronunciation) {
  std::string error;
  EXPECT_NE(CommandRecognizer::Create(DefaultPhraseList(),
                                      ModelPaths::Default(), &error),
            nullptr)
      << error;
  // A word outside the dictionary is refused by name.
  EXPECT_EQ(CommandRecognizer::Create({"Hello", "Zorblaxian"},
                                      ModelPaths::Default(), &error),
            nullptr);
  // The message shows the word in lower case although it was passed with a capital.
  EXPECT_EQ(error, "the word \"zorblaxian\" is not in the dictionary");
}

TEST(CommandRecognizerTest, MissingModelIsRefusedWithReason) {
  std::string error;
  EXPECT_EQ(
      CommandRecognizer::Create(DefaultPhraseList(),
                                ModelPaths::InFolder("/nonexistent"), &error),
      nullptr);
  EXPECT_EQ(error, "no speech model at /nonexistent/en-us");
}

}  // namespace
}  // namespace varnock
