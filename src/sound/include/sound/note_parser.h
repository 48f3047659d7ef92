#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/melody_event.h"

namespace varnock {

/// The generator's properties a note string starts from.
struct NoteStringDefaults {
  /// Note length when an item gives none, ticks.
  uint32_t duration = 50;
  /// Octave of notes written without one, 0..10.
  int octave = 4;
  /// Instrument index 0..174; 128 and above are drums.
  int instrument = 0;
  /// The melody's MIDI channel 0..15.
  int channel = 0;
};

/// A note string turned into events.
struct ParsedMelody {
  /// Sorted by time; at equal times program changes come first, the rest
  /// keep their order.
  std::vector<MelodyEvent> events;
  /// True while every item starts with the same delay of 0 and no item
  /// changes the note length: the melody is one chord, which may be bent.
  bool single_chord = true;
};

/// Parses a note string: items "delay;note;duration" separated by commas,
/// each part optional ("C", "50;E", "N60;10", "I130"). The note is a name
/// C..B with "+"/"#" (sharp) or "-" (flat) and an octave 0..10, "N" and a
/// key 0..127, or "I" and an instrument 0..174. Items that do not parse add
/// nothing.
ParsedMelody ParseNoteString(std::string_view text,
                             const NoteStringDefaults& defaults);

/// The semitone 0..11 of a note name ("C", "C#", "D-", ...), -1 when the
/// name does not exist.
int NoteNameSemitone(std::string_view name);

}  // namespace varnock
