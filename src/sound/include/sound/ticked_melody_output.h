#pragma once

#include <cstdint>
#include <functional>

#include "sound/melody_output.h"
#include "sound/stream_player.h"

namespace varnock {

/// A melody output that plays in simulation ticks: nothing sounds, and its
/// clock moves only when Advance is called, one tick (10 ms) at a time. The
/// headless sound port plays on it, so that a melody lasts its length in
/// ticks on every machine.
class TickedMelodyOutput : public MelodyOutput {
 public:
  /// Hears each message as it is played, with the tick it is played at.
  using Listener = std::function<void(int64_t tick, uint32_t message)>;
  /// What the listener hears when every note is silenced.
  static constexpr uint32_t kSilenced = 0xFFFFFFFFu;

  /// listener may be empty.
  explicit TickedMelodyOutput(Listener listener = {});

  /// Moves the clock on by ticks, playing the events that fall due in each.
  void Advance(int64_t ticks);
  /// Ticks since the output was made.
  int64_t now() const { return player_.now(); }

  bool CanPlayMelodies() override { return true; }
  void PlayMelody(std::span<const StreamEvent> stream,
                  uint32_t passes) override;
  void StopMelody() override;
  bool IsMelodyPlaying() override { return player_.playing(); }

 private:
  void Hear(uint32_t message);

  Listener listener_;
  StreamPlayer player_{100};
};

}  // namespace varnock
