/*
 * Times two encoders of the download path: a whole program turned into its image, and one 64-byte
 * block turned into a frame. Inputs are built before the timed loops, so what counts is the
 * encoding and the allocation of its result.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "download/download_image.h"
#include "download/frame.h"

namespace varnock {
namespace {

// A program of n lines as the download window hands it over.
std::vector<std::string> Program(int64_t n) {
  std::vector<std::string> lines = {"10 REM \"VIDIZAV\""};
  for (int64_t i = 1; i < n; ++i) {
    lines.push_back(std::to_string(10 + 10 * i) +
                    " REM \"IF A <> 5 AND B >= 2 THEN 100\" ; check");
  }
  return lines;
}

void BM_EncodeDownloadImage(benchmark::State& state) {
  const std::vector<std::string> lines = Program(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> image = EncodeDownloadImage(lines);
    bytes = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["image_bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeDownloadImage)->Arg(100)->Arg(1000);

void BM_EncodeFrame(benchmark::State& state) {
  const std::vector<uint8_t> block(64, 0x5A);
  for (auto _ : state) {
    const std::vector<uint8_t> frame = EncodeFrame(block);
    benchmark::DoNotOptimize(frame.data());
  }
  state.SetBytesProcessed(state.iterations() * 64);
}
BENCHMARK(BM_EncodeFrame);

}  // namespace
}  // namespace varnock
