// A sound played (PLAY, VOICEX, CLOCK), anywhere or in a zone.
#include <algorithm>

#include "base/translation.h"
#include "interpreter/statement_rule.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

// A clip VOICEX says; a voice names a VOICEX, so a goal without a sound
// listens for one.
void ReadVoice(const TaskFields& fields, SoundGoal& spec) {
  // The last group's upper end caps the range, so the groups must stand in ascending order.
  // Numbers in a gap between two groups pass this range and are caught by the search below.
  const int16_t highest = kVoiceClipNumbers.back()[1];
  spec.voice = static_cast<int>(fields.Whole("voice", -1, 0, highest));
  // Both ends of a group count as clips of it.
  const bool said =
      std::any_of(kVoiceClipNumbers.begin(), kVoiceClipNumbers.end(),
                  [&](const auto& group) {
                    return spec.voice >= group[0] && spec.voice <= group[1];
                  });
  if (!said) {
    std::string groups;
    // Builds the list from the left: with groups 1 to 3, 5 to 9 and 12 to 14 it grows from "1 to
    // 3" to "1 to 3, 5 to 9" and ends as "1 to 3, 5 to 9 or 12 to 14". The test for the first
    // group comes before the one for the last, so a single group stands alone without an "or".
    for (std::size_t i = 0; i < kVoiceClipNumbers.size(); ++i) {
      const std::string clips =
          FillTemplate(Translate("Tasks", "{0} to {1}"),
                       {std::to_string(kVoiceClipNumbers[i][0]),
                        std::to_string(kVoiceClipNumbers[i][1])});
      groups =
          i == 0 ? clips
          : i + 1 == kVoiceClipNumbers.size()
              ? FillTemplate(Translate("Tasks", "{0} or {1}"), {groups, clips})
              : FillTemplate(Translate("Tasks", "{0}, {1}"), {groups, clips});
    }
    fields.Fail("voice",
                FillTemplate(
                    Translate("Tasks", "voice must be a clip VOICEX says: {0}"),
                    {groups}));
  }
  // Read has set kAny both for a missing sound and for a written "any", so only Has tells them
  // apart. A missing one becomes kVoice here, while a written "any" beside a voice fails the next
  // check.
  if (!fields.Has("sound")) spec.sound = SoundKind::kVoice;
  if (spec.sound != SoundKind::kVoice) {
    fields.Fail("voice",
                Translate("Tasks",
                          "voice names a clip of VOICEX: write sound = "
                          "\"voice\" with it"));
  }
}

GoalSpec Read(const TaskFields& fields) {
  SoundGoal spec;
  spec.zone = fields.Text("zone");
  const std::string sound = fields.Text("sound", "any");
  if (sound == "any") {
    spec.sound = SoundKind::kAny;
  } else if (sound == "play") {
    spec.sound = SoundKind::kPlay;
  } else if (sound == "voice") {
    spec.sound = SoundKind::kVoice;
  } else if (sound == "clock") {
    spec.sound = SoundKind::kClock;
  } else {
    fields.Fail(
        "sound",
        Translate("Tasks",
                  "sound must be \"any\", \"play\", \"voice\" or \"clock\""));
  }
  // This must follow the choice of spec.sound above, which ReadVoice checks and may replace.
  if (fields.Has("voice")) ReadVoice(fields, spec);
  return spec;
}

// These are statement names of the language, so they are not translated.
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

// Listens for the first sound that fits the goal. It moves from nothing heard, to heard only
// outside the zone, to found; a sound that fits in the zone, or anywhere when there is no zone,
// settles it for good. Status and Finish ask for found_ before outside_, because outside_ stays
// set after a later sound inside.
class SoundWatcher : public GoalWatcher {
 public:
  SoundWatcher(const SoundGoal& spec, const Zone* zone)
      : spec_(spec), zone_(zone) {}
  void Observe(const TickView& view) override {
    for (const SoundEvent& sound : view.sounds) {
      // Testing found_ for each sound, not once per tick, keeps a second match in the same tick
      // from replacing the first.
      if (found_ || !Matches(sound)) continue;
      std::string heard = SoundName(sound.kind);
      if (sound.kind == SoundEventKind::kVoice)
        heard += " " + std::to_string(sound.number);
      // The car's place at this tick decides, and a distance of 0, on the edge, counts as inside.
      // Without a zone the test is skipped and any matching sound is found.
      if (zone_ && SignedZoneDistance(*zone_, view.car) > 0) {
        // The first sound heard outside is the one to move.
        if (!outside_) {
          outside_at_ = view;
          heard_ = std::move(heard);
        }
        outside_ = true;
        continue;
      }
      // Replaces the name an earlier sound outside may have left, since both cases share heard_.
      heard_ = std::move(heard);
      found_ = true;
      found_tick_ = view.tick;
      found_line_ = view.program_line;
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    if (found_)
      return {GoalState::kMet,
              FillTemplate(Translate("Tasks", "heard {0}"), {heard_})};
    if (outside_) return {GoalState::kPending, OutsideWords()};
    return {};
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    if (found_) {
      // Only the tick and the line go back to the moment of the sound; the rest of the view stays
      // that of the last tick.
      TickView at = last;
      at.tick = found_tick_;
      at.program_line = found_line_;
      // Heard or not has no degree: a pass has a margin of one.
      return VerdictAt(
          true,
          zone_ ? FillTemplate(Translate("Tasks", "heard {0} in zone '{1}'"),
                               {heard_, zone_->name})
                : FillTemplate(Translate("Tasks", "heard {0}"), {heard_}),
          1, at);
    }
    // The verdict points to the first sound heard outside, not to the end of the run. Both kinds
    // of miss have a margin of 0.
    if (outside_) return VerdictAt(false, OutsideWords(), 0, outside_at_);
    return VerdictAt(
        false, FillTemplate(Translate("Tasks", "heard no {0}"), {Wanted()}), 0,
        last);
  }

 private:
  // Call this only when outside_ is set: it reads zone_, and Observe sets outside_ only when there
  // is a zone.
  std::string OutsideWords() const {
    return FillTemplate(Translate("Tasks", "heard {0} only outside zone '{1}'"),
                        {heard_, zone_->name});
  }
  bool Matches(const SoundEvent& sound) const {
    switch (spec_.sound) {
      case SoundKind::kAny:
        return true;
      case SoundKind::kPlay:
        return sound.kind == SoundEventKind::kPlay;
      case SoundKind::kClock:
        return sound.kind == SoundEventKind::kClock;
      case SoundKind::kVoice:
        // A negative voice accepts every clip: with -1 both VOICEX 3 and VOICEX 7 match, with 7
        // only the second does.
        return sound.kind == SoundEventKind::kVoice &&
               (spec_.voice < 0 || sound.number == spec_.voice);
    }
    return false;
  }
  std::string Wanted() const {
    switch (spec_.sound) {
      case SoundKind::kAny:
        return Translate("Tasks", "sound");
      case SoundKind::kPlay:
        return "PLAY";
      case SoundKind::kClock:
        return "CLOCK";
      case SoundKind::kVoice:
        return spec_.voice < 0 ? "VOICEX"
                               : "VOICEX " + std::to_string(spec_.voice);
    }
    return "";
  }

  // Held by reference, so the goal must outlive the watcher.
  const SoundGoal& spec_;
  // Null when the sound may be made anywhere; not owned.
  const Zone* zone_;
  bool found_ = false;
  bool outside_ = false;
  TickView outside_at_;
  // The sound found or, until then, the first one heard outside the zone.
  std::string heard_;
  // This tick and the line below mean something only once found_ is set.
  int64_t found_tick_ = 0;
  int found_line_ = -1;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  const SoundGoal& spec = SpecOf<SoundGoal>(goal);
  // An empty zone name means anywhere and skips the lookup. The watcher keeps the zone's address,
  // so the setting must outlive it as well.
  return std::make_unique<SoundWatcher>(
      spec, spec.zone.empty() ? nullptr : FindZone(context.setting, spec.zone));
}

std::string Words(const Goal& goal) {
  const std::string& zone = SpecOf<SoundGoal>(goal).zone;
  return zone.empty()
             ? Translate("Tasks", "make a sound")
             : FillTemplate(Translate("Tasks", "make a sound in zone '{0}'"),
                            {zone});
}

std::vector<ZoneUse> Zones(const Goal& goal) {
  return ZoneInRole(SpecOf<SoundGoal>(goal).zone, ZoneRole::kTarget);
}

}  // namespace

const GoalKind& SoundGoal::Kind() {
  // Built on the first call and shared by all later ones.
  static const GoalKind kind{.name = "sound",
                             .when = WhenJudged::kEver,
                             .keys = {"sound", "voice", "zone"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
