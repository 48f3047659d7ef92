#include "cli/grade/picture_pipeline.h"

#include <QThread>
#include <algorithm>
#include <utility>

#include "painting/arena_picture.h"

namespace varnock::cli {
namespace {

// Runs waiting a core: enough that no image thread waits for the next.
constexpr int kWaitingPerCore = 2;

}  // namespace

PicturePipeline::PicturePipeline()
    : most_(static_cast<std::size_t>(
          kWaitingPerCore * std::max(1, QThread::idealThreadCount()))) {}

PicturePipeline::~PicturePipeline() {
  while (!drawings_.empty()) drawings_.pop_front();
}

void PicturePipeline::Add(const TaskSetting& setting,
                          std::unique_ptr<VariantRun> run, Take take) {
  while (drawings_.size() >= most_) TakeFirst();
  Drawing drawing;
  drawing.run = std::move(run);
  drawing.png = std::make_unique<std::string>();
  drawing.take = std::move(take);
  // The run and the picture lie on the heap, where the drawing finds them
  // however the queue moves.
  const VariantRun* drawn = drawing.run.get();
  std::string* png = drawing.png.get();
  drawing.work = std::make_unique<QtImageWork>(
      [&setting, drawn, png] { *png = ArenaPicturePng(setting, *drawn); });
  drawings_.push_back(std::move(drawing));
  while (!drawings_.empty() && drawings_.front().work->done()) TakeFirst();
}

void PicturePipeline::Finish() {
  while (!drawings_.empty()) TakeFirst();
}

void PicturePipeline::TakeFirst() {
  Drawing drawing = std::move(drawings_.front());
  drawings_.pop_front();
  drawing.work->Wait();
  drawing.take(*drawing.run, std::move(*drawing.png));
}

std::unique_ptr<VariantRun> TakeWholeRun(VariantRun& run) {
  auto whole = std::make_unique<VariantRun>();
  whole->path.swap(run.path);
  whole->walls.swap(run.walls);
  whole->floor.swap(run.floor);
  whole->trace.swap(run.trace);
  // The rest is small; copied whole, so that a field added to a run is
  // drawn too.
  VariantRun rest = run;
  rest.path.swap(whole->path);
  rest.walls.swap(whole->walls);
  rest.floor.swap(whole->floor);
  rest.trace.swap(whole->trace);
  *whole = std::move(rest);
  return whole;
}

}  // namespace varnock::cli
