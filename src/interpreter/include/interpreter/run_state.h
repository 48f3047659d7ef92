#pragma once

#include <array>
#include <cstdint>

namespace varnock {

/// What a waiting statement waits for.
enum class WaitKind : uint8_t {
  WaitTicks = 0,
  WaitForward = 1,
  WaitBack = 2,
  WaitLeft = 3,
  WaitRight = 4,
  WaitMelody = 5,
  WaitClock = 6,
};

/// The run-control flags.
struct RunState {
  bool Running = false;
  bool Paused = false;
  bool StopRequested = false;
  bool Waiting = false;
  WaitKind Kind = WaitKind::WaitTicks;
  int16_t WaitCounter = 0;  ///< ticks still to wait, for the counted kinds
};

/// Where a run stands, as the run commands see it.
enum class RunPhase : uint8_t {
  kIdle,      ///< no program runs; Run may start one
  kRunning,   ///< a program runs; it may be paused or stopped
  kPaused,    ///< a paused run; it may be resumed
  kStopping,  ///< Stop was asked; the next tick ends the run
};

/// Depth of the subroutine return stack.
inline constexpr int kGosubDepth = 100;

/// Return line numbers of pending GOSUBs.
struct GosubStack {
  std::array<int16_t, kGosubDepth> lines{};
  int16_t depth = 0;
};

/// The last FOR of one loop variable.
struct LoopEntry {
  int16_t line = 0;
  int16_t limit = 0;
};

/// One entry per variable letter A to Z.
using LoopTable = std::array<LoopEntry, 26>;

}  // namespace varnock
