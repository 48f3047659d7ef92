#include "tasks/task_run.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "interpreter/environment.h"
#include "interpreter/message_sink.h"
#include "simulation/floor_canvas.h"
#include "simulation/floor_picture.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "tasks/arena_picture.h"
#include "tasks/goal_watch.h"
#include "tasks/zone_geometry.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"

namespace varnock {
namespace {

// After the program ends the car may still roll; it gets this many ticks
// (one second) to come to rest before the run is judged.
constexpr int64_t kSettleTicks = 100;
// RECO reads a heard command for one second.
constexpr int64_t kRecoTicks = 100;
// Below these speeds (units and radians a second) the car counts as at rest.
constexpr double kRestSpeed = 0.05;

// Keeps what the program prints, without START and END.
class PrintedLines : public MessageSink {
 public:
  explicit PrintedLines(std::function<void(std::string_view)> trace)
      : trace_(std::move(trace)) {}
  void ClearMessages() override { lines_.clear(); }
  void AddMessage(std::string_view line) override {
    trace_("message: " + std::string(line));
    if (line == "START" || line == "END") return;
    lines_.emplace_back(line);
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::function<void(std::string_view)> trace_;
  std::vector<std::string> lines_;
};

// Notes every sound a statement starts, and hands it on.
class SoundRecorder : public SoundPort {
 public:
  explicit SoundRecorder(SoundPort& port) : port_(port) {}
  void PlayVoiceClip(int16_t number) override {
    events_.push_back({SoundEventKind::kVoice, number});
    port_.PlayVoiceClip(number);
  }
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override {
    events_.push_back({SoundEventKind::kPlay, 0});
    port_.PlayDigits(digits, pairs, key);
  }
  bool IsMelodyPlaying() override { return port_.IsMelodyPlaying(); }
  void StartClock() override {
    events_.push_back({SoundEventKind::kClock, 0});
    port_.StartClock();
  }
  bool IsClockRunning() override { return port_.IsClockRunning(); }
  void Tick() override { port_.Tick(); }
  /// The sounds started since the last call.
  std::vector<SoundEvent> Take() { return std::exchange(events_, {}); }

 private:
  SoundPort& port_;
  std::vector<SoundEvent> events_;
};

std::vector<WallRecord> ReadTaskWalls(const std::string& path) {
  if (path.empty()) return {};
  try {
    return ReadWallRecords(path);
  } catch (const WallFileError& e) {
    throw TaskRunError(e.what());
  }
}

// The floor picture with the painted zones on it.
FloorCanvas TaskFloor(const TaskSetting& setting) {
  FloorCanvas floor;
  if (!setting.floor.empty()) {
    try {
      floor = LoadFloorPicture(setting.floor);
    } catch (const PictureError& e) {
      throw TaskRunError(e.what());
    }
  }
  for (const Zone& zone : setting.zones) {
    if (!zone.paint) continue;
    const Rgb color = PenPalette()[static_cast<std::size_t>(*zone.paint)];
    // Only the pixels of the zone's bounding box can lie inside it.
    const TaskPoint low = zone.circle ? TaskPoint{zone.first.x - zone.radius,
                                                  zone.first.y - zone.radius}
                                      : zone.first;
    const TaskPoint high = zone.circle ? TaskPoint{zone.first.x + zone.radius,
                                                   zone.first.y + zone.radius}
                                       : zone.second;
    const auto pixel = [](double units) {
      return std::clamp(static_cast<int>(std::floor(
                            units * kFloorPixelsPerUnit + kFloorPixels / 2)),
                        0, kFloorPixels - 1);
    };
    for (int y = pixel(low.y); y <= pixel(high.y) + 1 && y < kFloorPixels;
         ++y) {
      for (int x = pixel(low.x); x <= pixel(high.x) + 1 && x < kFloorPixels;
           ++x) {
        const TaskPoint at{(x - 256) / 12.8, (y - 256) / 12.8};
        if (SignedZoneDistance(zone, at) <= 0) floor.SetPixel(x, y, color);
      }
    }
  }
  return floor;
}

bool IsBumper(CarPart part) {
  return part == CarPart::kSenserL || part == CarPart::kSenserF ||
         part == CarPart::kSenserR;
}

TaskPoint CarPoint(const Simulator& sim) {
  const Vec3 at = sim.world().BodyPose(CarPart::kCarBody).position;
  return {at.x, at.z};
}

bool AtRest(const Simulator& sim) {
  return Length(sim.world().LinearVelocity(CarPart::kCarBody)) < kRestSpeed &&
         Length(sim.world().AngularVelocity(CarPart::kCarBody)) < kRestSpeed;
}

// Sets RECO's code from the cues of the setting, tick by tick.
class RecoScript {
 public:
  explicit RecoScript(const std::vector<RecoCue>& cues) : cues_(cues) {}
  void Before(int64_t tick, Interpreter& interpreter) {
    while (next_ < cues_.size() && cues_[next_].tick <= tick) {
      interpreter.set_reco_code(cues_[next_].code);
      heard_at_ = cues_[next_].tick;
      ++next_;
    }
    if (heard_at_ >= 0 && tick >= heard_at_ + kRecoTicks) {
      interpreter.set_reco_code(0);
      heard_at_ = -1;
    }
  }

 private:
  const std::vector<RecoCue>& cues_;
  std::size_t next_ = 0;
  int64_t heard_at_ = -1;
};

}  // namespace

VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep) {
  VariantRun run;
  run.variant = setting.name;
  std::string* trace = keep.trace ? &run.trace : nullptr;
  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    if (trace)
      *trace +=
          "tick " + std::to_string(tick) + ": " + std::string(text) + "\n";
  };

  Environment environment = SeededEnvironment(setting.seed);
  environment.local_time = [clock = setting.clock] { return clock; };
  PrintedLines messages(trace_line);
  HeadlessSoundPort headless([&](const std::string& line) { trace_line(line); },
                             environment.local_time, program_folder);
  SoundRecorder sound(headless);
  Simulator sim(messages, sound, environment);

  const std::vector<WallRecord> walls = ReadTaskWalls(setting.walls);
  sim.SetArenaWalls(walls);
  std::vector<std::string> wall_names;
  for (const WallRecord& wall : walls) {
    wall_names.push_back(wall.name);
    const WallEnds ends =
        WallEndPoints({wall.x, wall.y, wall.width, wall.angle});
    run.walls.push_back(
        {{ends.first.x, ends.first.y}, {ends.second.x, ends.second.y}});
  }
  sim.SetFloorPicture(TaskFloor(setting));
  sim.PlaceCar(setting.start.at.x, setting.start.at.y, setting.start.heading);
  const std::vector<uint8_t> start_floor = sim.floor().canvas().bytes();

  std::vector<std::unique_ptr<GoalWatcher>> watchers;
  for (const Goal& goal : task.goals) {
    watchers.push_back(
        MakeGoalWatcher(goal, setting, setting.tick_limit, wall_names));
  }

  TickView view;
  view.printed = &messages.lines();
  view.car = CarPoint(sim);
  view.heading = sim.Sensors().Heading;
  run.path.push_back(view.car);
  std::set<std::pair<bool, int>> touched;
  sim.set_wall_contact_observer([&](CarPart part, int wall) {
    touched.insert({IsBumper(part), wall});
  });
  sim.interpreter().set_statement_observer(
      [&](int16_t line, std::string_view statement) {
        view.line = line;
        if (trace)
          trace_line(std::to_string(line) + " " + std::string(statement));
      });
  if (trace)
    sim.set_device_trace([&](const std::string& op) { trace_line(op); });

  if (!sim.interpreter().Run(program_lines)) {
    run.not_run = "no VIDIZAV header: the program did not run";
    for (std::size_t i = 0; i < task.goals.size(); ++i) {
      run.goals.push_back({false, run.not_run, 0, 0, -1});
    }
    return run;
  }

  RecoScript reco(setting.reco);
  int64_t ended_at = -1;
  int64_t settle_left = kSettleTicks;
  for (;;) {
    const bool running = sim.interpreter().running();
    if (running && tick >= setting.tick_limit) break;
    if (!running && (settle_left-- == 0 || AtRest(sim))) break;
    ++tick;
    reco.Before(tick, sim.interpreter());
    touched.clear();
    sim.Tick();
    if (ended_at < 0 && !sim.interpreter().running()) ended_at = tick;
    view.tick = tick;
    view.car = CarPoint(sim);
    view.running = sim.interpreter().running();
    view.at_rest = !view.running && AtRest(sim);
    const SensorState& sensors = sim.Sensors();
    view.heading = sensors.Heading;
    view.leds = sim.leds();
    view.middle_color = sensors.ColorCode[1];
    view.middle_dark = !sensors.GroundBright[1];
    view.touches.clear();
    for (const auto& [bumper, wall] : touched)
      view.touches.push_back({bumper, wall});
    view.sounds = sound.Take();
    std::copy(sim.interpreter().variables().begin(),
              sim.interpreter().variables().end(), view.variables.begin());
    for (const auto& watcher : watchers) watcher->Observe(view);
    run.path.push_back(view.car);
  }

  run.ticks = tick;
  run.ended = ended_at >= 0;
  const std::vector<uint8_t>& end_floor = sim.floor().canvas().bytes();
  TickView last = view;
  if (run.ended) last.tick = ended_at;
  const FloorBytes floor{&start_floor, &end_floor};
  run.solved = true;
  for (std::size_t i = 0; i < watchers.size(); ++i) {
    GoalResult result = watchers[i]->Finish(
        task.goals[i].kind == GoalKind::kEnds ? last : view, floor);
    if (result.passed) {
      run.points += task.goals[i].points;
    } else {
      run.solved = false;
    }
    run.goals.push_back(std::move(result));
  }
  if (keep.picture) {
    std::vector<std::vector<TaskPoint>> targets;
    for (const Goal& goal : task.goals) {
      if (goal.kind == GoalKind::kDrawing) targets.push_back(goal.path);
    }
    run.picture_png = ArenaPicturePng(
        {&end_floor, &setting.zones, &run.walls, &run.path, &targets});
  }
  if (keep.floor) run.floor = end_floor;
  return run;
}

}  // namespace varnock
