#include "tasks/goals/state_watcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/translation.h"

namespace varnock {
namespace {

// The view as a verdict's moment needs it, without the tick's touches and
// sounds, which no verdict reads.
TickView MomentOf(const TickView& view) {
  TickView moment = view;
  moment.touches.clear();
  moment.sounds.clear();
  return moment;
}

}  // namespace

StateWatcher::StateWatcher(StateRule rule, Measure measure, Describe describe,
                           std::function<std::string(double value)> closest)
    : rule_(rule),
      measure_(std::move(measure)),
      describe_(std::move(describe)),
      closest_(std::move(closest)) {}

void StateWatcher::Observe(const TickView& view) {
  if (decided_ && rule_.when != WhenJudged::kEver) return;
  const double value = measure_(view);
  bool changed = !(std::abs(value - last_value_) <= kCloser);
  last_value_ = value;
  // The state a statement sets may change while the measure does not (one
  // LED wrong for another): its words tell.
  if (rule_.missed_at == MissedAt::kLastChange) {
    std::string words = describe_(value, view);
    changed = changed || words != last_words_;
    last_words_ = std::move(words);
  }
  if (changed) changed_view_ = MomentOf(view);
  // A state set again as near as the best is named by the statement that
  // set it last.
  const bool as_near = rule_.missed_at == MissedAt::kLastChange && changed &&
                       value <= moment_value_ + kCloser;
  if (value < moment_value_ - kCloser || as_near) {
    moment_value_ = std::min(moment_value_, value);
    best_view_ = MomentOf(view);
  }
  best_ = std::min(best_, value);
  if (rule_.when == WhenJudged::kEver && decided_) return;
  if (rule_.when == WhenJudged::kAlways) {
    if (value > worst_) {
      worst_ = value;
      worst_view_ = MomentOf(view);
    }
    if (value > 0) Decide(false, value, view);
    return;
  }
  if (rule_.when != WhenJudged::kEver) return;
  run_ = value <= 0 ? run_ + 1 : 0;
  longest_run_ = std::max(longest_run_, run_);
  if (run_ >= rule_.hold_ticks) Decide(true, value, view);
}

GoalStatus StateWatcher::Status(const TickView& now, const FloorBytes&) const {
  const double value = measure_(now);
  switch (rule_.when) {
    case WhenJudged::kEnd: {
      const bool holds = value <= 0 && (!rule_.stopped || now.at_rest);
      return {holds ? GoalState::kMet : GoalState::kPending,
              describe_(value, now)};
    }
    case WhenJudged::kEver:
      if (decided_) return {GoalState::kMet, result_.measured};
      break;
    case WhenJudged::kAlways:
      if (decided_) return {GoalState::kBroken, result_.measured};
      break;
  }
  return {GoalState::kPending, describe_(value, now)};
}

GoalResult StateWatcher::Finish(const TickView& last, const FloorBytes&) {
  if (decided_) {
    if (result_.passed) result_.margin = -best_;
    return result_;
  }
  switch (rule_.when) {
    case WhenJudged::kEnd:
      return FinishAtEnd(last);
    case WhenJudged::kAlways:
      return VerdictAt(true, describe_(worst_, worst_view_), -worst_, last);
    case WhenJudged::kEver:
      break;
  }
  if (best_ == std::numeric_limits<double>::infinity()) {
    return VerdictAt(false, Translate("Tasks", "never measured"), 0, last);
  }
  std::string words = describe_(best_, best_view_);
  if (best_ <= 0) {
    words = FillTemplate(
        Translate("Tasks",
                  "{0} for fewer than {1} ticks in a row: {2} at most"),
        {words, std::to_string(rule_.hold_ticks),
         std::to_string(longest_run_)});
  } else {
    words = FillTemplate(Translate("Tasks", "at best {0}"), {words});
  }
  return VerdictAt(false, words, std::min(0.0, -best_), best_view_);
}

GoalResult StateWatcher::FinishAtEnd(const TickView& last) const {
  const double value = measure_(last);
  const bool stop_missing = rule_.stopped && !last.at_rest;
  std::string words = describe_(value, last);
  if (stop_missing) {
    // A car still moving fails however deep inside it is: its margin is
    // pushed a whole unit below 0, so that it never reads as a near pass.
    return VerdictAt(
        false,
        FillTemplate(Translate("Tasks", "{0}, but the car had not stopped"),
                     {words}),
        std::min(0.0, -value) - 1, last);
  }
  if (value <= 0) return VerdictAt(true, words, -value, last);
  if (rule_.missed_at == MissedAt::kLastChange) {
    return VerdictAt(false, words, -value,
                     changed_view_.tick == 0 ? last : changed_view_);
  }
  // Missed: the moment it came closest is the one to change, unless it
  // came no closer than it ended.
  if (best_view_.tick == 0 || best_ >= value - kCloser) {
    const TickView& at = best_view_.tick == 0 ? last : best_view_;
    return VerdictAt(false, words, -value, at);
  }
  if (closest_) words += ", " + closest_(best_);
  return VerdictAt(false, words, -value, best_view_);
}

void StateWatcher::Decide(bool passed, double value, const TickView& view) {
  decided_ = true;
  result_ = VerdictAt(passed, describe_(value, view), -value, view);
}

}  // namespace varnock
