#include "cli/grade/picture_pipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "painting/arena_picture.h"
#include "tasks/task_file.h"

namespace varnock::cli {
namespace {

// Runs of one task, each with a path of its own and some with a floor to
// show, so that their pictures differ and take more or less time.
std::vector<VariantRun> Runs(const Lesson& lesson, int count) {
  std::vector<VariantRun> runs(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    VariantRun& run = runs[static_cast<std::size_t>(i)];
    run.variant = "run " + std::to_string(i);
    run.goals.resize(lesson.tasks[0].goals.size());
    for (int p = 0; p <= i % 7; ++p) {
      run.path.push_back({static_cast<double>(p), static_cast<double>(i % 5)});
    }
    if (i % 3 == 0) {
      run.floor.assign(std::size_t{kKeptFloorSide} * kKeptFloorSide * 3,
                       static_cast<uint8_t>(200 + i % 50));
    }
    run.trace = "trace " + std::to_string(i);
  }
  return runs;
}

const char* const kBoxLesson =
    "[[task]]\nid = \"box\"\n[[task.zone]]\nname = \"box\"\n"
    "rect = [-2, -6, 2, -3]\n[[task.goal]]\nkind = \"reach\"\n"
    "zone = \"box\"\n";

// Many pictures drawn at once come back to their runs in the order the runs
// came, each the picture drawn alone, with the run it was drawn from; the
// run kept for the report holds all but its bulk.
TEST(PicturePipelineTest, EveryPictureComesBackInOrderWithItsRun) {
  const Lesson lesson = ParseLesson(kBoxLesson, "t.toml");
  const TaskSetting& setting = lesson.tasks[0].variants[0];
  const std::vector<VariantRun> runs = Runs(lesson, 60);
  std::vector<std::string> alone;
  for (const VariantRun& run : runs) {
    alone.push_back(ArenaPicturePng(setting, run));
  }
  std::vector<VariantRun> kept = runs;
  std::vector<std::string> taken;
  {
    PicturePipeline pipeline;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      pipeline.Add(setting, TakeWholeRun(kept[i]),
                   [&taken, &runs](const VariantRun& whole, std::string png) {
                     const VariantRun& came = runs[taken.size()];
                     EXPECT_EQ(whole.variant, came.variant);
                     EXPECT_EQ(whole.trace, came.trace);
                     EXPECT_EQ(whole.path.size(), came.path.size());
                     EXPECT_EQ(whole.floor.size(), came.floor.size());
                     taken.push_back(std::move(png));
                   });
      EXPECT_TRUE(kept[i].path.empty() && kept[i].floor.empty() &&
                  kept[i].trace.empty());
      EXPECT_EQ(kept[i].variant, runs[i].variant);
      EXPECT_EQ(kept[i].goals.size(), runs[i].goals.size());
    }
    pipeline.Finish();
  }
  ASSERT_EQ(taken.size(), alone.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i], alone[i]) << i;
  }
}

// A pipeline that goes with pictures still being drawn waits for them and
// takes none of them.
TEST(PicturePipelineTest, LeftUnfinishedItTakesNoMore) {
  const Lesson lesson = ParseLesson(kBoxLesson, "t.toml");
  std::vector<VariantRun> runs = Runs(lesson, 8);
  int taken = 0;
  int before_end = 0;
  {
    PicturePipeline pipeline;
    for (VariantRun& run : runs) {
      pipeline.Add(lesson.tasks[0].variants[0], TakeWholeRun(run),
                   [&taken](const VariantRun&, std::string) { ++taken; });
    }
    before_end = taken;
  }
  EXPECT_EQ(taken, before_end);
}

}  // namespace
}  // namespace varnock::cli
