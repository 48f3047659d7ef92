#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/melody_output.h"
#include "sound/midi_types.h"
#include "sound/note_parser.h"
#include "sound/stream_builder.h"
#include "sound/stream_event.h"

namespace varnock {

/// The melody generator: turns note strings into MIDI streams and plays them
/// on a melody output, one melody at a time, repeated Loops times. Used from
/// one thread. Property setters clamp out-of-range values silently.
class MidiGenerator {
 public:
  /// A generator with every property at its default, idle; plays on output,
  /// which must outlive it.
  explicit MidiGenerator(MelodyOutput& output);
  /// Stops the melody.
  ~MidiGenerator();

  MidiGenerator(const MidiGenerator&) = delete;
  MidiGenerator& operator=(const MidiGenerator&) = delete;

  /// Loudness, percent 0..100 (default 100).
  int32_t Volume() const { return settings_.volume; }
  void SetVolume(int32_t value);
  /// Stereo position -100 (left) .. 100 (right), default 0.
  int32_t Pan() const { return settings_.pan; }
  void SetPan(int32_t value);
  /// Reverb send, percent 0..100 (default 0).
  int32_t Reverb() const { return settings_.reverb; }
  void SetReverb(int32_t value);
  /// Chorus send, percent 0..100 (default 0).
  int32_t Chorus() const { return settings_.chorus; }
  void SetChorus(int32_t value);
  /// Damper pedal down during melodies: notes ring on until the melody ends
  /// (default off).
  bool Sustain() const { return settings_.sustain; }
  void SetSustain(bool value) { settings_.sustain = value; }
  /// Modulation wheel, percent 0..100 (default 0).
  int32_t Modulation() const { return settings_.modulation; }
  void SetModulation(int32_t value);
  /// Pitch bend over the first note, tenths of a semitone -120..120
  /// (default 0).
  int32_t PitchBend() const { return settings_.pitch_bend; }
  void SetPitchBend(int32_t value);
  /// Percent of the first note before the bend starts, 0..100 (default 0).
  int32_t PitchBendDelay() const { return settings_.pitch_bend_delay; }
  void SetPitchBendDelay(int32_t value);
  /// Percent of the rest of the first note the bend lasts, 0..100
  /// (default 100).
  int32_t PitchBendDuration() const { return settings_.pitch_bend_duration; }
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
  MidiInstrument Instrument() const {
    return static_cast<MidiInstrument>(settings_.instrument);
  }
  void SetInstrument(MidiInstrument value);
  /// The melody's channel (default kChannel1).
  MidiChannel Channel() const {
    return static_cast<MidiChannel>(settings_.channel);
  }
  void SetChannel(MidiChannel value);
  /// Passes of each melody; 0 repeats until Stop (default 1).
  uint32_t Loops() const { return loops_; }
  void SetLoops(uint32_t value) { loops_ = value; }
  /// True from the start of a melody until its last pass has ended or it was
  /// stopped.
  bool IsPlaying() { return output_.IsMelodyPlaying(); }

  /// Stops the melody that plays, parses the note string and starts playing
  /// it; true when playback has started. False when melodies cannot sound or
  /// the string makes no event.
  bool PlayString(std::string_view s);
  /// Plays one note of Duration ticks on Instrument; key clamped to 0..127.
  bool PlayNote(int32_t key);
  /// PlayNote with key Note + 12 x Octave.
  bool Play();
  /// Stops the melody that plays and silences every note.
  void Stop() { output_.StopMelody(); }
  /// Whether melodies can sound: false without a sound card or soundfont.
  bool MidiAvailable() { return output_.CanPlayMelodies(); }

  /// The stream PlayString(s) would play with the current properties.
  std::vector<StreamEvent> StringStream(std::string_view s) const;
  /// The stream PlayNote(key) would play with the current properties.
  std::vector<StreamEvent> NoteStream(int32_t key) const;

 private:
  NoteStringDefaults ParserDefaults() const;
  std::vector<MelodyEvent> NoteEvents(int32_t key) const;
  bool Start(const std::vector<StreamEvent>& stream);

  MelodyOutput& output_;

  // Every property that shapes the stream's set-up, the channel and the
  // instrument among them.
  StreamSettings settings_;
  uint32_t duration_ = 50;
  MelodyNote note_ = MelodyNote::kC;
  int32_t octave_ = 4;
  uint32_t loops_ = 1;
};

}  // namespace varnock
