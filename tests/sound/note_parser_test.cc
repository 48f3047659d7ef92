/*
 * Checks how note strings such as "C;50,50;E" become timed melody events. Commas separate the
 * items, and semicolons split an item into an optional delay, a name and an optional length.
 * Octave, length, instrument and time carry over from item to item, so an expected event depends
 * on what stands before it in the string. The list comparisons cover order as well as content, and
 * the event helpers assume channel 0 unless told otherwise, so a note on the wrong channel fails
 * too.
 */
#include "sound/note_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnock {
namespace {

using Kind = MelodyEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

MelodyEvent On(int64_t t, int32_t v, uint8_t ch = 0) {
  return {t, Kind::kNoteOn, v, ch};
}
MelodyEvent Off(int64_t t, int32_t v, uint8_t ch = 0) {
  return {t, Kind::kNoteOff, v, ch};
}
MelodyEvent Program(int64_t t, int32_t v, uint8_t ch = 0) {
  return {t, Kind::kProgramChange, v, ch};
}

std::vector<MelodyEvent> Parse(std::string_view text,
                               NoteStringDefaults defaults = {}) {
  return ParseNoteString(text, defaults).events;
}

TEST(NoteNameSemitoneTest, NamesFromTheTable) {
  // A sharp or flat without an entry of its own gives -1 instead of the neighbouring note: E# is
  // not read as F, nor B# as the next C.
  const std::pair<const char*, int> cases[] = {
      {"C", 0},   {"C+", 1},  {"C#", 1},  {"D", 2},   {"D-", 1},  {"E", 4},
      {"E-", 3},  {"F", 5},   {"F#", 6},  {"G-", 6},  {"A", 9},   {"A#", 10},
      {"B", 11},  {"B-", 10}, {"C-", -1}, {"E+", -1}, {"E#", -1}, {"F-", -1},
      {"B+", -1}, {"B#", -1}, {"H", -1},  {"5", -1},  {"#", -1},  {"", -1}};
  for (const auto& [name, semitone] : cases) {
    EXPECT_EQ(NoteNameSemitone(name), semitone) << name;
  }
}

struct KeyCase {
  const char* text;
  int key;  // -1: no note
};

class SingleNoteTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SingleNoteTest, PlaysItsKey) {
  const KeyCase& c = GetParam();
  const std::vector<MelodyEvent> events = Parse(c.text);
  if (c.key < 0) {
    EXPECT_THAT(events, IsEmpty());
  } else {
    // The assertion stops the test before events[0] is read from a list of the wrong size. Only
    // the note on is compared, because the first row gives a length and the others take the
    // default.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], On(0, c.key));
  }
}

// A key is 12 times the octave plus the semitone: C#5 is 60 + 1 = 61 and G10 is 120 + 7 = 127, the
// highest key. G#10 would be 128 and is dropped, not limited. A bare "c" takes octave 4, hence 48,
// while N gives the key directly.
INSTANTIATE_TEST_SUITE_P(
    Names, SingleNoteTest,
    testing::Values(KeyCase{"C#5;10", 61}, KeyCase{"c", 48},
                    KeyCase{"  d - 3 ", 37}, KeyCase{"G10", 127},
                    KeyCase{"B0", 11}, KeyCase{"N60", 60}, KeyCase{"N0", 0},
                    KeyCase{"N127", 127}, KeyCase{"E+", -1}, KeyCase{"B#", -1},
                    KeyCase{"N200", -1}, KeyCase{"N-1", -1},
                    KeyCase{"G#10", -1}, KeyCase{"C11", -1}, KeyCase{"X4", -1},
                    KeyCase{"5", -1}, KeyCase{";;50", -1}, KeyCase{"C;-5", -1},
                    KeyCase{"C;5;6", -1}, KeyCase{"", -1},
                    KeyCase{" , ,", -1}));

TEST(NoteParserTest, NotesOneAfterAnotherAndAsAChord) {
  EXPECT_THAT(Parse("C;50,50;E,50;G"),
              ElementsAre(On(0, 48), Off(50, 48), On(50, 52), Off(100, 52),
                          On(100, 55), Off(150, 55)));
  const ParsedMelody chord = ParseNoteString("C;50,E;50,G;50", {});
  EXPECT_TRUE(chord.single_chord);
  EXPECT_THAT(chord.events, ElementsAre(On(0, 48), On(0, 52), On(0, 55),
                                        Off(50, 48), Off(50, 52), Off(50, 55)));
}

TEST(NoteParserTest, ChordEndsWithADelayOrANewLength) {
  EXPECT_FALSE(ParseNoteString("C;50,50;E", {}).single_chord);
  // Both notes start at 0, but the change of length from 50 to 20 is enough to end the chord.
  EXPECT_FALSE(ParseNoteString("C;50,E;20", {}).single_chord);
  // Giving the same length again keeps the chord.
  EXPECT_TRUE(ParseNoteString("C;50,0;E;50", {}).single_chord);
}

TEST(NoteParserTest, DurationZeroOrMissingTakesTheCurrentOne) {
  NoteStringDefaults defaults;
  defaults.duration = 30;
  EXPECT_THAT(Parse("C4;0", defaults), ElementsAre(On(0, 48), Off(30, 48)));
  // D has no length and E has length 0, so both reuse the 10 set by C.
  EXPECT_THAT(Parse("C;10,10;D,10;E;0", defaults),
              ElementsAre(On(0, 48), Off(10, 48), On(10, 50), Off(20, 50),
                          On(20, 52), Off(30, 52)));
}

TEST(NoteParserTest, OctaveCarriesOverToLaterNames) {
  EXPECT_THAT(Parse("C6;10,10;D;10"),
              ElementsAre(On(0, 72), Off(10, 72), On(10, 74), Off(20, 74)));
  NoteStringDefaults defaults;
  defaults.octave = 2;
  EXPECT_THAT(Parse("A;10", defaults), ElementsAre(On(0, 33), Off(10, 33)));
}

TEST(NoteParserTest, BadItemsAddNothingAndDoNotMoveTheCursor) {
  // The bad item's own delay is dropped with it, so E starts at 10 and not at 20.
  EXPECT_THAT(Parse("C;10,10;E+;10,10;E;10"),
              ElementsAre(On(0, 48), Off(10, 48), On(10, 52), Off(20, 52)));
}

TEST(NoteParserTest, ControlCharactersEndTheString) {
  EXPECT_THAT(Parse("C;10,\t\t,10;E;10"), ElementsAre(On(0, 48), Off(10, 48)));
}

TEST(NoteParserTest, RestIsAProgramChangeThatDelaysLaterNotes) {
  // The rest's length of 120 makes no event; the delay in front of C4 moves it to 120, and its end
  // to 120 + 48 = 168.
  EXPECT_THAT(Parse("I0;120,120;C4;48"),
              ElementsAre(Program(0, 0), On(120, 48), Off(168, 48)));
}

TEST(NoteParserTest, DrumInstrumentMovesLaterNotesToChannelNine) {
  // While instrument 130 is current, the note's value is the instrument number instead of key 48.
  // I5 returns to channel 0 and to ordinary keys, so D is 50 again.
  EXPECT_THAT(
      Parse("C;10,10;I130,0;C;10,10;I5,0;D;10"),
      ElementsAre(On(0, 48), Program(10, 130, 9), Off(10, 48), On(10, 130, 9),
                  Program(20, 5, 0), Off(20, 130, 9), On(20, 50), Off(30, 50)));
}

TEST(NoteParserTest, DrumInstrumentAtTheStartPlaysOnChannelNine) {
  NoteStringDefaults defaults;
  defaults.instrument = 128;
  defaults.channel = 3;
  // The drum instrument overrides channel 3, and a default instrument adds no program change of
  // its own.
  EXPECT_THAT(Parse("C;10", defaults),
              ElementsAre(On(0, 128, 9), Off(10, 128, 9)));
}

TEST(NoteParserTest, MelodyOnChannelNineKeepsKeysAndIgnoresInstruments) {
  NoteStringDefaults defaults;
  defaults.channel = 9;
  EXPECT_THAT(Parse("I130,N38;10", defaults),
              ElementsAre(On(0, 38, 9), Off(10, 38, 9)));
}

TEST(NoteParserTest, InstrumentOutOfRangeAddsNothing) {
  EXPECT_THAT(Parse("I175,I-1,IX"), IsEmpty());
  // 174 is the highest instrument accepted; as a drum it goes to channel 9.
  EXPECT_THAT(Parse("I174"), ElementsAre(Program(0, 174, 9)));
}

TEST(NoteParserTest, SortPutsProgramChangesFirstAndKeepsTheRest) {
  // The note off of C at 10 comes before the program change at 10 in the
  // list, and the program change must move ahead of it.
  EXPECT_THAT(Parse("C;10,10;I3,0;D;5,E;5"),
              ElementsAre(On(0, 48), Program(10, 3), Off(10, 48), On(10, 50),
                          On(10, 52), Off(15, 50), Off(15, 52)));
}

}  // namespace
}  // namespace varnock
