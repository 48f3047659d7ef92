/*
 * Checks in which order a task's hints are offered and when they are let out. Each test parses the
 * same lesson text. HintsToOffer is asked for whole lists from given broken goals and hints
 * already shown. HintLadder is driven as one sequence, where every step depends on the failed runs
 * and hints before it, so its calls cannot be reordered.
 */
#include "tasks/hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasks/task_file.h"

namespace varnock {
namespace {

// Five hints in all: two on the task, two on goal 0, one on goal 1 and none on goal 2.
constexpr const char* kTask = R"(
[[task]]
id = "t"
hints = ["task one", "task two"]
hints_after = 2
[[task.goal]]
kind = "ends"
hints = ["end one", "end two"]
[[task.goal]]
kind = "print"
line = "5"
hints = ["print one"]
[[task.goal]]
kind = "variable"
variable = "A"
value = 1
)";

std::vector<std::string> Texts(const Task& task,
                               const std::vector<HintRef>& hints) {
  std::vector<std::string> texts;
  for (const HintRef hint : hints) texts.push_back(HintText(task, hint));
  return texts;
}

TEST(HintsTest, TheBrokenGoalsHintsComeFirstThenTheTasksThenTheRest) {
  const Task task = ParseLesson(kTask, "t.toml").tasks[0];
  EXPECT_EQ(HintCount(task), 5);
  struct Case {
    std::vector<bool> broken;
    std::vector<HintRef> shown;
    std::vector<std::string> order;
  };
  // A HintRef holds a goal's index, or -1 for the task itself, and then the hint's place. In the
  // last case {0, 0} is "end one" and {-1, 1} is "task two", so three of the five remain.
  const Case cases[] = {
      {{false, true, false},
       {},
       {"print one", "task one", "task two", "end one", "end two"}},
      {{true, true, true},
       {},
       {"end one", "end two", "print one", "task one", "task two"}},
      {{}, {}, {"task one", "task two", "end one", "end two", "print one"}},
      {{true, false, false},
       {{0, 0}, {-1, 1}},
       {"end two", "task one", "print one"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(task, HintsToOffer(task, c.broken, c.shown)), c.order);
  }
}

TEST(HintsTest, OneHintAFailedRunOrAskOnceEnoughRunsFailed) {
  const Task task = ParseLesson(kTask, "t.toml").tasks[0];
  HintLadder ladder(task);
  // The task gives hints only from its second failed run on.
  EXPECT_FALSE(ladder.RunFailed({false, true, false}));
  EXPECT_FALSE(ladder.MayAsk());
  EXPECT_FALSE(ladder.Ask());
  EXPECT_TRUE(ladder.shown().empty());

  // The second failed run reaches hints_after and brings a hint by itself, from goal 1, which it
  // broke.
  EXPECT_TRUE(ladder.RunFailed({false, true, false}));
  EXPECT_EQ(Texts(task, ladder.shown()), std::vector<std::string>{"print one"});
  EXPECT_TRUE(ladder.Ask());
  EXPECT_EQ(ladder.left(), 3);
  // The next run broke another goal: its hints come before the task's.
  EXPECT_TRUE(ladder.RunFailed({true, false, false}));
  EXPECT_TRUE(ladder.Ask());
  EXPECT_TRUE(ladder.Ask());
  EXPECT_EQ(Texts(task, ladder.shown()),
            (std::vector<std::string>{"print one", "task one", "end one",
                                      "end two", "task two"}));
  EXPECT_EQ(ladder.left(), 0);
  EXPECT_FALSE(ladder.MayAsk());
  EXPECT_FALSE(ladder.Ask());
  // With nothing left to give the run still counts, as the fourth.
  EXPECT_FALSE(ladder.RunFailed({true, true, true}));
  EXPECT_EQ(ladder.failed_runs(), 4);
}

}  // namespace
}  // namespace varnock
