#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

#include "windows/arena/top_view.h"
#include "windows/playback/sliced_replay.h"

namespace varnock {

class Playback;
class RunReplay;
struct Task;
struct TaskSetting;

/// The path the task's solution takes from the start in the arena, when the
/// task lets the pupil see it (show_solution_path): made in the window from
/// the solution, as grading would make it, without its program ever shown.
class SolutionPathView : public QObject {
  Q_OBJECT

 public:
  explicit SolutionPathView(SlicedReplay::Clock clock = {},
                            QObject* parent = nullptr);
  ~SolutionPathView() override;

  /// Makes the solution's path from setting of task when the task allows
  /// it, else forgets the path; null for no task. Made follows, or a
  /// Message when the solution cannot be read.
  void Show(const Task* task, const TaskSetting* setting);
  /// The path (world X and Z after each tick, the first at the start);
  /// empty while it is being made or is not to be shown.
  const std::vector<QPointF>& points() const { return points_; }
  /// Whether the path is being made.
  bool busy() const { return sliced_->busy(); }

 signals:
  /// The path is made.
  void Made();
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  SlicedReplay* sliced_;
  std::unique_ptr<RunReplay> replay_;
  std::vector<QPointF> making_;
  std::vector<QPointF> points_;
};

/// Draws the solution's path faint, and over it the path of the run played
/// back up to the tick it shows (all of it when none is shown), in orange as
/// reports draw a run's path. Draws nothing without the solution's path.
ViewOverlay SolutionPathOverlay(const SolutionPathView& solution,
                                const Playback& playback);

}  // namespace varnock
