#include "tasks/goals/state_watcher.h"

#include <algorithm>
#include <utility>

namespace varnock {

StateWatcher::StateWatcher(StateRule rule, Measure measure, Describe describe)
    : rule_(rule),
      measure_(std::move(measure)),
      describe_(std::move(describe)) {}

void StateWatcher::Observe(const TickView& view) {
  if (decided_ && rule_.when != WhenJudged::kEver) return;
  const double value = measure_(view);
  if (rule_.when == WhenJudged::kEver && decided_) {
    // The margin of a goal met at some tick is the best the run did.
    best_ = std::min(best_, value);
    return;
  }
  if (rule_.when == WhenJudged::kAlways) {
    worst_ = std::max(worst_, value);
    if (value > 0) Decide(false, value, view);
    return;
  }
  if (rule_.when != WhenJudged::kEver) return;
  run_ = value <= 0 ? run_ + 1 : 0;
  if (value < best_) {
    best_ = value;
    best_tick_ = view.tick;
    best_line_ = view.program_line;
  }
  if (run_ >= rule_.hold_ticks) Decide(true, value, view);
}

GoalStatus StateWatcher::Status(const TickView& now, const FloorBytes&) const {
  const double value = measure_(now);
  switch (rule_.when) {
    case WhenJudged::kEnd: {
      const bool holds = value <= 0 && (!rule_.stopped || now.at_rest);
      return {holds ? GoalState::kMet : GoalState::kPending, describe_(value)};
    }
    case WhenJudged::kEver:
      if (decided_) return {GoalState::kMet, result_.measured};
      break;
    case WhenJudged::kAlways:
      if (decided_) return {GoalState::kBroken, result_.measured};
      break;
  }
  return {GoalState::kPending, describe_(value)};
}

GoalResult StateWatcher::Finish(const TickView& last, const FloorBytes&) {
  if (decided_) {
    if (result_.passed) result_.margin = -best_;
    return result_;
  }
  switch (rule_.when) {
    case WhenJudged::kEnd: {
      double value = measure_(last);
      const bool stop_missing = rule_.stopped && !last.at_rest;
      std::string words = describe_(value);
      if (stop_missing) words += ", but the car had not stopped";
      // A car still moving fails however deep inside it is: its margin is
      // pushed a whole unit below 0, so that it never reads as a near pass.
      return VerdictAt(value <= 0 && !stop_missing, words,
                       stop_missing ? std::min(0.0, -value) - 1 : -value, last);
    }
    case WhenJudged::kAlways:
      return VerdictAt(true, describe_(worst_), -worst_, last);
    case WhenJudged::kEver:
      break;
  }
  if (best_ == std::numeric_limits<double>::infinity()) {
    return VerdictAt(false, "never measured", 0, last);
  }
  std::string words = describe_(best_);
  if (best_ <= 0) {
    words += " for fewer than " + std::to_string(rule_.hold_ticks) +
             " ticks in a row";
  } else {
    words = "at best " + words;
  }
  return {false, words, std::min(0.0, -best_), best_tick_, best_line_};
}

void StateWatcher::Decide(bool passed, double value, const TickView& view) {
  decided_ = true;
  result_ = VerdictAt(passed, describe_(value), -value, view);
}

}  // namespace varnock
