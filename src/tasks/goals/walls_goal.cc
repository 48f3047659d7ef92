// At most so many wall touches, by the bumpers, the chassis or either.
#include <algorithm>
#include <filesystem>

#include "base/ascii.h"
#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

// Ticks off a wall after which touching it again is a new touch.
constexpr int64_t kTouchGapTicks = 20;

// Without any keys the goal allows no touch at all, of any wall, by any part of the car.
GoalSpec Read(const TaskFields& fields) {
  WallsGoal spec;
  spec.max_touches =
      static_cast<int>(fields.Whole("max_touches", 0, 0, 1'000'000));
  const std::string by = fields.Text("by", "any");
  if (by == "any") {
    spec.by = TouchBy::kAny;
  } else if (by == "bumpers") {
    spec.by = TouchBy::kBumpers;
  } else if (by == "chassis") {
    spec.by = TouchBy::kChassis;
  } else {
    fields.Fail(
        "by",
        Translate("Tasks", "by must be \"any\", \"bumpers\" or \"chassis\""));
  }
  // The names are taken as written; Check compares them with the wall file's.
  spec.walls = fields.Texts("walls");
  return spec;
}

// Counts separate touches, wall by wall, and remembers the moment the count first went over the
// limit. A wall's index in wall_names is also its index in counted_ and last_touch_, and the one a
// WallTouch carries, so the three must keep the same order and size.
class WallWatcher : public GoalWatcher {
 public:
  WallWatcher(const WallsGoal& spec, const std::vector<std::string>& wall_names)
      : spec_(spec) {
    // An empty list in the goal counts every wall. Otherwise all start uncounted and the loop
    // marks the listed ones; walls that share a listed name are all marked, each with touches of
    // its own.
    counted_.resize(wall_names.size(), spec.walls.empty());
    for (std::size_t i = 0; i < wall_names.size(); ++i) {
      if (std::find(spec.walls.begin(), spec.walls.end(), wall_names[i]) !=
          spec.walls.end()) {
        counted_[i] = true;
      }
    }
    last_touch_.resize(wall_names.size(), -1);
  }
  void Observe(const TickView& view) override {
    // One flag per wall, so several contacts with the same wall in one tick make one touch.
    std::vector<bool> now(last_touch_.size(), false);
    for (const WallTouch& touch : view.touches) {
      const auto wall = static_cast<std::size_t>(touch.wall);
      // A negative index becomes a huge number in the cast above, so this one test drops indexes
      // off either end.
      if (wall >= now.size() || !counted_[wall]) continue;
      if (spec_.by == TouchBy::kBumpers && !touch.bumper) continue;
      if (spec_.by == TouchBy::kChassis && touch.bumper) continue;
      now[wall] = true;
    }
    // A car pressed against a wall makes and breaks contact from tick to
    // tick: a touch counts only after kTouchGapTicks off that wall.
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (!now[i]) continue;
      // After contact at tick 100, contact at 120 still belongs to the same touch, while contact
      // at 121, with 20 ticks off the wall between, is a new one.
      if (last_touch_[i] < 0 || view.tick - last_touch_[i] > kTouchGapTicks) {
        ++touches_;
        // The count grows by one at a time, so equality holds just once, at the first touch too
        // many: with a limit of 2, at the third. Later touches leave that moment alone.
        if (touches_ == spec_.max_touches + 1) {
          // The line to change is the one that drove the car there.
          first_excess_tick_ = view.tick;
          // A negative driving_line names no line, so the line the program is at stands in.
          first_excess_line_ =
              view.driving_line >= 0 ? view.driving_line : view.program_line;
        }
      }
      // Moves on at every contact, also one that was not counted, so the gap runs from the latest
      // contact. Contacts at ticks 100, 115 and 130 are one touch, though the last comes 30 ticks
      // after the first.
      last_touch_[i] = view.tick;
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    return {
        touches_ > spec_.max_touches ? GoalState::kBroken : GoalState::kPending,
        Words()};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    const bool passed = touches_ <= spec_.max_touches;
    TickView at = last;
    if (!passed) {
      at.tick = first_excess_tick_;
      at.program_line = first_excess_line_;
    }
    // The margin is the number of touches left: with a limit of 3, one touch gives 2, three give 0
    // and still pass, and five give -2.
    return VerdictAt(passed, Words(), spec_.max_touches - touches_, at);
  }

 private:
  std::string Words() const {
    return FillTemplate(
        touches_ == 1 ? Translate("Tasks", "{0} touch (at most {1})")
                      : Translate("Tasks", "{0} touches (at most {1})"),
        {std::to_string(touches_), std::to_string(spec_.max_touches)});
  }

  const WallsGoal& spec_;
  std::vector<bool> counted_;
  // The tick of each wall's latest counted contact, or -1 before the first.
  std::vector<int64_t> last_touch_;
  int touches_ = 0;
  // This tick and the line below are set only once touches_ passes the limit, and Finish reads
  // them only then.
  int64_t first_excess_tick_ = 0;
  int first_excess_line_ = -1;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  return std::make_unique<WallWatcher>(SpecOf<WallsGoal>(goal),
                                       context.wall_names);
}

// The names a list of walls shows: at most a dozen, as the file has them.
std::string NamesWords(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 12;
  std::string words;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
    words += (i == 0 ? "'" : ", '") + names[i] + "'";
  }
  // Thirteen names show as the first twelve and then the dots.
  if (names.size() > kShown) words += ", ...";
  return words;
}

// A wall goal counts touches of the setting's walls: a setting without a
// wall file, or a name its file lacks, would count none without a word.
void Check(const Goal& goal, const SettingCheck& context) {
  // A setting without a name is the task itself; one with a name is a variant of it.
  const std::string where =
      context.setting.name.empty()
          ? Translate("Tasks", "the task")
          : FillTemplate(Translate("Tasks", "variant '{0}'"),
                         {context.setting.name});
  if (context.setting.walls.empty()) {
    context.fields.Fail(
        "kind", FillTemplate(Translate("Tasks",
                                       "this goal counts touches of walls, but "
                                       "{0} has no wall file: give walls = "
                                       "\"FILE.wls\""),
                             {where}));
  }
  const std::vector<std::string>& names = SpecOf<WallsGoal>(goal).walls;
  // Without a list of wall names there is nothing to compare the goal's names with.
  if (context.wall_names == nullptr) return;
  const std::vector<std::string>& walls = *context.wall_names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The comparison is exact, as in WallWatcher's constructor: a name that differs only in case
    // would mark no wall there.
    if (std::find(walls.begin(), walls.end(), names[i]) != walls.end()) {
      continue;
    }
    // Used only to word the message: 'North' is still refused when the file has 'north', but the
    // message then gives the file's spelling.
    const auto like =
        std::find_if(walls.begin(), walls.end(), [&](const std::string& wall) {
          return EqualsIgnoringCase(wall, names[i]);
        });
    const std::string file =
        std::filesystem::path(context.setting.walls).filename().string();
    // Several walls may share a name, so each is listed once, in the order of its first use.
    std::vector<std::string> distinct;
    for (const std::string& wall : walls) {
      if (std::find(distinct.begin(), distinct.end(), wall) == distinct.end()) {
        distinct.push_back(wall);
      }
    }
    context.fields.Fail(
        context.fields.Array("walls").get(i)->source(),
        FillTemplate(
            context.setting.name.empty()
                ? Translate("Tasks", "no wall '{0}' in {1}{3}")
                : Translate("Tasks", "no wall '{0}' in {1} of {2}{3}"),
            {names[i], file, where,
             like != walls.end()
                 ? FillTemplate(
                       Translate("Tasks",
                                 ": write '{0}', as the wall file does"),
                       {*like})
             : distinct.empty()
                 ? Translate("Tasks", ", which holds no walls")
                 : FillTemplate(Translate("Tasks", ": its walls are {0}"),
                                {NamesWords(distinct)})}));
  }
}

std::string Words(const Goal& goal) {
  const int most = SpecOf<WallsGoal>(goal).max_touches;
  return most == 0
             ? Translate("Tasks", "touch no wall")
             : FillTemplate(Translate("Tasks", "touch walls at most {0} times"),
                            {std::to_string(most)});
}

}  // namespace

const GoalKind& WallsGoal::Kind() {
  // Judged at every tick, since one touch too many settles it. This kind also sets a check,
  // because the names can be tested only against a setting's wall file, which Read does not have.
  static const GoalKind kind{.name = "walls",
                             .when = WhenJudged::kAlways,
                             .keys = {"max_touches", "by", "walls"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .check = Check};
  return kind;
}

}  // namespace varnock
