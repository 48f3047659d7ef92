#pragma once

#include <cstdint>
#include <vector>

#include "sound/midi_output.h"
#include "sound/stream_player.h"

namespace varnock {

/// A MIDI output that plays in virtual time: nothing sounds, and the clock
/// moves only when Advance is called, one tick (10 ms) at a time. It plays
/// the headless simulator's melodies and stands in for a sound card in
/// tests. Notifications reach the sink inside the calls that cause them.
class VirtualMidiOutput : public MidiStreamOutput {
 public:
  /// A message played, at its tick of the virtual clock.
  struct Played {
    int64_t tick = 0;
    /// A short MIDI message, or kResetMarker for a Reset.
    uint32_t message = 0;
    bool operator==(const Played&) const = default;
  };
  /// Stands in the played list for a Reset.
  static constexpr uint32_t kResetMarker = 0xFFFFFFFFu;

  /// available: whether it acts as one working device.
  explicit VirtualMidiOutput(bool available = true);

  /// Makes the device appear or vanish.
  void set_available(bool available) { available_ = available; }
  /// Moves the virtual clock on by ticks, playing the events that fall due
  /// in each.
  void Advance(int64_t ticks);
  /// Ticks since the output was made.
  int64_t now() const { return player_.now(); }
  /// Whether a stream is open.
  bool is_open() const { return open_; }
  /// Every message played so far, oldest first.
  const std::vector<Played>& played() const { return played_; }
  /// Forgets the played messages.
  void ClearPlayed() { played_.clear(); }

  int DeviceCount() override;
  bool Probe(int device) override;
  bool Open(int device, MidiNotificationSink* sink) override;
  void Reset() override;
  bool Out(std::span<const StreamEvent> buffer) override;
  bool Restart() override;
  void Stop() override;
  void Close() override;

 private:
  void Notify(MidiNotification notification);

  bool available_;
  bool open_ = false;
  MidiNotificationSink* sink_ = nullptr;
  StreamPlayer player_{100};
  std::vector<Played> played_;
};

}  // namespace varnock
