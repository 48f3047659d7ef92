// Reading and writing wall files, the editor's modification test and field
// edits, and the refusal of hostile files.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "walls/wall_editor_model.h"
#include "walls/wall_error.h"
#include "walls/wall_file.h"

namespace varnock {
namespace {

// A wall file text with count walls as the editor writes them.
std::string WallFileText(int count) {
  std::string text(kDefaultWallProlog);
  text += "<ZAVAVerev>\r\n";
  for (int i = 0; i < count; ++i) {
    // Only the name differs between records (Wall_0, Wall_1 and so on), so the text grows linearly
    // with count and every wall costs about the same to read.
    text += "  <record>\r\n    <CtrlNode NAME=\"Wall_" + std::to_string(i) +
            "\">\r\n      <POSX>-2.5</POSX>\r\n      <POSY>4.25</POSY>\r\n"
            "      <WIDTH>10</WIDTH>\r\n      <ANGLE>90</ANGLE>\r\n"
            "    </CtrlNode>\r\n  </record>\r\n";
  }
  return text + "</ZAVAVerev>\r\n";
}

// The text is built once, outside the timed loop. Each iteration parses all of it and then reads
// every wall, so the figure covers both steps.
void BM_ReadWallValues(benchmark::State& state) {
  const std::string text = WallFileText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const WallFile file = ParseWallFile(text, "bench.wls");
    double sum = 0;
    // Summing x gives each read a used result; with 10 walls the sum is -25.
    for (const pugi::xml_node wall : file.walls) sum += ReadWallValues(wall).x;
    benchmark::DoNotOptimize(sum);
  }
  // This is the total over all iterations, which Google Benchmark turns into bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadWallValues)->Arg(10)->Arg(1000);

void BM_FormatWallFile(benchmark::State& state) {
  const std::string text = WallFileText(static_cast<int>(state.range(0)));
  // Parsed once before the loop, so only the formatting is timed. The walls are pugixml handles
  // that don't own their nodes, so file has to stay alive while they are used.
  const WallFile file = ParseWallFile(text, "bench.wls");
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatWallFile(file.walls, file.prolog));
  }
}
BENCHMARK(BM_FormatWallFile)->Arg(10)->Arg(1000);

// The test the editor runs before New, Open and closing.
void BM_IsWallSetModified(benchmark::State& state) {
  WallEditorModel model;
  for (int64_t i = 0; i < state.range(0); ++i) model.AddWall();
  for (auto _ : state) benchmark::DoNotOptimize(model.IsWallSetModified());
}
BENCHMARK(BM_IsWallSetModified)->Arg(10)->Arg(200);

// One change of a number field: the selected wall's element is rewritten.
void BM_EditSelectedWall(benchmark::State& state) {
  WallEditorModel model;
  for (int64_t i = 0; i < state.range(0); ++i) model.AddWall();
  double x = 1.0;
  for (auto _ : state) {
    // The sign flips on each pass (-1, 1, -1), so no edit repeats the value just set.
    x = -x;
    model.SetFieldValue(WallField::kX, x);
  }
}
BENCHMARK(BM_EditSelectedWall)->Arg(10)->Arg(200);

// Every tag is closed, so depth is the only unusual thing about the text: 100000 levels make
// 700000 bytes. Only WallFileError is caught; another exception would end the run.
void BM_RefuseDeepNesting(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "<a>";
  for (std::size_t i = 0; i < depth; ++i) text += "</a>";
  for (auto _ : state) {
    try {
      ParseWallFile(text, "deep.wls");
    } catch (const WallFileError&) {
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(100000);

// Each level refers ten times to the one below, so full expansion of l9 would give 10^9 copies of
// "lol", about 3 GB, from a text of under a kilobyte.
void BM_EntityBombStaysUnexpanded(benchmark::State& state) {
  std::string text = "<!DOCTYPE R [<!ENTITY l0 \"lol\">";
  for (int level = 1; level <= 9; ++level) {
    text += "<!ENTITY l" + std::to_string(level) + " \"";
    for (int i = 0; i < 10; ++i) text += "&l" + std::to_string(level - 1) + ";";
    text += "\">";
  }
  text += "]><R><r><W NAME=\"&l9;\"><POSX>&l9;</POSX></W></r></R>";
  for (auto _ : state) {
    const WallFile file = ParseWallFile(text, "bomb.wls");
    benchmark::DoNotOptimize(ReadWallValues(file.walls[0]));
  }
}
BENCHMARK(BM_EntityBombStaysUnexpanded);

}  // namespace
}  // namespace varnock
