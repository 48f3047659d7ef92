#include "base/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace varnock {
namespace {

struct ShownCase {
  std::string text;
  std::string shown;
};

// What a file name could do to a terminal or a report, and what is shown.
TEST(ShownTextTest, EscapesWhatSteersAndKeepsTheRest) {
  const ShownCase cases[] = {
      {"anna.txt", "anna.txt"},
      {"Žofie Nováková.txt", "Žofie Nováková.txt"},
      {"日本.txt", "日本.txt"},
      {"😀.txt", "😀.txt"},
      // An escape sequence that would wipe the line and hide what follows.
      {"\x1b[2K\rben.txt\x1b[8m", "\\x1b[2K\\rben.txt\\x1b[8m"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"a\nb\tc\x7f", "a\\nb\\tc\\x7f"},
      // C1 controls, as UTF-8 and as a lone byte.
      {"\xc2\x9b"
       "2K",
       "\\u009b2K"},
      {"\x9b"
       "2K",
       "\\x9b2K"},
      // Bytes that are no UTF-8: a lone continuation, a cut sequence, an
      // overlong form, a surrogate, past U+10FFFF.
      {"\xff.txt", "\\xff.txt"},
      {"a\xc3", "a\\xc3"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      // Characters that turn text round or break a line in a browser.
      {"gpj.\u202etxt", "gpj.\\u202etxt"},
      {"a\u2028b", "a\\u2028b"},
      {"\xef\xbf\xbf", "\\uffff"},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(ShownText(c.text), c.shown) << testing::PrintToString(c.text);
    // What is shown shows as itself.
    EXPECT_EQ(ShownText(c.shown), c.shown);
  }
}

TEST(ShownTextTest, KeepsLineBreaksWhenAsked) {
  EXPECT_EQ(ShownText("a\nb\r\n\tc\x01", LineBreaks::kKept),
            "a\nb\r\n\tc\\x01");
}

}  // namespace
}  // namespace varnock
