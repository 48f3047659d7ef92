/*
 * Checks the TOML tree by round trips: text is parsed into tables and values, written out by
 * TomlFileText and parsed again. The first writing may change the layout of a hand-written file,
 * so byte equality is asked between the first and second writings, while the trees must match
 * throughout. The remaining tests build tables directly, look for comments, place keys in a given
 * order and provoke a syntax error.
 */
#include "tasks/toml_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tasks/task_file_error.h"
#include "test_files.h"

namespace varnock {
namespace {

// A task file written by hand, with what a teacher may write that the
// editor writes otherwise: comments, a dotted key, a hexadecimal number,
// literal and multi-line texts, a time, sections in an unusual order.
constexpr const char* kHandWritten = R"(# The lesson
#
# of week 3
title = 'Week 3'   # a literal text

[[task]]
id = "box"
text = """Two
lines"""
start = { x = 1, y = -2.5, heading = 90 }
ticks = 0x1F4
clock = 09:30:00
reco = [[300, 4], [100, 2]]
wrong = ["a.txt",
         "b.txt"]
solution.note = "a dotted key"
[[task.goal]]
kind = "reach"
zone = "box"
[task.rules]
forbid = ["GOTO"]
[[task.zone]]
name = "box"
rect = [5, 4, 3, 2]
[[task.variant]]
name = "far"
[[task.variant.goal]]
goal = 1
"text with spaces" = 1e3
)";

// The lookups below go through the tree parsed from the rewritten text, so they show that a value
// survived both reading and writing.
TEST(TomlTreeTest, KeepsEveryValueAndRewritesTheSameBytes) {
  const TomlFile file = ParseTomlFile(kHandWritten, "lesson.toml");
  const std::string written = TomlFileText(file);
  const TomlFile again = ParseTomlFile(written, "lesson.toml");
  EXPECT_EQ(TomlFileText(again), written);
  EXPECT_EQ(again.opening_comment, "# The lesson\n#\n# of week 3\n");
  // The comment after the title counts as another comment, and writing drops it; only the opening
  // block is carried over.
  EXPECT_TRUE(file.other_comments);
  EXPECT_FALSE(again.other_comments);

  const TomlTable& task =
      *again.root.Find("task")->As<TomlArray>()->front().As<TomlTable>();
  EXPECT_EQ(*again.root.Find("title")->As<std::string>(), "Week 3");
  EXPECT_EQ(*task.Find("text")->As<std::string>(), "Two\nlines");
  // Hexadecimal 0x1F4 is 256 + 240 + 4 = 500; the value is kept, not the notation.
  EXPECT_EQ(*task.Find("ticks")->As<int64_t>(), 500);
  EXPECT_EQ(task.Find("clock")->As<TomlMoment>()->text, "09:30:00");
  EXPECT_TRUE(task.Find("start")->As<TomlTable>()->inline_table);
  EXPECT_EQ(task.Find("start")->As<TomlTable>()->Find("y")->NumberOr(0), -2.5);
  // The dotted key solution.note becomes a table "solution" holding "note".
  EXPECT_EQ(*task.Find("solution")->As<TomlTable>()->Find("note"),
            TomlValue("a dotted key"));
  const TomlTable& variant_goal = *task.Find("variant")
                                       ->As<TomlArray>()
                                       ->front()
                                       .As<TomlTable>()
                                       ->Find("goal")
                                       ->As<TomlArray>()
                                       ->front()
                                       .As<TomlTable>();
  // 1e3 is a float in TOML even though it is whole, so it must be read as a double and not as an
  // int64_t.
  EXPECT_EQ(*variant_goal.Find("text with spaces")->As<double>(), 1000);
  // The sections keep the file's order after the values.
  std::vector<std::string> keys;
  // The title is missing from this list because it belongs to the root. The dotted key's table
  // keeps its place among the values, ahead of the sections.
  for (const TomlEntry& entry : task.entries) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "id", "text", "start", "ticks", "clock", "reco", "wrong",
                      "solution", "goal", "rules", "zone", "variant"}));
  EXPECT_EQ(again.root, ParseTomlFile(TomlFileText(again), "x").root);
}

TEST(TomlTreeTest, WritesSectionsAfterTheValuesOfTheirTable) {
  TomlFile file;
  TomlTable task;
  task.Set("id", "a");
  TomlTable rules;
  rules.Set("max_lines", 5);
  // Set before start on purpose: the writer must still put start first, since a plain key written
  // below [task.rules] would belong to rules.
  task.Set("rules", rules);
  TomlTable start;
  // This flag makes the table a value on one line instead of a section with its own header.
  start.inline_table = true;
  start.Set("x", 1);
  start.Set("y", 0.5);
  task.Set("start", start);
  TomlTable goal;
  goal.Set("kind", "ends");
  // An array of tables that are not inline is written as one [[task.goal]] section for each
  // element, even when the elements are equal.
  task.Set("goal", TomlArray{goal, goal});
  file.root.Set("title", "T");
  file.root.Set("task", TomlArray{task});
  EXPECT_EQ(TomlFileText(file), R"(title = "T"

[[task]]
id = "a"
start = { x = 1, y = 0.5 }

[task.rules]
max_lines = 5

[[task.goal]]
kind = "ends"

[[task.goal]]
kind = "ends"
)");
}

TEST(TomlTreeTest, TextsAndNumbersReadBackAsTheyWere) {
  const std::string texts[] = {
      "",          "plain",           "quote \" and \\ backslash",
      "tab\tend",  "line\nbreak\r",   "bell \x07 and \x7F delete",
      "über 日本", "# not a comment", "'single'"};
  for (const std::string& text : texts) {
    TomlFile file;
    file.root.Set("text", text);
    // Each text serves as a key too, so quoting and escaping of keys is tested as well. The empty
    // text is replaced by a lone quote as the key.
    file.root.Set(text.empty() ? "\"" : text, 1);
    const TomlFile again = ParseTomlFile(TomlFileText(file), "t.toml");
    EXPECT_EQ(again.root, file.root) << TomlFileText(file);
    // Guards the text that begins with "#", which must not be taken for a comment once written.
    EXPECT_FALSE(again.other_comments) << text;
  }
  const double numbers[] = {0.5,       2.0,  -0.0, 1e300,        1e-7,
                            0.1 + 0.2, -3.0, 1e15, 123456789.125};
  for (const double number : numbers) {
    TomlFile file;
    file.root.Set("n", number);
    const TomlFile again = ParseTomlFile(TomlFileText(file), "n.toml");
    // As<double> gives null for an integer, so whole numbers such as 2.0 and 1e15 must be written
    // in a form that reads back as a float.
    const double* read = again.root.Find("n")->As<double>();
    ASSERT_NE(read, nullptr) << TomlFileText(file);
    EXPECT_EQ(*read, number);
    // -0.0 == 0.0 holds, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(*read), std::signbit(number));
  }
  EXPECT_NE(TomlNumber(3).As<int64_t>(), nullptr);
  EXPECT_NE(TomlNumber(-0.5).As<double>(), nullptr);
  TomlFile whole;
  // The magnitude is 2^53 + 1, which a double cannot hold; a detour through double would change
  // the last digit.
  whole.root.Set("n", int64_t{-9'007'199'254'740'993});
  EXPECT_EQ(ParseTomlFile(TomlFileText(whole), "w.toml").root, whole.root);
}

// A "#" starts a comment only outside quotes. The hard cases are an escaped quote, which does not
// end a basic text, a backslash in a literal text, which escapes nothing, and a comment that
// follows a closed multi-line text.
TEST(TomlTreeTest, FindsCommentsOnlyOutsideTexts) {
  const struct {
    const char* text;
    bool comment;
  } cases[] = {
      {"a = 1 # why", true},
      {"# only", true},
      {"a = \"#1\"", false},
      {"a = 'C:\\#'", false},
      {"a = \"say \\\"#\\\" here\"", false},
      {"a = \"\"\"\n# in a text\n\"\"\"", false},
      {"a = '''\n# in a text\n'''\nb = 2 # after", true},
      {"a = 1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasTomlComments(c.text), c.comment) << c.text;
  }
}

TEST(TomlTreeTest, SetInOrderPlacesANewKeyAfterThoseBeforeIt) {
  TomlTable table;
  table.Set("id", "a");
  table.Set("goal", TomlArray{});
  table.Set("extra", 1);
  const std::vector<std::string_view> order = {"id", "title", "text", "goal"};
  // The table starts as id, goal, extra. "text" goes after id, then "title" between id and text.
  // "unknown" is not in the order and goes to the end, and "id" exists already, so only its value
  // changes.
  table.SetInOrder("text", "t", order);
  table.SetInOrder("title", "T", order);
  table.SetInOrder("unknown", 2, order);
  table.SetInOrder("id", "b", order);
  std::vector<std::string> keys;
  for (const TomlEntry& entry : table.entries) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "text", "goal",
                                            "extra", "unknown"}));
  EXPECT_EQ(*table.Find("id"), TomlValue("b"));
  // Remove returns whether the key was there, so the second call gives false.
  EXPECT_TRUE(table.Remove("extra"));
  EXPECT_FALSE(table.Remove("extra"));
}

TEST(TomlTreeTest, AFaultOfTheFormatIsSaidWithItsPlace) {
  try {
    // The text is never closed, so parsing must throw; the message starts with the given file name
    // and the line number.
    ParseTomlFile("title = \"no end\n", "bad.toml");
    ADD_FAILURE() << "no error";
  } catch (const TaskFileError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("bad.toml:1:")) << e.what();
  }
}

TEST(TomlTreeTest, TheCourseRewritesTheSameBytes) {
  const std::filesystem::path folder =
      std::filesystem::path(VARNOCK_SOURCE_FOLDER) / "examples/tasks";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".toml") continue;
    const std::string text = testing::ReadBytes(entry.path());
    const TomlFile file = ParseTomlFile(text, entry.path().string());
    // Compared with the second writing and not with the file's own text, whose layout the writer
    // need not keep.
    const std::string written = TomlFileText(file);
    const TomlFile again = ParseTomlFile(written, entry.path().string());
    EXPECT_EQ(again.root, file.root) << entry.path();
    EXPECT_EQ(again.opening_comment, file.opening_comment);
    EXPECT_EQ(TomlFileText(again), written) << entry.path();
  }
}

}  // namespace
}  // namespace varnock
