/*
 * Builds the arena of a setting, brings a simulator to the state a run starts from, and watches
 * the run tick by tick to judge its goals. BeforeTick passes on the spoken commands that are due;
 * AfterTick gathers what happened into one TickView, shows it to the goal watchers and adds the
 * car's place to the path. Both read the simulator's log into the printed lines and the trace.
 * Done tells when to stop, and Finish collects the results, comparing the floor at the start with
 * the floor at the end.
 */
#include "tasks/task_watch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "interpreter/environment.h"
#include "simulation/floor_picture.h"
#include "simulation/floor_units.h"
#include "simulation/simulator.h"
#include "tasks/goal_watch.h"
#include "tasks/thinned_path.h"
#include "tasks/zone_geometry.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"

namespace varnock {
namespace {

// RECO reads a heard command for one second.
constexpr int64_t kRecoTicks = 100;

// An empty path stands for a setting without walls. A fault in the file is passed on as
// TaskRunError, the type LoadTaskArena also throws for a bad floor picture.
std::vector<WallRecord> ReadTaskWalls(const std::string& path) {
  if (path.empty()) return {};
  try {
    return ReadWallRecords(path);
  } catch (const WallFileError& e) {
    throw TaskRunError(e.what());
  }
}

// Needs zone.paint to be set. For a rectangle, first must be the low corner and second the high
// one, since the loops run from one to the other.
void PaintZone(const Zone& zone, FloorCanvas& floor) {
  const Rgb color = PenPalette()[static_cast<std::size_t>(*zone.paint)];
  // Only the pixels of the zone's bounding box can lie inside it.
  const TaskPoint low = zone.circle ? TaskPoint{zone.first.x - zone.radius,
                                                zone.first.y - zone.radius}
                                    : zone.first;
  const TaskPoint high = zone.circle ? TaskPoint{zone.first.x + zone.radius,
                                                 zone.first.y + zone.radius}
                                     : zone.second;
  // Clamped, so that a zone reaching past the floor's edge is painted only where there is floor.
  const auto pixel = [](double units) {
    return std::clamp(static_cast<int>(std::floor(UnitsToFloorPixels(units))),
                      0, kFloorPixels - 1);
  };
  // The one pixel added at the high end only widens the search. The distance test decides, and a
  // point exactly on the zone's edge counts as inside.
  for (int y = pixel(low.y); y <= pixel(high.y) + 1 && y < kFloorPixels; ++y) {
    for (int x = pixel(low.x); x <= pixel(high.x) + 1 && x < kFloorPixels;
         ++x) {
      const TaskPoint at{FloorPixelToUnits(x), FloorPixelToUnits(y)};
      if (SignedZoneDistance(zone, at) <= 0) floor.SetPixel(x, y, color);
    }
  }
}

// The floor at half size, each pixel the mean of four, so that thin pen
// lines stay as grey.
std::vector<uint8_t> HalfSizeFloor(const std::vector<uint8_t>& floor) {
  // The floor must hold three bytes a pixel, row by row, and be at least twice kSide wide and
  // high, or the reads below would leave it.
  constexpr std::size_t kSide = kKeptFloorSide;
  constexpr std::size_t kFloorSide = kFloorPixels;
  std::vector<uint8_t> half(kSide * kSide * 3);
  for (std::size_t y = 0; y < kSide; ++y) {
    for (std::size_t x = 0; x < kSide; ++x) {
      for (std::size_t channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (std::size_t dy = 0; dy < 2; ++dy) {
          for (std::size_t dx = 0; dx < 2; ++dx) {
            sum +=
                floor[((2 * y + dy) * kFloorSide + 2 * x + dx) * 3 + channel];
          }
        }
        // Adding 2 rounds to the nearest value: 255, 255, 255 and 1 sum to 766, and 768 / 4 gives
        // 192 where plain division would give 191.
        half[(y * kSide + x) * 3 + channel] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

bool IsBumper(CarPart part) {
  return part == CarPart::kSenserL || part == CarPart::kSenserF ||
         part == CarPart::kSenserR;
}

// The floor lies in the world's x and z, so the y of a TaskPoint is the world's z.
TaskPoint CarPoint(const Simulator& sim) {
  const Vec3 at = sim.world().BodyPose(CarPart::kCarBody).position;
  return {at.x, at.z};
}

SoundEventKind EventKind(CarSound sound) {
  switch (sound) {
    case CarSound::kVoiceClip:
      return SoundEventKind::kVoice;
    case CarSound::kMelody:
      return SoundEventKind::kPlay;
    case CarSound::kClock:
      return SoundEventKind::kClock;
  }
  return SoundEventKind::kPlay;
}

}  // namespace

TaskArena LoadTaskArena(const TaskSetting& setting) {
  TaskArena arena;
  arena.walls = ReadTaskWalls(setting.walls);
  if (!setting.floor.empty()) {
    try {
      arena.floor = LoadFloorPicture(setting.floor);
    } catch (const PictureError& e) {
      throw TaskRunError(e.what());
    }
  }
  // Painted after the picture is loaded, so zones cover it, and a later zone covers an earlier one
  // where they overlap.
  for (const Zone& zone : setting.zones) {
    if (zone.paint) PaintZone(zone, arena.floor);
  }
  return arena;
}

// The reset comes first, so that it cannot undo the walls, floor and car placed after it.
void PrepareTaskRun(Simulator& simulator, const TaskArena& arena,
                    const TaskSetting& setting) {
  simulator.ResetWorld();
  simulator.SetArenaWalls(arena.walls);
  simulator.SetFloorPicture(arena.floor);
  simulator.PlaceCar(setting.start.at.x, setting.start.at.y,
                     setting.start.heading);
  // Seed and clock both come from the setting, and the clock gives the same time at each call, so
  // a repeated run meets the same conditions.
  Environment environment = SeededEnvironment(setting.seed);
  environment.local_time = [clock = setting.clock] { return clock; };
  simulator.interpreter().set_environment(std::move(environment));
  simulator.interpreter().set_reco_code(0);
}

// What the goals see, and what the watch gathers from the simulator's
// record.
struct TaskWatch::Seen {
  explicit Seen(const TickEvents& events) : log(events) {}
  TickView view;
  TickLogReader log;
  std::vector<std::string> printed;
  ThinnedPath path;
  // The wheels' speeds after the tick before.
  std::array<int, 2> speeds{};
  // The spoken commands of the setting, and where they have got to.
  std::size_t next_cue = 0;
  // The tick of the command now being heard, or -1 when there is none.
  int64_t heard_at = -1;
};

// Keeps the order of the records and drops none, so that an index into the walls also fits the
// list of their names.
std::vector<ArenaWall> ArenaWallsOf(const TaskArena& arena) {
  std::vector<ArenaWall> walls;
  for (const WallRecord& wall : arena.walls) {
    const WallEnds ends =
        WallEndPoints({wall.x, wall.y, wall.width, wall.angle});
    walls.push_back(
        {{ends.first.x, ends.first.y}, {ends.second.x, ends.second.y}});
  }
  return walls;
}

// The simulator must already be prepared and not yet have ticked: its floor, car and wheel speeds
// are taken here as the start of the run.
TaskWatch::TaskWatch(const Task& task, const TaskSetting& setting,
                     Simulator& simulator, const TaskArena& arena,
                     std::string* trace)
    : task_(task),
      setting_(setting),
      simulator_(simulator),
      trace_(trace),
      start_floor_(simulator.floor().canvas().bytes()),
      seen_(std::make_unique<Seen>(simulator.events())) {
  std::vector<std::string> wall_names;
  for (const WallRecord& wall : arena.walls) wall_names.push_back(wall.name);
  walls_ = ArenaWallsOf(arena);
  wall_names_ = std::move(wall_names);
  // Made once wall_names_ has its final content, because the goal watchers get the names through
  // it.
  context_ = std::make_unique<WatchContext>(
      WatchContext{setting, setting.tick_limit, wall_names_});
  for (const Goal& goal : setting.goals) {
    watchers_.push_back(MakeGoalWatcher(goal, *context_));
  }
  TickView& view = seen_->view;
  view.printed = &seen_->printed;
  view.car = CarPoint(simulator);
  view.heading = simulator.Sensors().Heading;
  view.running = simulator.interpreter().running();
  seen_->speeds = simulator.MotorSpeeds();
  seen_->path.Add(view.car);
  if (trace_) simulator.set_records_operations(true);
}

TaskWatch::~TaskWatch() = default;

// The size is tested before a line is added, so the last line may carry the trace past
// kMaxTraceBytes. Lines after that are only counted, for the note in Finish.
void TaskWatch::Trace(std::string_view text) {
  if (!trace_) return;
  if (trace_->size() >= kMaxTraceBytes) {
    ++lines_left_out_;
    return;
  }
  *trace_ += "tick " + std::to_string(tick_) + ": " + std::string(text) + "\n";
}

void TaskWatch::ReadLog() {
  for (const TickLogLine& line : seen_->log.Take()) {
    if (line.kind == TickLogLine::Kind::kOperation) {
      Trace(line.text);
      continue;
    }
    // Lines that are not operations are kept for the goals whether or not there is a trace.
    Trace("message: " + line.text);
    seen_->printed.push_back(line.text);
  }
}

void TaskWatch::BeforeTick() {
  // What came between the ticks belongs to the tick before.
  ReadLog();
  ++tick_;
  Interpreter& interpreter = simulator_.interpreter();
  const std::vector<RecoCue>& cues = setting_.reco;
  // The cues must be sorted by tick, since the loop stops at the first one not yet due. If several
  // are due at once, the last one's code stays.
  while (seen_->next_cue < cues.size() && cues[seen_->next_cue].tick <= tick_) {
    interpreter.set_reco_code(cues[seen_->next_cue].code);
    seen_->heard_at = cues[seen_->next_cue].tick;
    ++seen_->next_cue;
  }
  // A cue at tick 50 is cleared at tick 150. If another comes at tick 120, heard_at moves on and
  // the clearing waits until tick 220.
  if (seen_->heard_at >= 0 && tick_ >= seen_->heard_at + kRecoTicks) {
    interpreter.set_reco_code(0);
    seen_->heard_at = -1;
  }
}

void TaskWatch::AfterTick() {
  const TickEvents& events = simulator_.events();
  const std::array<int, 2> speeds = simulator_.MotorSpeeds();
  if (events.statement) {
    seen_->view.program_line = events.statement->line;
    // A statement that changed the wheels' speeds drives the car from now.
    if (speeds != seen_->speeds) {
      seen_->view.driving_line = events.statement->line;
    }
    Trace(TraceText(*events.statement));
  }
  // Renewed after the comparison above, and also in ticks without a statement, so that a later
  // statement is not credited with a change it did not make.
  seen_->speeds = speeds;
  // Read before the watchers observe, so that they see what was printed in this very tick.
  ReadLog();
  const bool running = simulator_.interpreter().running();
  // Set once, at the first tick that finds the program stopped; Done counts the settling time from
  // it.
  if (ended_at_ < 0 && !running) ended_at_ = tick_;
  TickView& view = seen_->view;
  view.tick = tick_;
  view.car = CarPoint(simulator_);
  view.running = running;
  // A car that stands still while its program runs does not count as at rest.
  view.at_rest = !running && CarAtRest(simulator_);
  view.pen_down = simulator_.floor().pen_is_down();
  const SensorState& sensors = simulator_.Sensors();
  view.heading = sensors.Heading;
  view.leds = simulator_.leds();
  view.middle_color = sensors.ColorCode[1];
  view.middle_dark = !sensors.GroundBright[1];
  // The goals tell a bumper's touch from the body's, not one bumper from
  // another.
  std::set<std::pair<bool, int>> touched;
  for (const WallContact& contact : events.contacts) {
    // The set merges repeats: two bumpers on wall 2 leave one entry {true, 2}, and the body on the
    // same wall adds {false, 2}.
    touched.insert({IsBumper(contact.part), contact.wall});
  }
  view.touches.clear();
  for (const auto& [bumper, wall] : touched) {
    view.touches.push_back({bumper, wall});
  }
  view.sounds.clear();
  for (const SoundStarted& sound : events.sounds) {
    view.sounds.push_back({EventKind(sound.kind), sound.number});
  }
  std::copy(simulator_.interpreter().variables().begin(),
            simulator_.interpreter().variables().end(), view.variables.begin());
  for (const auto& watcher : watchers_) watcher->Observe(view);
  seen_->path.Add(view.car);
}

// The tick limit applies only while the program runs. After its end the car gets up to
// kSettleTicks more ticks to come to rest.
bool TaskWatch::Done() const {
  if (simulator_.interpreter().running()) {
    return tick_ >= setting_.tick_limit;
  }
  // A program that never ran has no end tick: it is over at once.
  if (ended_at_ < 0) return true;
  return tick_ - ended_at_ >= kSettleTicks || CarAtRest(simulator_);
}

int TaskWatch::program_line() const { return seen_->view.program_line; }

std::vector<GoalStatus> TaskWatch::Status() const {
  std::vector<GoalStatus> status;
  status.reserve(watchers_.size());
  for (std::size_t i = 0; i < watchers_.size(); ++i) {
    status.push_back(StatusOf(i));
  }
  return status;
}

// Compares with the floor as it is now, so it can be asked in the middle of a run. An index out of
// range throws.
GoalStatus TaskWatch::StatusOf(std::size_t goal) const {
  const FloorBytes floor{&start_floor_, &simulator_.floor().canvas().bytes()};
  return watchers_.at(goal)->Status(seen_->view, floor);
}

VariantRun TaskWatch::Finish(RunKeep keep) {
  VariantRun run;
  run.variant = setting_.name;
  run.ticks = tick_;
  run.ended = ended_at_ >= 0;
  run.walls = walls_;
  const std::vector<uint8_t>& end_floor = simulator_.floor().canvas().bytes();
  const FloorBytes floor{&start_floor_, &end_floor};
  // Holds until a goal fails, so a setting without goals counts as solved.
  run.solved = true;
  for (std::size_t i = 0; i < watchers_.size(); ++i) {
    GoalResult result = watchers_[i]->Finish(seen_->view, floor);
    if (result.passed) {
      // The watchers were made in the order of setting_.goals, so the same index fits both.
      run.points += setting_.goals[i].points;
    } else {
      run.solved = false;
    }
    run.goals.push_back(std::move(result));
  }
  run.path = seen_->path.Points();
  if (keep.picture) {
    run.floor = HalfSizeFloor(end_floor);
    const std::vector<std::string>& printed = seen_->printed;
    // Keeps the first lines only; printed_count still gives the number of all of them.
    run.printed.assign(
        printed.begin(),
        printed.begin() + static_cast<std::ptrdiff_t>(
                              std::min(printed.size(), kKeptPrintedLines)));
    run.printed_count = static_cast<int64_t>(printed.size());
  }
  // Appended directly, because Trace would refuse a line once the limit is reached.
  if (trace_ && lines_left_out_ > 0) {
    *trace_ += "(the trace stops here, at " + std::to_string(kMaxTraceBytes) +
               " bytes: " + std::to_string(lines_left_out_) +
               " more lines were left out)\n";
  }
  return run;
}

}  // namespace varnock
