#pragma once

#include <string>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// One hint of a task: the goal it belongs to, or -1 for the task's own,
/// and its place among that goal's or the task's hints.
struct HintRef {
  int goal = -1;
  int index = 0;
  friend bool operator==(HintRef, HintRef) = default;
};

/// The hints of task not yet in shown, in the order a pupil gets them after
/// a run in which the goals marked in broken failed: the hints of each
/// broken goal, goal by goal, then the task's own, then those of the goals
/// that held.
std::vector<HintRef> HintsToOffer(const Task& task,
                                  const std::vector<bool>& broken,
                                  const std::vector<HintRef>& shown);

/// The words of a hint of task.
const std::string& HintText(const Task& task, HintRef hint);

/// How many hints task has, its goals' and its own.
int HintCount(const Task& task);

/// The hints a pupil has had on one task, and the failed runs that earned
/// them: one more after each failed run once hints_after runs failed, or
/// when asked for one, never two at once.
class HintLadder {
 public:
  /// Follows the pupil on task, which must outlive the ladder.
  explicit HintLadder(const Task& task) : task_(&task) {}

  /// A run was judged and failed, breaking the goals marked in broken: the
  /// next hint is offered when hints come by now. Whether one was.
  bool RunFailed(const std::vector<bool>& broken);
  /// The pupil asked for a hint: the next one, when hints come by now.
  /// Whether one was offered.
  bool Ask();

  /// Whether a hint may be asked for: enough runs failed and one is left.
  bool MayAsk() const;
  /// The hints offered so far, first first.
  const std::vector<HintRef>& shown() const { return shown_; }
  /// The hints not yet offered.
  int left() const {
    return HintCount(*task_) - static_cast<int>(shown_.size());
  }
  int failed_runs() const { return failed_runs_; }

 private:
  bool OfferNext();

  const Task* task_;
  std::vector<HintRef> shown_;
  /// The goals the last failed run broke.
  std::vector<bool> broken_;
  int failed_runs_ = 0;
};

}  // namespace varnock
