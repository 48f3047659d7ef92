#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "simulation/qt_image_work.h"
#include "tasks/task.h"
#include "tasks/variant_run.h"

namespace varnock::cli {

/// Draws the runs' pictures on Qt's image threads while grading goes on,
/// and hands each picture, with its run, to what the run came with, in the
/// order the runs came, on the thread that adds them. At most a few runs a
/// core wait to be drawn, so that memory stays bounded however fast the
/// workers send them.
class PicturePipeline {
 public:
  /// What is done with a run's picture (PNG bytes) once it is drawn.
  using Take = std::function<void(const VariantRun& run, std::string png)>;

  PicturePipeline();
  /// Waits for the pictures being drawn, without taking them.
  ~PicturePipeline();
  PicturePipeline(const PicturePipeline&) = delete;
  PicturePipeline& operator=(const PicturePipeline&) = delete;

  /// Starts drawing run in setting (which outlives the pipeline), then
  /// takes every picture drawn before it that is ready. Throws what a
  /// drawing or a take threw, and QtImageWorkError as QtImageWork does.
  void Add(const TaskSetting& setting, std::unique_ptr<VariantRun> run,
           Take take);
  /// Waits for every picture and takes it.
  void Finish();

 private:
  struct Drawing {
    std::unique_ptr<VariantRun> run;
    std::unique_ptr<std::string> png;
    Take take;
    /// Made last, so gone first: it waits for the drawing.
    std::unique_ptr<QtImageWork> work;
  };
  /// Takes the first drawing, waiting for it to end.
  void TakeFirst();

  std::deque<Drawing> drawings_;
  /// The most drawings waiting or being drawn.
  std::size_t most_;
};

/// The run as it came, with its path, walls, floor and trace moved out of
/// run, which keeps the rest.
std::unique_ptr<VariantRun> TakeWholeRun(VariantRun& run);

}  // namespace varnock::cli
