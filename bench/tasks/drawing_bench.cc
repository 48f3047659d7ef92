// What judging a drawing goal costs, at the end of a run and for the
// checklist of each frame, as its tolerance and its points grow: the time
// should not grow with either beyond the part of the floor the line covers.
//
//   drawing_bench
//
// The floor has a quarter of its pixels inked, in stripes across the line.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tasks/goal_watch.h"
#include "tasks/task_file.h"

namespace {

using namespace varnock;

constexpr int kRounds = 20;

struct Figures {
  double finish_ms = 0;
  double status_ms = 0;
};

Figures Measure(const std::string& path, double tolerance,
                const FloorBytes& floor) {
  const Lesson lesson = ParseLesson(
      "[[task]]\nid = \"t\"\n[[task.goal]]\nkind = \"drawing\"\npath = " +
          path + "\ntolerance = " + std::to_string(tolerance) + "\n",
      "bench.toml");
  const Task& task = lesson.tasks[0];
  const std::vector<std::string> walls;
  const WatchContext context{task.variants[0], 6000, walls};
  TickView view;
  Figures figures;
  for (int round = 0; round < kRounds; ++round) {
    const std::unique_ptr<GoalWatcher> watcher =
        MakeGoalWatcher(task.goals[0], context);
    auto start = std::chrono::steady_clock::now();
    const GoalStatus status = watcher->Status(view, floor);
    auto middle = std::chrono::steady_clock::now();
    const GoalResult result = watcher->Finish(view, floor);
    auto end = std::chrono::steady_clock::now();
    figures.status_ms +=
        std::chrono::duration<double, std::milli>(middle - start).count();
    figures.finish_ms +=
        std::chrono::duration<double, std::milli>(end - middle).count();
    if (status.counter.empty() || result.measured.empty()) std::abort();
  }
  figures.status_ms /= kRounds;
  figures.finish_ms /= kRounds;
  return figures;
}

// A zigzag of count points across the floor.
std::string Zigzag(int count) {
  std::string path = "[";
  for (int i = 0; i < count; ++i) {
    const double x = -19 + 38.0 * i / (count - 1);
    path += "[" + std::to_string(x) + ", " + (i % 2 ? "15" : "-15") + "], ";
  }
  return path + "]";
}

}  // namespace

int main() {
  const std::vector<uint8_t> start(std::size_t{512} * 512 * 3, 255);
  std::vector<uint8_t> end = start;
  for (std::size_t y = 0; y < 512; ++y) {
    for (std::size_t x = 0; x < 512; ++x) {
      if (x % 4 == 0) end[(y * 512 + x) * 3] = 0;
    }
  }
  const FloorBytes floor{&start, &end};
  std::printf("%-30s %10s %12s\n", "line", "status ms", "finish ms");
  const struct {
    const char* name;
    std::string path;
    double tolerance;
  } cases[] = {
      {"the course's square", "[[0, 0], [0, -5], [5, -5], [5, 0], [0, 0]]",
       0.8},
      {"2 points, tolerance 0.5", "[[-19, -15], [19, 15]]", 0.5},
      {"2 points, tolerance 1000", "[[-19, -15], [19, 15]]", 1000},
      {"16 points, tolerance 1000", Zigzag(16), 1000},
      {"100 points, tolerance 0.5", Zigzag(100), 0.5},
      {"100 points, tolerance 1000", Zigzag(100), 1000},
  };
  for (const auto& c : cases) {
    const Figures f = Measure(c.path, c.tolerance, floor);
    std::printf("%-30s %10.2f %12.2f\n", c.name, f.status_ms, f.finish_ms);
  }
  return 0;
}
