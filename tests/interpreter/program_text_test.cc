/*
 * Checks that program text can be cut into lines and put together again without changing a byte.
 */
#include "interpreter/program_text.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using Lines = std::vector<std::string>;

TEST(ProgramTextTest, SplitsAtEveryKindOfLineBreak) {
  // A break at the end yields a last empty line, while empty text yields no lines at all. "\n\r"
  // is two breaks, not one. Text without a break reports "\r\n".
  struct {
    const char* text;
    Lines lines;
    const char* separator;
  } cases[] = {
      {"", {}, "\r\n"},
      {"a", {"a"}, "\r\n"},
      {"a\r\nb", {"a", "b"}, "\r\n"},
      {"a\nb\n", {"a", "b", ""}, "\n"},
      {"a\rb", {"a", "b"}, "\r"},
      {"a\n\rb", {"a", "", "b"}, "\r\n"},
      {"a\r\n\r\n", {"a", "", ""}, "\r\n"},
      {"\n", {"", ""}, "\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitProgramText(c.text), c.lines) << c.text;
    EXPECT_EQ(DetectLineSeparator(c.text), c.separator) << c.text;
  }
}

TEST(ProgramTextTest, SplitAndJoinGiveBackTheSameBytes) {
  // Each text keeps to one kind of break, since joining puts the same separator between all lines.
  // The last one holds bytes that are not valid UTF-8.
  for (const std::string text : {"10 REM \"VIDIZAV\"\r\n20 REM \"FD 5\"\r\n",
                                 "x\ny", "x\ry\r", "\xC7\xBD\n\xff"}) {
    const std::string_view separator = DetectLineSeparator(text);
    EXPECT_EQ(JoinProgramLines(SplitProgramText(text), separator), text);
  }
}

}  // namespace
}  // namespace varnock
