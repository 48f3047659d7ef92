#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"
#include "simulation/car_layout.h"

namespace varnock {

/// A car part touching an arena wall: the part, and the wall's index in the
/// arena's walls.
struct WallContact {
  CarPart part = CarPart::kCarBody;
  int wall = 0;
  friend auto operator<=>(const WallContact&, const WallContact&) = default;
};

/// The sounds a statement may start.
enum class CarSound { kVoiceClip, kMelody, kClock };

/// A sound a statement started; number is VOICEX's clip, 0 for the others.
struct SoundStarted {
  CarSound kind = CarSound::kVoiceClip;
  int number = 0;
  friend bool operator==(const SoundStarted&, const SoundStarted&) = default;
};

/// One line of a tick's log.
struct TickLogLine {
  enum class Kind {
    kMessage,    ///< a line the message pane got
    kOperation,  ///< an operation on the car, or the sound port's words for
                 ///< a sound it started ("motors forward", "clip EN_M_07WAV")
  };
  Kind kind = Kind::kMessage;
  std::string text;
  friend bool operator==(const TickLogLine&, const TickLogLine&) = default;
};

/// What happened in the simulator since the last tick began. Tick clears it
/// as it begins and fills it; readers take it after the tick, and it stays
/// as it is until the next tick begins. What happens between ticks (a run
/// started, the car placed by hand) joins the record of the tick before.
struct TickEvents {
  /// The tick's number, as Simulator::ticks() counts; 0 before the first.
  int64_t tick = 0;
  /// The statement the tick executed; empty when it executed none.
  std::optional<ExecutedStatement> statement;
  /// Every car part and wall that touched during the tick's physics steps,
  /// each pair once, in order of part and wall.
  std::vector<WallContact> contacts;
  /// The pairs of contacts that did not touch in the tick before.
  std::vector<WallContact> contacts_begun;
  /// The pairs that touched in the tick before and no longer do.
  std::vector<WallContact> contacts_ended;
  /// The sounds started, in order.
  std::vector<SoundStarted> sounds;
  /// The messages printed and, while the simulator records operations,
  /// every operation, in the order they happened.
  std::vector<TickLogLine> log;
  /// Lines logged before log's first since the simulator was made: log[i]
  /// is line log_start + i of the simulator's whole log.
  uint64_t log_start = 0;
};

/// The statement of a tick as a trace shows it: "20 FD100".
std::string TraceText(const ExecutedStatement& statement);

/// Takes the lines of a simulator's log each once, in order, across ticks.
/// A tick clears the lines logged between ticks with the rest of its
/// record, so a reader that must miss none (Run's START and the pen's
/// reset come before the first tick) takes them before each tick as well
/// as after it.
class TickLogReader {
 public:
  /// Starts after the lines events holds now, or with them when
  /// with_held; events must outlive it.
  explicit TickLogReader(const TickEvents& events, bool with_held = false)
      : events_(events),
        next_(events.log_start + (with_held ? 0 : events.log.size())) {}

  /// The lines logged since the last Take, or since the reader was made;
  /// valid until the record changes.
  std::span<const TickLogLine> Take();

 private:
  const TickEvents& events_;
  uint64_t next_;
};

}  // namespace varnock
