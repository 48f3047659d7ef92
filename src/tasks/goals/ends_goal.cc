// The program ends by itself within a number of ticks.
#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  EndsGoal spec;
  // The default 0 lies outside the accepted range of 1 to 10,000,000, so it can stand for a goal
  // that gives no limit; Watch then puts the run's tick limit in its place.
  spec.within_ticks = fields.Whole("within", 0, 1, 10'000'000);
  return spec;
}

// Observe notes the first tick at which the program is no longer running, and Status and Finish
// judge that stored tick, so the ticks have to reach Observe in order.
class EndsWatcher : public GoalWatcher {
 public:
  explicit EndsWatcher(int64_t within) : within_(within) {}
  void Observe(const TickView& view) override {
    // The test on ended_ keeps the first such tick. Later ticks, while the car still rolls, would
    // otherwise push the end back and could turn a pass into a fail.
    if (!view.running && ended_ < 0) {
      ended_ = view.tick;
      ended_line_ = view.program_line;
    }
  }
  GoalStatus Status(const TickView& now, const FloorBytes&) const override {
    if (ended_ >= 0) {
      // The limit itself counts as in time: with a limit of 100, ending at tick 100 is met and at
      // 101 is broken.
      return {ended_ <= within_ ? GoalState::kMet : GoalState::kBroken,
              FillTemplate(Translate("Tasks", "ended after {0}"),
                           {SecondsWords(ended_)})};
    }
    // A program still running past the limit can no longer meet the goal, so it is reported as
    // broken before it ends.
    return {now.tick > within_ ? GoalState::kBroken : GoalState::kPending,
            FillTemplate(Translate("Tasks", "{0} of {1}"),
                         {SecondsWords(now.tick), SecondsWords(within_)})};
  }
  // The margin is the ticks left plus one: with a limit of 100, ending at 90 gives 11, at 100
  // gives 1, and at 101 gives 0 with a fail.
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    if (last.running) {
      return VerdictAt(
          false,
          FillTemplate(Translate("Tasks", "still running after {0} ticks"),
                       {std::to_string(last.tick)}),
          0, last);
    }
    // Judged at the tick the program ended, not after the car came to
    // rest; a program that never ran ends where it stands.
    TickView at = last;
    if (ended_ >= 0) {
      at.tick = ended_;
      at.program_line = ended_line_;
    }
    // Ending on the very last tick allowed still passes with a margin of
    // one.
    return VerdictAt(
        at.tick <= within_,
        FillTemplate(Translate("Tasks", "ended after {0} ticks (at most {1})"),
                     {std::to_string(at.tick), std::to_string(within_)}),
        static_cast<double>(within_ - at.tick) + 1, at);
  }

 private:
  int64_t within_;
  // Minus one means no end seen yet, which leaves tick 0 usable as a real end.
  int64_t ended_ = -1;
  int ended_line_ = -1;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  const int64_t within = SpecOf<EndsGoal>(goal).within_ticks;
  return std::make_unique<EndsWatcher>(within > 0 ? within
                                                  : context.tick_limit);
}

std::string Words(const Goal&) {
  return Translate("Tasks", "end the program in time");
}

}  // namespace

const GoalKind& EndsGoal::Kind() {
  static const GoalKind kind{.name = "ends",
                             .when = WhenJudged::kEnd,
                             .keys = {"within"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words};
  return kind;
}

}  // namespace varnock
