#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "tasks/variant_run.h"

namespace varnock {

class Playback;
class ProgramDocument;
class SolutionPathView;
class TaskSession;

/// A task's runs played back: the marks a task's run puts on the timeline
/// (checkpoints passed, the ticks that decided its goals, where it left the
/// solution's path), the checklist and the overlay of the tick shown, the
/// timeline moved to the tick that decided a goal, and a start's run that
/// Check all variants graded made again in the window to be looked at.
class TaskPlayback : public QObject {
  Q_OBJECT

 public:
  /// All must outlive the object; program_folder holds the WAV clips of
  /// the program.
  TaskPlayback(TaskSession& session, Playback& playback,
               const ProgramDocument& document,
               const SolutionPathView& solution, QObject* parent = nullptr);
  ~TaskPlayback() override;

  /// Moves the timeline to the tick that decided goal in the run played
  /// back, once the run is ready.
  void ShowGoal(int goal);
  /// Makes the run of the document's program from the start now in the
  /// arena, as grading made it, and shows the tick that decided its first
  /// broken goal, or its end when it solved the task.
  void ShowStartRun();
  /// The solution's path was made: where the run left it is marked.
  void MarkWherePathsPart();

 signals:
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  /// The run offered is ready: the goals' marks, and the tick asked for.
  void OnReady();

  TaskSession& session_;
  Playback& playback_;
  const ProgramDocument& document_;
  const SolutionPathView& solution_;
  /// The verdict of the run played back, as it was made again.
  std::optional<VariantRun> result_;
  /// A goal whose tick is to be shown once the run is ready; -2 for the
  /// first broken goal's.
  std::optional<int> goal_when_ready_;
  /// Whether the run offered is a start's run made in the window, judged
  /// as grading judges it.
  bool start_run_ = false;
};

}  // namespace varnock
