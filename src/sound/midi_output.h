#pragma once

#include <span>

#include "sound/stream_event.h"

namespace varnock {

/// What an open MIDI stream reports to its owner, in the order it happens.
enum class MidiNotification {
  /// The stream is open.
  kOpen,
  /// An event carrying kStreamCallbackFlag has been played.
  kPositionCallback,
  /// The queued buffer has been played to its end, or given back by Stop or
  /// Reset.
  kDone,
  /// The stream is closed.
  kClose,
};

/// Receives an output's notifications; called on whatever thread the output
/// plays on, so an implementation only queues them.
class MidiNotificationSink {
 public:
  virtual ~MidiNotificationSink() = default;
  virtual void Notify(MidiNotification notification) = 0;
};

/// A MIDI output that plays buffers of stream events in ticks of 10 ms (50
/// ticks a quarter note at 120 quarter notes a minute), after the stream
/// interface of the Windows multimedia API. One stream at a time; every call
/// on a closed stream does nothing and fails.
class MidiStreamOutput {
 public:
  virtual ~MidiStreamOutput() = default;

  /// The number of output devices; 0 when there is no sound output.
  virtual int DeviceCount() = 0;
  /// Whether the device (negative: the default one) can be opened now.
  virtual bool Probe(int device) = 0;
  /// Opens a stream on the device (negative: the default one); sink then
  /// receives kOpen and every later notification. False when it cannot.
  virtual bool Open(int device, MidiNotificationSink* sink) = 0;
  /// Silences every note on every channel (sustain pedal up, then all notes
  /// off) and gives back a queued buffer (kDone).
  virtual void Reset() = 0;
  /// Queues a copy of the buffer to play from its start once the stream
  /// runs. False when closed or when a buffer is already queued.
  virtual bool Out(std::span<const StreamEvent> buffer) = 0;
  /// Starts the stream: the queued buffer plays from now on.
  virtual bool Restart() = 0;
  /// Stops the stream and gives back a queued buffer (kDone); notes keep
  /// sounding until Reset.
  virtual void Stop() = 0;
  /// Closes the stream (kClose), dropping a queued buffer unannounced.
  virtual void Close() = 0;
};

}  // namespace varnock
