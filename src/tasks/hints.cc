/*
 * Picks which hint to show next and finds its words. Hints are passed around as a goal index and a
 * hint index, and turned into text only by HintText. The ladder keeps the count of failed runs,
 * the latest broken goals and the hints shown, and works out the order afresh for each offer.
 */
#include "tasks/hints.h"

#include <algorithm>

#include "base/translation.h"

namespace varnock {
namespace {

bool Shown(const std::vector<HintRef>& shown, HintRef hint) {
  return std::find(shown.begin(), shown.end(), hint) != shown.end();
}

}  // namespace

std::vector<HintRef> HintsToOffer(const Task& task,
                                  const std::vector<bool>& broken,
                                  const std::vector<HintRef>& shown) {
  std::vector<HintRef> order;
  const auto add_goals = [&](bool of_broken) {
    for (std::size_t g = 0; g < task.goals.size(); ++g) {
      // A goal beyond the end of broken counts as not broken, so an empty broken puts the task's
      // own hints first.
      const bool was_broken = g < broken.size() && broken[g];
      if (was_broken != of_broken) continue;
      for (std::size_t i = 0; i < task.goals[g].hints.size(); ++i) {
        order.push_back({static_cast<int>(g), static_cast<int>(i)});
      }
    }
  };
  add_goals(true);
  for (std::size_t i = 0; i < task.hints.size(); ++i) {
    // Goal -1 marks a hint of the task itself, which HintText tests for.
    order.push_back({-1, static_cast<int>(i)});
  }
  add_goals(false);
  std::erase_if(order, [&](HintRef hint) { return Shown(shown, hint); });
  return order;
}

const std::string& HintText(const Task& task, HintRef hint) {
  const bool own = hint.goal < 0;
  const Goal* goal =
      own ? nullptr : &task.goals.at(static_cast<std::size_t>(hint.goal));
  const LanguageHints& in = own ? task.hints_in : goal->hints_in;
  const auto said = in.find(LanguageCode());
  // The index was counted in the untranslated list, so a translation needs as many hints, or at()
  // throws.
  const std::vector<std::string>& hints = said != in.end() ? said->second
                                          : own            ? task.hints
                                                           : goal->hints;
  return hints.at(static_cast<std::size_t>(hint.index));
}

int HintCount(const Task& task) {
  std::size_t count = task.hints.size();
  for (const Goal& goal : task.goals) count += goal.hints.size();
  return static_cast<int>(count);
}

bool HintLadder::RunFailed(const std::vector<bool>& broken) {
  ++failed_runs_;
  broken_ = broken;
  // With hints_after 3, failures 1 and 2 offer nothing; the third and each later one adds one hint
  // while some remain.
  return failed_runs_ >= task_->hints_after && OfferNext();
}

bool HintLadder::Ask() { return MayAsk() && OfferNext(); }

bool HintLadder::MayAsk() const {
  return failed_runs_ >= task_->hints_after && left() > 0;
}

bool HintLadder::OfferNext() {
  const std::vector<HintRef> next = HintsToOffer(*task_, broken_, shown_);
  if (next.empty()) return false;
  shown_.push_back(next.front());
  return true;
}

}  // namespace varnock
