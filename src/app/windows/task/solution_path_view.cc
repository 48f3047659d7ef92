/*
 * Replays the task's solution in slices, collects where the car is after each tick, and draws the
 * finished path in the arena. Show starts the replay and the Arrived handler publishes its result,
 * so points() goes from empty to complete in one step. The overlay reads those points and the
 * playback afresh at each painting.
 */
#include "windows/task/solution_path_view.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "base/files.h"
#include "interpreter/program_text.h"
#include "simulation/run_replay.h"
#include "simulation/simulator.h"
#include "tasks/task_replay.h"
#include "tasks/variant_run.h"
#include "windows/playback/playback.h"

namespace varnock {
namespace {

const QColor kSolutionPath(40, 110, 220, 90);
const QColor kRunPath(240, 130, 20, 220);

// The position seen from above: world X and Z, with the height left out.
QPointF CarPoint(const Simulator& sim) {
  const Vec3 at = sim.world().BodyPose(CarPart::kCarBody).position;
  return {at.x, at.z};
}

QPolygonF InView(const std::vector<QPointF>& path, std::size_t count,
                 const TopView& view) {
  QPolygonF points;
  // count may exceed the path's length; the surplus is ignored.
  for (std::size_t i = 0; i < std::min(count, path.size()); ++i) {
    points << view.WorldToView(path[i].x(), path[i].y());
  }
  return points;
}

}  // namespace

SolutionPathView::SolutionPathView(SlicedReplay::Clock clock, QObject* parent)
    : QObject(parent), sliced_(new SlicedReplay(std::move(clock), this)) {
  connect(sliced_, &SlicedReplay::Arrived, this, [this] {
    // The points are handed over before Made is emitted, so its receivers already find the whole
    // path.
    points_ = std::move(making_);
    making_.clear();
    replay_.reset();
    emit Made();
  });
}

// sliced_ is a child that QObject deletes only after replay_ and making_ are gone, so it must let
// go of them here.
SolutionPathView::~SolutionPathView() { sliced_->Cancel(); }

void SolutionPathView::Show(const Task* task, const TaskSetting* setting) {
  // The running replay has to be cancelled before the simulator it works on is destroyed. Clearing
  // everything up front also means that each early return below leaves no path of an earlier task.
  sliced_->Cancel();
  replay_.reset();
  making_.clear();
  points_.clear();
  if (task == nullptr || setting == nullptr || !task->show_solution_path) {
    return;
  }
  std::vector<std::string> program;
  std::shared_ptr<RunRecipe> recipe;
  try {
    program =
        SplitProgramText(ReadFileBytes(task->solution, kMaxProgramFileBytes));
    recipe = TaskRunRecipe(*task, *setting, std::move(program),
                           std::filesystem::path(task->solution).parent_path());
  } catch (const FileError& e) {
    emit Message(tr("The path of the solution cannot be shown: %1")
                     .arg(QString::fromStdString(e.what())));
    return;
  } catch (const TaskRunError& e) {
    emit Message(tr("The path of the solution cannot be shown: %1")
                     .arg(QString::fromStdString(e.what())));
    return;
  }
  replay_ = std::make_unique<RunReplay>(recipe);
  // The start is stored before any tick, so the point at index n is the car after n ticks.
  making_.push_back(CarPoint(replay_->simulator()));
  // The target is a tick no run reaches, so the end of the run decides where the path ends.
  sliced_->MoveTowards(
      replay_.get(), std::numeric_limits<int64_t>::max(),
      [this] { making_.push_back(CarPoint(replay_->simulator())); });
}

ViewOverlay SolutionPathOverlay(const SolutionPathView& solution,
                                const Playback& playback) {
  // Both references are kept in the returned overlay, so the solution and the playback must
  // outlive its use.
  return [&solution, &playback](QPainter& painter, const TopView& view) {
    if (solution.points().empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen faint(kSolutionPath, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(faint);
    painter.drawPolyline(
        InView(solution.points(), solution.points().size(), view));
    const std::vector<QPointF>& run = playback.path();
    if (!run.empty()) {
      // The start takes one point of its own: at tick 0 one point is passed on, at tick 10 eleven.
      const std::size_t upto =
          playback.active() && playback.shown() != nullptr
              ? static_cast<std::size_t>(playback.shown()->tick()) + 1
              : run.size();
      painter.setPen(
          QPen(kRunPath, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(InView(run, upto, view));
    }
    painter.restore();
  };
}

}  // namespace varnock
