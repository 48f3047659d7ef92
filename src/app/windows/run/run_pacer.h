#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string_view>

namespace varnock {

/// How fast the simulation runs against the frames of the window.
enum class RunSpeed { kQuarter, kHalf, kNormal, kFour, kSixteen, kFastest };

/// One speed as the window offers it.
struct RunSpeedInfo {
  RunSpeed speed;
  std::string_view label;  ///< as the speed list shows it: "1×"
  /// Ticks a frame on average; 0 for "fastest", which ticks for as long as
  /// a frame allows.
  double ticks_per_frame;
};

/// The speeds, slowest first; "1×" is one tick a frame, the pacing the
/// simulator has always had.
inline constexpr std::array<RunSpeedInfo, 6> kRunSpeeds = {{
    {RunSpeed::kQuarter, "¼×", 0.25},
    {RunSpeed::kHalf, "½×", 0.5},
    {RunSpeed::kNormal, "1×", 1},
    {RunSpeed::kFour, "4×", 4},
    {RunSpeed::kSixteen, "16×", 16},
    {RunSpeed::kFastest, "fastest", 0},
}};

/// The entry of kRunSpeeds for a speed.
const RunSpeedInfo& SpeedInfo(RunSpeed speed);

/// Decides how many simulator ticks each frame runs. Fixed speeds run their
/// ticks a frame, carrying fractions over (¼× ticks in every fourth frame);
/// "fastest" ticks until the frame's time budget is spent, at least once,
/// and leaves the rest of the frame to drawing. With no program running
/// "fastest" ticks once a frame, as 1× does: a car left driving after END
/// needs no more, and the window does not keep a core busy for it.
class RunPacer {
 public:
  using Clock = std::function<std::chrono::nanoseconds()>;

  /// clock tells the time (steady, any origin); the steady clock when empty.
  explicit RunPacer(Clock clock = {});

  RunSpeed speed() const { return speed_; }
  /// Chooses a speed; the next frame starts afresh.
  void set_speed(RunSpeed speed);

  /// Time "fastest" may tick in one frame.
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

 private:
  Clock clock_;
  RunSpeed speed_ = RunSpeed::kNormal;
  std::chrono::nanoseconds frame_budget_ = std::chrono::milliseconds(12);
  double owed_ = 0;
  int ticks_in_frame_ = 0;
  bool hurried_ = false;
  std::chrono::nanoseconds frame_start_{0};
};

}  // namespace varnock
