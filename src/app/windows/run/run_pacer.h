#pragma once

#include <QtGlobal>
#include <array>
#include <chrono>
#include <functional>
#include <string_view>

namespace varnock {

/// How fast the simulation runs against the clock on the wall.
enum class RunSpeed { kQuarter, kHalf, kNormal, kFour, kSixteen, kFastest };

/// One speed as the window offers it.
struct RunSpeedInfo {
  RunSpeed speed;
  std::string_view label;  ///< as the speed list shows it: "1×"
  /// Simulated seconds a second on the wall; 0 for "fastest", which ticks
  /// for as long as a frame allows.
  double factor;
};

/// The speeds, slowest first; "1×" is real time.
inline constexpr std::array<RunSpeedInfo, 6> kRunSpeeds = {{
    {RunSpeed::kQuarter, "¼×", 0.25},
    {RunSpeed::kHalf, "½×", 0.5},
    {RunSpeed::kNormal, "1×", 1},
    {RunSpeed::kFour, "4×", 4},
    {RunSpeed::kSixteen, "16×", 16},
    {RunSpeed::kFastest, QT_TRANSLATE_NOOP("varnock::RunTools", "fastest"), 0},
}};

/// The entry of kRunSpeeds for a speed.
const RunSpeedInfo& SpeedInfo(RunSpeed speed);

/// Decides how many simulator ticks each frame runs. A fixed speed keeps
/// simulated time to the clock's time times its factor, whatever the frame
/// rate: a frame runs the ticks the time since the last frame owes, and a
/// fraction of a tick carries over (at ¼× with 100 frames a second, every
/// fourth frame ticks). Only the fraction carries over: ticks a frame did
/// not run (the run paused) are not made up later. A frame after a gap
/// longer than kLongestFrame, the window having rested or been held up,
/// counts as one tick's time at 1×, and so does the first after Restart.
/// "fastest" ticks until the frame's time budget is spent, at least once,
/// and leaves the rest of the frame to drawing; with no program running it
/// ticks once a frame.
class RunPacer {
 public:
  using Clock = std::function<std::chrono::nanoseconds()>;

  /// The longest time between two frames that is made up in ticks.
  static constexpr std::chrono::milliseconds kLongestFrame{100};

  /// clock tells the time (steady, any origin); the steady clock when empty.
  explicit RunPacer(Clock clock = {});

  RunSpeed speed() const { return speed_; }
  /// Chooses a speed; the next frame starts afresh.
  void set_speed(RunSpeed speed);

  /// Time "fastest" may tick in one frame.
  std::chrono::nanoseconds frame_budget() const { return frame_budget_; }
  void set_frame_budget(std::chrono::nanoseconds budget) {
    frame_budget_ = budget;
  }

  /// A frame begins.
  void BeginFrame();
  /// Whether the frame runs one more tick; counts it when it does.
  /// program_running: whether a program runs (or stands paused) now.
  bool NextTick(bool program_running = true);
  /// Whether frames at "fastest" may follow each other without a sleep: the
  /// last frame ended only because its budget was spent, with a program
  /// still running. True when "fastest" is chosen, until a frame shows
  /// otherwise; false at the other speeds.
  bool hurried() const { return hurried_; }
  /// Ticks run in this frame so far.
  int ticks_in_frame() const { return ticks_in_frame_; }
  /// Nothing could tick, or a run starts: the time until the next frame is
  /// not made up, and that frame counts as one tick's time at 1×.
  void Restart() { fresh_ = true; }

 private:
  Clock clock_;
  RunSpeed speed_ = RunSpeed::kNormal;
  std::chrono::nanoseconds frame_budget_ = std::chrono::milliseconds(12);
  double owed_ = 0;
  int ticks_in_frame_ = 0;
  bool fresh_ = true;
  bool hurried_ = false;
  std::chrono::nanoseconds frame_start_{0};
};

}  // namespace varnock
