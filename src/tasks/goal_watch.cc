#include "tasks/goal_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "simulation/floor_canvas.h"
#include "simulation/floor_units.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

constexpr int kFloorSide = kFloorPixels;
// Ticks off a wall after which touching it again is a new touch.
constexpr int64_t kTouchGapTicks = 20;

// A number in words with one decimal, without a trailing ".0".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
    s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

// A distance in words: "1 unit", "0.5 units".
std::string Units(double value) {
  const std::string number = Number(value);
  return number + (number == "1" ? " unit" : " units");
}

// Ticks as seconds in words: "12.3 s".
std::string Seconds(int64_t ticks) {
  return Number(static_cast<double>(ticks) / 100.0) + " s";
}

const Zone* FindZone(const TaskSetting& setting, const std::string& name) {
  for (const Zone& zone : setting.zones) {
    if (zone.name == name) return &zone;
  }
  return nullptr;
}

GoalResult Verdict(bool passed, std::string measured, double margin,
                   const TickView& at) {
  return {passed, std::move(measured), margin, at.tick, at.line};
}

// A goal on a state the car is in at a tick, judged at the end, at some
// tick (held for hold ticks in a row), or at every tick.
class StateWatcher : public GoalWatcher {
 public:
  /// How far the state is from holding, in the goal's unit: 0 or less
  /// holds. Describe puts a value into words.
  using Measure = std::function<double(const TickView&)>;
  using Describe = std::function<std::string(double value)>;

  StateWatcher(const Goal& goal, Measure measure, Describe describe)
      : goal_(goal),
        measure_(std::move(measure)),
        describe_(std::move(describe)) {}

  void Observe(const TickView& view) override {
    if (decided_ && goal_.when != Judged::kEver) return;
    const double value = measure_(view);
    if (goal_.when == Judged::kEver && decided_) {
      // The margin of a goal met at some tick is the best the run did.
      best_ = std::min(best_, value);
      return;
    }
    if (goal_.when == Judged::kAlways) {
      worst_ = std::max(worst_, value);
      if (value > 0) Decide(false, value, view);
      return;
    }
    if (goal_.when != Judged::kEver) return;
    run_ = value <= 0 ? run_ + 1 : 0;
    if (value < best_) {
      best_ = value;
      best_view_ = Moment(view);
    }
    if (run_ >= goal_.hold) Decide(true, value, view);
  }

  GoalStatus Status(const TickView& now, const FloorBytes&) const override {
    const double value = measure_(now);
    switch (goal_.when) {
      case Judged::kEnd: {
        const bool holds = value <= 0 && (!goal_.stopped || now.at_rest);
        return {holds ? GoalState::kMet : GoalState::kPending,
                describe_(value)};
      }
      case Judged::kEver:
        if (decided_) return {GoalState::kMet, result_.measured};
        break;
      case Judged::kAlways:
        if (decided_) return {GoalState::kBroken, result_.measured};
        break;
    }
    return {GoalState::kPending, describe_(value)};
  }

  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    if (decided_) {
      if (result_.passed) result_.margin = -best_;
      return result_;
    }
    switch (goal_.when) {
      case Judged::kEnd: {
        double value = measure_(last);
        const bool stop_missing = goal_.stopped && !last.at_rest;
        std::string words = describe_(value);
        if (stop_missing) words += ", but the car had not stopped";
        return Verdict(value <= 0 && !stop_missing, words,
                       stop_missing ? std::min(0.0, -value) - 1 : -value, last);
      }
      case Judged::kAlways:
        return Verdict(true, describe_(worst_), -worst_, last);
      case Judged::kEver:
        break;
    }
    if (best_ == std::numeric_limits<double>::infinity()) {
      return Verdict(false, "never measured", 0, last);
    }
    std::string words = describe_(best_);
    if (best_ <= 0) {
      words +=
          " for fewer than " + std::to_string(goal_.hold) + " ticks in a row";
    } else {
      words = "at best " + words;
    }
    return {false, words, std::min(0.0, -best_), best_view_.tick,
            best_view_.line};
  }

 private:
  static TickView Moment(const TickView& view) {
    TickView moment;
    moment.tick = view.tick;
    moment.line = view.line;
    return moment;
  }
  void Decide(bool passed, double value, const TickView& view) {
    decided_ = true;
    result_ = Verdict(passed, describe_(value), -value, view);
  }

  const Goal& goal_;
  Measure measure_;
  Describe describe_;
  bool decided_ = false;
  GoalResult result_;
  int64_t run_ = 0;
  double best_ = std::numeric_limits<double>::infinity();
  TickView best_view_;
  double worst_ = -std::numeric_limits<double>::infinity();
};

std::string ZoneWords(double distance, const std::string& name) {
  if (distance <= 0) {
    return "inside zone '" + name + "' (" + Units(-distance) +
           " from its edge)";
  }
  return Units(distance) + " from zone '" + name + "'";
}

std::unique_ptr<GoalWatcher> ReachWatcher(const Goal& goal, const Zone& zone) {
  return std::make_unique<StateWatcher>(
      goal,
      [&zone](const TickView& view) {
        return SignedZoneDistance(zone, view.car);
      },
      [name = zone.name](double value) { return ZoneWords(value, name); });
}

std::unique_ptr<GoalWatcher> AvoidWatcher(const Goal& goal, const Zone& zone) {
  // Measured as the depth inside, so that the car's closest approach is
  // the worst value.
  return std::make_unique<StateWatcher>(
      goal,
      [&zone](const TickView& view) {
        const double d = SignedZoneDistance(zone, view.car);
        return d <= 0 ? 1 - d : -d;
      },
      [name = zone.name](double value) {
        if (value > 0) return "entered zone '" + name + "'";
        return "kept " + Units(-value) + " from zone '" + name + "'";
      });
}

// Compass degrees between two headings, 0 to 180.
double HeadingDifference(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

std::unique_ptr<GoalWatcher> HeadingWatcher(const Goal& goal) {
  return std::make_unique<StateWatcher>(
      goal,
      [&goal](const TickView& view) {
        return HeadingDifference(view.heading, goal.heading) - goal.tolerance;
      },
      [&goal](double value) {
        return "heading " + Number(value + goal.tolerance) + " degrees off " +
               Number(goal.heading) + " (at most " + Number(goal.tolerance) +
               ")";
      });
}

std::string LedWords(const std::array<bool, 3>& leds) {
  std::string words = "LEDs ";
  for (const bool lit : leds) words += lit ? '1' : '0';
  return words;
}

std::unique_ptr<GoalWatcher> LedWatcher(const Goal& goal, const Zone* zone) {
  // The last state seen, for the words: the verdict's value says only how
  // many conditions failed.
  auto seen = std::make_shared<TickView>();
  return std::make_unique<StateWatcher>(
      goal,
      [&goal, zone, seen](const TickView& view) {
        seen->leds = view.leds;
        seen->car = view.car;
        double misses = 0;
        for (std::size_t i = 0; i < 3; ++i) {
          if (goal.leds[i] >= 0 && view.leds[i] != (goal.leds[i] == 1)) {
            ++misses;
          }
        }
        if (zone && SignedZoneDistance(*zone, view.car) > 0) ++misses;
        return misses;
      },
      [seen, zone](double) {
        std::string words = LedWords(seen->leds);
        if (zone && SignedZoneDistance(*zone, seen->car) > 0) {
          words += " outside zone '" + zone->name + "'";
        }
        return words;
      });
}

class CheckpointWatcher : public GoalWatcher {
 public:
  explicit CheckpointWatcher(std::vector<const Zone*> zones)
      : zones_(std::move(zones)) {}
  void Observe(const TickView& view) override {
    if (next_ < zones_.size() &&
        SignedZoneDistance(*zones_[next_], view.car) <= 0) {
      ++next_;
      reached_ = {view.tick, view.line};
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    GoalStatus status{
        next_ == zones_.size() ? GoalState::kMet : GoalState::kPending,
        "checkpoints " + std::to_string(next_) + " of " +
            std::to_string(zones_.size())};
    status.reached = static_cast<int>(next_);
    return status;
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    const bool passed = next_ == zones_.size();
    std::string words = std::to_string(next_) + " of " +
                        std::to_string(zones_.size()) + " checkpoints in order";
    if (!passed) words += ", next '" + zones_[next_]->name + "'";
    TickView at = last;
    if (passed) std::tie(at.tick, at.line) = reached_;
    return Verdict(passed, words,
                   static_cast<double>(next_) -
                       static_cast<double>(zones_.size()) + (passed ? 1 : 0),
                   at);
  }

 private:
  std::vector<const Zone*> zones_;
  std::size_t next_ = 0;
  std::pair<int64_t, int> reached_{0, -1};
};

class WallWatcher : public GoalWatcher {
 public:
  WallWatcher(const Goal& goal, const std::vector<std::string>& wall_names)
      : goal_(goal) {
    counted_.resize(wall_names.size(), goal.walls.empty());
    for (std::size_t i = 0; i < wall_names.size(); ++i) {
      if (std::find(goal.walls.begin(), goal.walls.end(), wall_names[i]) !=
          goal.walls.end()) {
        counted_[i] = true;
      }
    }
    last_touch_.resize(wall_names.size(), -1);
  }
  void Observe(const TickView& view) override {
    std::vector<bool> now(last_touch_.size(), false);
    for (const WallTouch& touch : view.touches) {
      const auto wall = static_cast<std::size_t>(touch.wall);
      if (wall >= now.size() || !counted_[wall]) continue;
      if (goal_.by == TouchBy::kBumpers && !touch.bumper) continue;
      if (goal_.by == TouchBy::kChassis && touch.bumper) continue;
      now[wall] = true;
    }
    // A car pressed against a wall makes and breaks contact from tick to
    // tick: a touch counts only after kTouchGapTicks off that wall.
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (!now[i]) continue;
      if (last_touch_[i] < 0 || view.tick - last_touch_[i] > kTouchGapTicks) {
        ++touches_;
        if (touches_ == goal_.max_touches + 1)
          first_excess_ = {view.tick, view.line};
      }
      last_touch_[i] = view.tick;
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    return {
        touches_ > goal_.max_touches ? GoalState::kBroken : GoalState::kPending,
        Words()};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    const bool passed = touches_ <= goal_.max_touches;
    TickView at = last;
    if (!passed) std::tie(at.tick, at.line) = first_excess_;
    return Verdict(passed, Words(), goal_.max_touches - touches_, at);
  }

 private:
  std::string Words() const {
    return std::to_string(touches_) + (touches_ == 1 ? " touch" : " touches") +
           " (at most " + std::to_string(goal_.max_touches) + ")";
  }

  const Goal& goal_;
  std::vector<bool> counted_;
  std::vector<int64_t> last_touch_;
  int touches_ = 0;
  std::pair<int64_t, int> first_excess_{0, -1};
};

class GroundWatcher : public GoalWatcher {
 public:
  explicit GroundWatcher(const Goal& goal) : goal_(goal) {}
  void Observe(const TickView& view) override {
    ++ticks_;
    const bool on =
        goal_.color ? view.middle_color == *goal_.color : view.middle_dark;
    if (on) ++on_;
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (ticks_ == 0) return {};
    return {GoalState::kPending, Words()};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    return Verdict(Percent() >= goal_.percent, Words(),
                   Percent() - goal_.percent, last);
  }

 private:
  double Percent() const {
    return ticks_ == 0
               ? 0
               : 100.0 * static_cast<double>(on_) / static_cast<double>(ticks_);
  }
  std::string Words() const {
    const std::string what =
        goal_.color ? "colour " + std::to_string(*goal_.color) : "dark";
    return Number(Percent()) + "% of ticks on " + what + " (at least " +
           Number(goal_.percent) + "%)";
  }

  const Goal& goal_;
  int64_t ticks_ = 0;
  int64_t on_ = 0;
};

// The printed value of a PRINT line ("> 7 <" gives "7"); other lines as
// they are.
std::string PrintedValue(const std::string& line) {
  if (line.size() >= 4 && line.starts_with("> ") && line.ends_with(" <")) {
    return line.substr(2, line.size() - 4);
  }
  return line;
}

class PrintWatcher : public GoalWatcher {
 public:
  explicit PrintWatcher(const Goal& goal) : goal_(goal) {}
  void Observe(const TickView& view) override {
    const std::vector<std::string>& printed = *view.printed;
    for (; seen_ < printed.size() && !found_; ++seen_) {
      const std::string& line = printed[seen_];
      const std::string value = PrintedValue(line);
      found_ = goal_.contains ? line.find(goal_.line) != std::string::npos
                              : line == goal_.line || value == goal_.line;
      if (found_) at_ = {view.tick, view.line};
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (!found_) return {};
    return {GoalState::kMet, "printed it"};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    Observe(last);
    const std::vector<std::string>& printed = *last.printed;
    std::string words = goal_.contains ? "a line containing '" : "the line '";
    words += goal_.line + "'";
    if (found_) {
      TickView at = last;
      std::tie(at.tick, at.line) = at_;
      return Verdict(true, "printed " + words, 1, at);
    }
    std::string shown;
    const std::size_t first = printed.size() > 5 ? printed.size() - 5 : 0;
    for (std::size_t i = first; i < printed.size(); ++i) {
      shown += (shown.empty() ? "" : ", ") + PrintedValue(printed[i]);
    }
    if (first > 0) shown = "..., " + shown;
    return Verdict(
        false,
        "never printed " + words +
            (printed.empty() ? "; printed nothing" : "; printed " + shown),
        0, last);
  }

 private:
  const Goal& goal_;
  std::size_t seen_ = 0;
  bool found_ = false;
  std::pair<int64_t, int> at_{0, -1};
};

class VariableWatcher : public GoalWatcher {
 public:
  explicit VariableWatcher(const Goal& goal) : goal_(goal) {}
  void Observe(const TickView&) override {}
  GoalStatus Status(const TickView& now, const FloorBytes&) const override {
    return {Value(now) == goal_.value ? GoalState::kMet : GoalState::kPending,
            Words(now)};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    const int value = Value(last);
    return Verdict(value == goal_.value, Words(last),
                   value == goal_.value ? 1 : -std::abs(value - goal_.value),
                   last);
  }

 private:
  int Value(const TickView& view) const {
    return view.variables[static_cast<std::size_t>(goal_.variable - 'A')];
  }
  std::string Words(const TickView& view) const {
    return std::string(1, goal_.variable) + " = " +
           std::to_string(Value(view)) + " (wanted " +
           std::to_string(goal_.value) + ")";
  }

  const Goal& goal_;
};

const char* SoundName(SoundEventKind kind) {
  switch (kind) {
    case SoundEventKind::kPlay:
      return "PLAY";
    case SoundEventKind::kVoice:
      return "VOICEX";
    case SoundEventKind::kClock:
      return "CLOCK";
  }
  return "";
}

class SoundWatcher : public GoalWatcher {
 public:
  SoundWatcher(const Goal& goal, const Zone* zone) : goal_(goal), zone_(zone) {}
  void Observe(const TickView& view) override {
    for (const SoundEvent& sound : view.sounds) {
      if (found_ || !Matches(sound)) continue;
      heard_ = SoundName(sound.kind);
      if (sound.kind == SoundEventKind::kVoice)
        heard_ += " " + std::to_string(sound.number);
      if (zone_ && SignedZoneDistance(*zone_, view.car) > 0) {
        outside_ = true;
        continue;
      }
      found_ = true;
      at_ = {view.tick, view.line};
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (found_) return {GoalState::kMet, "heard " + heard_};
    if (outside_) {
      return {GoalState::kPending,
              "heard " + heard_ + " only outside zone '" + zone_->name + "'"};
    }
    return {};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    TickView at = last;
    if (found_) {
      std::tie(at.tick, at.line) = at_;
      return Verdict(
          true,
          "heard " + heard_ + (zone_ ? " in zone '" + zone_->name + "'" : ""),
          1, at);
    }
    if (outside_) {
      return Verdict(
          false, "heard " + heard_ + " only outside zone '" + zone_->name + "'",
          0, last);
    }
    return Verdict(false, std::string("heard no ") + Wanted(), 0, last);
  }

 private:
  bool Matches(const SoundEvent& sound) const {
    switch (goal_.sound) {
      case SoundKind::kAny:
        return true;
      case SoundKind::kPlay:
        return sound.kind == SoundEventKind::kPlay;
      case SoundKind::kClock:
        return sound.kind == SoundEventKind::kClock;
      case SoundKind::kVoice:
        return sound.kind == SoundEventKind::kVoice &&
               (goal_.voice < 0 || sound.number == goal_.voice);
    }
    return false;
  }
  std::string Wanted() const {
    switch (goal_.sound) {
      case SoundKind::kAny:
        return "sound";
      case SoundKind::kPlay:
        return "PLAY";
      case SoundKind::kClock:
        return "CLOCK";
      case SoundKind::kVoice:
        return goal_.voice < 0 ? "VOICEX"
                               : "VOICEX " + std::to_string(goal_.voice);
    }
    return "";
  }

  const Goal& goal_;
  const Zone* zone_;
  bool found_ = false;
  bool outside_ = false;
  std::string heard_;
  std::pair<int64_t, int> at_{0, -1};
};

class EndsWatcher : public GoalWatcher {
 public:
  EndsWatcher(const Goal& goal, int64_t tick_limit)
      : within_(goal.within > 0 ? goal.within : tick_limit) {}
  void Observe(const TickView& view) override {
    if (!view.running && ended_ < 0) ended_ = view.tick;
  }
  GoalStatus Status(const TickView& now, const FloorBytes&) const override {
    if (ended_ >= 0) {
      return {ended_ <= within_ ? GoalState::kMet : GoalState::kBroken,
              "ended after " + Seconds(ended_)};
    }
    return {now.tick > within_ ? GoalState::kBroken : GoalState::kPending,
            Seconds(now.tick) + " of " + Seconds(within_)};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    if (last.running) {
      return Verdict(
          false, "still running after " + std::to_string(last.tick) + " ticks",
          0, last);
    }
    return Verdict(last.tick <= within_,
                   "ended after " + std::to_string(last.tick) +
                       " ticks (at most " + std::to_string(within_) + ")",
                   static_cast<double>(within_ - last.tick) + 1, last);
  }

 private:
  int64_t within_;
  int64_t ended_ = -1;
};

// Ink: every floor pixel the run changed.
class DrawingWatcher : public GoalWatcher {
 public:
  explicit DrawingWatcher(const Goal& goal) : goal_(goal) {}
  void Observe(const TickView&) override {}
  GoalStatus Status(const TickView&, const FloorBytes& floor) const override {
    // The ink off the line needs the whole floor: the end of the run judges
    // it, while the checklist follows the cover, which is quick to count.
    const double coverage = Coverage([&floor](std::size_t i) {
      return !std::equal(
          floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3),
          floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3 + 3),
          floor.end->begin() + static_cast<std::ptrdiff_t>(i * 3));
    });
    return {coverage >= goal_.coverage ? GoalState::kMet : GoalState::kPending,
            "ink on the line " + Number(coverage) + "%"};
  }
  GoalResult Finish(const TickView& last, const FloorBytes& floor) override {
    std::vector<bool> ink(static_cast<std::size_t>(kFloorSide) * kFloorSide);
    int64_t ink_count = 0;
    int64_t stray = 0;
    for (int y = 0; y < kFloorSide; ++y) {
      for (int x = 0; x < kFloorSide; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kFloorSide + x;
        if (!std::equal(
                floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3),
                floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3 + 3),
                floor.end->begin() + static_cast<std::ptrdiff_t>(i * 3))) {
          ink[i] = true;
          ++ink_count;
          if (PolylineDistance(goal_.path, PixelPoint(x, y)) >
              goal_.tolerance) {
            ++stray;
          }
        }
      }
    }
    const double coverage = Coverage([&ink](std::size_t i) { return ink[i]; });
    const double stray_percent = ink_count == 0
                                     ? 0
                                     : 100.0 * static_cast<double>(stray) /
                                           static_cast<double>(ink_count);
    const bool passed =
        coverage >= goal_.coverage && stray_percent <= goal_.max_stray;
    return Verdict(
        passed,
        "ink covers " + Number(coverage) + "% of the line (at least " +
            Number(goal_.coverage) + "%), " + Number(stray_percent) +
            "% of the ink lies off it (at most " + Number(goal_.max_stray) +
            "%)",
        std::min(coverage - goal_.coverage, goal_.max_stray - stray_percent),
        last);
  }

 private:
  static TaskPoint PixelPoint(int x, int y) {
    return {FloorPixelToUnits(x), FloorPixelToUnits(y)};
  }
  // The share of the line, sampled every half pixel, with ink within the
  // tolerance.
  template <typename Ink>
  double Coverage(const Ink& ink) const {
    const int reach =
        static_cast<int>(std::ceil(goal_.tolerance * kFloorPixelsPerUnit));
    int64_t samples = 0;
    int64_t covered = 0;
    for (std::size_t s = 0; s + 1 < goal_.path.size(); ++s) {
      const TaskPoint a = goal_.path[s];
      const TaskPoint b = goal_.path[s + 1];
      const double length =
          std::hypot(b.x - a.x, b.y - a.y) * kFloorPixelsPerUnit;
      const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
      for (int k = 0; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const TaskPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        ++samples;
        if (InkNear(ink, p, reach)) ++covered;
      }
    }
    return samples == 0 ? 0
                        : 100.0 * static_cast<double>(covered) /
                              static_cast<double>(samples);
  }
  template <typename Ink>
  bool InkNear(const Ink& ink, TaskPoint p, int reach) const {
    const int cx = static_cast<int>(std::lround(UnitsToFloorPixels(p.x)));
    const int cy = static_cast<int>(std::lround(UnitsToFloorPixels(p.y)));
    for (int y = std::max(0, cy - reach);
         y <= std::min(kFloorSide - 1, cy + reach); ++y) {
      for (int x = std::max(0, cx - reach);
           x <= std::min(kFloorSide - 1, cx + reach); ++x) {
        if (!ink(static_cast<std::size_t>(y) * kFloorSide + x)) continue;
        const TaskPoint q = PixelPoint(x, y);
        if (std::hypot(q.x - p.x, q.y - p.y) <= goal_.tolerance) return true;
      }
    }
    return false;
  }

  const Goal& goal_;
};

}  // namespace

std::unique_ptr<GoalWatcher> MakeGoalWatcher(
    const Goal& goal, const TaskSetting& setting, int64_t tick_limit,
    const std::vector<std::string>& wall_names) {
  const Zone* zone = goal.zone.empty() ? nullptr : FindZone(setting, goal.zone);
  switch (goal.kind) {
    case GoalKind::kReach:
      return ReachWatcher(goal, *zone);
    case GoalKind::kAvoid:
      return AvoidWatcher(goal, *zone);
    case GoalKind::kCheckpoints: {
      std::vector<const Zone*> zones;
      for (const std::string& name : goal.zones)
        zones.push_back(FindZone(setting, name));
      return std::make_unique<CheckpointWatcher>(std::move(zones));
    }
    case GoalKind::kHeading:
      return HeadingWatcher(goal);
    case GoalKind::kWalls:
      return std::make_unique<WallWatcher>(goal, wall_names);
    case GoalKind::kGround:
      return std::make_unique<GroundWatcher>(goal);
    case GoalKind::kDrawing:
      return std::make_unique<DrawingWatcher>(goal);
    case GoalKind::kPrint:
      return std::make_unique<PrintWatcher>(goal);
    case GoalKind::kVariable:
      return std::make_unique<VariableWatcher>(goal);
    case GoalKind::kSound:
      return std::make_unique<SoundWatcher>(goal, zone);
    case GoalKind::kLed:
      return LedWatcher(goal, zone);
    case GoalKind::kEnds:
      return std::make_unique<EndsWatcher>(goal, tick_limit);
  }
  return nullptr;
}

}  // namespace varnock
