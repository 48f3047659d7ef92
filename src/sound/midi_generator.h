#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "sound/midi_output.h"
#include "sound/midi_types.h"
#include "sound/note_parser.h"
#include "sound/stream_builder.h"
#include "sound/stream_event.h"

namespace varnock {

/// The melody generator: turns note strings into MIDI streams and plays them
/// on a MidiStreamOutput, one melody at a time, repeated Loops times.
///
/// Every method is called on the owner's thread. The output's notifications
/// may come from any thread; they are queued and handled on the owner's
/// thread whenever it calls a method (IsPlaying polled from a frame tick is
/// enough). Property setters clamp out-of-range values silently.
class MidiGenerator : public MidiNotificationSink {
 public:
  /// The output's default device.
  static constexpr int32_t kMidiMapper = -1;

  /// A generator with every property at its default, idle and ready; plays
  /// on output, which must outlive it.
  explicit MidiGenerator(MidiStreamOutput& output);
  /// Stops the melody and waits (briefly) for its stream to close.
  ~MidiGenerator() override;

  MidiGenerator(const MidiGenerator&) = delete;
  MidiGenerator& operator=(const MidiGenerator&) = delete;

  /// Loudness, percent 0..100 (default 100).
  int32_t Volume() const { return volume_; }
  void SetVolume(int32_t value);
  /// Stereo position -100 (left) .. 100 (right), default 0.
  int32_t Pan() const { return pan_; }
  void SetPan(int32_t value);
  /// Reverb send, percent 0..100 (default 0).
  int32_t Reverb() const { return reverb_; }
  void SetReverb(int32_t value);
  /// Chorus send, percent 0..100 (default 0).
  int32_t Chorus() const { return chorus_; }
  void SetChorus(int32_t value);
  /// Damper pedal down during melodies: notes ring on until the melody ends
  /// (default off).
  bool Sustain() const { return sustain_; }
  void SetSustain(bool value) { sustain_ = value; }
  /// Modulation wheel, percent 0..100 (default 0).
  int32_t Modulation() const { return modulation_; }
  void SetModulation(int32_t value);
  /// Pitch bend over the first note, tenths of a semitone -120..120
  /// (default 0).
  int32_t PitchBend() const { return pitch_bend_; }
  void SetPitchBend(int32_t value);
  /// Percent of the first note before the bend starts, 0..100 (default 0).
  int32_t PitchBendDelay() const { return pitch_bend_delay_; }
  void SetPitchBendDelay(int32_t value);
  /// Percent of the rest of the first note the bend lasts, 0..100
  /// (default 100).
  int32_t PitchBendDuration() const { return pitch_bend_duration_; }
  void SetPitchBendDuration(int32_t value);
  /// Note length where none is given, ticks of 10 ms (default 50).
  uint32_t Duration() const { return duration_; }
  void SetDuration(uint32_t value) { duration_ = value; }
  /// The note Play plays (default kC).
  MelodyNote Note() const { return note_; }
  void SetNote(MelodyNote value);
  /// Octave of Play and of note names without one, 0..10 (default 4).
  int32_t Octave() const { return octave_; }
  void SetOctave(int32_t value);
  /// Instrument (default kAcousticGrandPiano).
  MidiInstrument Instrument() const { return instrument_; }
  void SetInstrument(MidiInstrument value);
  /// The melody's channel (default kChannel1).
  MidiChannel Channel() const { return channel_; }
  void SetChannel(MidiChannel value);
  /// Passes of each melody; 0 repeats until Stop (default 1).
  uint32_t Loops() const { return loops_; }
  void SetLoops(uint32_t value) { loops_ = value; }
  /// True from the stream's open notification to its close notification.
  bool IsPlaying();

  /// Parses the note string and starts playing it; true when playback has
  /// started. False while the previous request has not reached its first
  /// event, without a MIDI output, or when the string makes no event.
  bool PlayString(std::string_view s);
  /// Plays one note of Duration ticks on Instrument; key clamped to 0..127.
  bool PlayNote(int32_t key);
  /// PlayNote with key Note + 12 x Octave.
  bool Play();
  /// Ends repeating; stops the melody at once once it has started.
  void Stop();
  /// Whether a MIDI output can be used: true while a stream is open, else
  /// whether the device opens.
  bool MidiAvailable();
  /// Chooses the output device (kMidiMapper: the default); true when it
  /// exists.
  bool SetDevice(int32_t id);

  /// Handles the notifications the output has sent since the last call.
  void ProcessNotifications();
  /// The stream PlayString(s) would play with the current properties.
  std::vector<StreamEvent> StringStream(std::string_view s) const;
  /// The stream PlayNote(key) would play with the current properties.
  std::vector<StreamEvent> NoteStream(int32_t key) const;

  /// Queues a notification of the output; any thread.
  void Notify(MidiNotification notification) override;

 private:
  NoteStringDefaults ParserDefaults() const;
  StreamSettings BuilderSettings() const;
  std::vector<MelodyEvent> NoteEvents(int32_t key) const;
  bool StartRequest(bool from_string, std::string_view s, int32_t key);
  bool StartPlayback();
  void AbandonStream();
  void Handle(MidiNotification notification);
  /// Handles notifications until done() holds or the time is up.
  template <typename Done>
  bool PumpUntil(Done done, std::chrono::milliseconds limit);

  MidiStreamOutput& output_;

  int32_t volume_ = 100;
  int32_t pan_ = 0;
  int32_t reverb_ = 0;
  int32_t chorus_ = 0;
  bool sustain_ = false;
  int32_t modulation_ = 0;
  int32_t pitch_bend_ = 0;
  int32_t pitch_bend_delay_ = 0;
  int32_t pitch_bend_duration_ = 100;
  uint32_t duration_ = 50;
  MelodyNote note_ = MelodyNote::kC;
  int32_t octave_ = 4;
  MidiInstrument instrument_ = MidiInstrument::kAcousticGrandPiano;
  MidiChannel channel_ = MidiChannel::kChannel1;
  uint32_t loops_ = 1;

  int32_t device_id_ = kMidiMapper;
  std::vector<StreamEvent> buffer_;
  int melody_channel_ = 0;
  bool stream_open_ = false;
  bool is_playing_ = false;
  bool repeat_allowed_ = false;
  uint32_t passes_left_ = 0;
  bool ready_ = true;

  std::mutex queue_mutex_;
  std::condition_variable queue_changed_;
  std::deque<MidiNotification> queue_;
};

}  // namespace varnock
