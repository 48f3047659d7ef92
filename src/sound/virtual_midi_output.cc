/*
 * Plays stream buffers against a counted clock and records each message with its tick. The calls
 * run Open, Out, Restart and then Advance; Out refuses a second buffer while one is queued. Reset
 * and Stop report a dropped buffer as done, but Close reports only the closing.
 */
#include "sound/virtual_midi_output.h"

namespace varnock {

VirtualMidiOutput::VirtualMidiOutput(bool available) : available_(available) {}

void VirtualMidiOutput::Advance(int64_t ticks) {
  const StreamPlayer::Targets targets{
      [this](uint32_t message) {
        played_.push_back({now(), message});
      },
      [this] { Notify(MidiNotification::kPositionCallback); },
      [this] { Notify(MidiNotification::kDone); },
  };
  // Single steps stamp each message with its own tick; one big step would give them all the last.
  for (int64_t i = 0; i < ticks; ++i) {
    player_.Advance(1);
    player_.PlayDue(targets);
  }
}

int VirtualMidiOutput::DeviceCount() { return available_ ? 1 : 0; }

bool VirtualMidiOutput::Probe(int device) { return available_ && device < 1; }

bool VirtualMidiOutput::Open(int device, MidiNotificationSink* sink) {
  if (open_ || !Probe(device)) return false;
  open_ = true;
  sink_ = sink;
  Notify(MidiNotification::kOpen);
  return true;
}

void VirtualMidiOutput::Reset() {
  if (!open_) return;
  played_.push_back({now(), kResetMarker});
  if (player_.Drop()) Notify(MidiNotification::kDone);
}

bool VirtualMidiOutput::Out(std::span<const StreamEvent> buffer) {
  if (!open_ || player_.queued()) return false;
  player_.Queue(buffer);
  return true;
}

bool VirtualMidiOutput::Restart() {
  if (!open_) return false;
  player_.Start();
  return true;
}

void VirtualMidiOutput::Stop() {
  if (open_ && player_.Drop()) Notify(MidiNotification::kDone);
}

void VirtualMidiOutput::Close() {
  if (!open_) return;
  player_.Drop();
  open_ = false;
  Notify(MidiNotification::kClose);
  // Cleared only now because the kClose notification still needs the sink.
  sink_ = nullptr;
}

void VirtualMidiOutput::Notify(MidiNotification notification) {
  if (sink_ != nullptr) sink_->Notify(notification);
}

}  // namespace varnock
