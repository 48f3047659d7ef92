/*
 * Checks how melody events and settings become a list of timed MIDI messages. A stream begins with
 * 15 set-up events, followed by a program change when there are notes, and then the melody, so
 * many tests skip or index past the first 15. Melody events carry absolute ticks, while stream
 * events carry the ticks since the event before. Expected values are written as raw MIDI bytes,
 * with the channel in the low half of the status byte.
 */
#include "sound/stream_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sound/note_parser.h"

namespace varnock {
namespace {

using Kind = MelodyEvent::Kind;
using testing::ElementsAreArray;

// The second data byte defaults to 0, as a program change has only one.
StreamEvent Ev(uint32_t delta, uint8_t status, uint8_t d1, uint8_t d2 = 0) {
  return {delta, 0, ShortMessage(status, d1, d2)};
}

// The expected opening of a stream, in exact order. Controllers 101 and 100 at 0 select the pitch
// bend range, controller 6 sets it to 12 semitones, and 127 in both deselects it again. Some
// events are repeated with status 0xB9, which addresses the percussion channel.
std::vector<StreamEvent> SetUpEvents(uint8_t ch, uint8_t pan,
                                     uint8_t modulation, uint8_t volume,
                                     uint8_t sustain, uint8_t reverb,
                                     uint8_t chorus) {
  const auto cc = static_cast<uint8_t>(0xB0 | ch);
  std::vector<StreamEvent> events = {
      Ev(0, cc, 121, 0),        Ev(0, 0xB9, 121, 0),   Ev(0, cc, 100, 0),
      Ev(0, cc, 101, 0),        Ev(0, cc, 6, 12),      Ev(0, cc, 100, 127),
      Ev(0, cc, 101, 127),      Ev(0, cc, 10, pan),    Ev(0, 0xB9, 10, pan),
      Ev(0, cc, 1, modulation), Ev(0, cc, 7, volume),  Ev(0, 0xB9, 7, volume),
      Ev(0, cc, 64, sustain),   Ev(0, cc, 91, reverb), Ev(0, cc, 93, chorus)};
  // The callback flag shares the word with the message, so it is added to the bits that are
  // already there.
  events[0].event |= kStreamCallbackFlag;
  return events;
}

std::vector<StreamEvent> Concat(std::vector<StreamEvent> a,
                                const std::vector<StreamEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<MelodyEvent> Notes(std::string_view text) {
  return ParseNoteString(text, {}).events;
}

TEST(StreamBuilderTest, SmallMelodyWithItsSetUp) {
  const std::vector<StreamEvent> stream =
      BuildStream(Notes("C;10,10;E;20"), StreamSettings{}, true);
  EXPECT_THAT(stream,
              ElementsAreArray(Concat(
                  SetUpEvents(0, 64, 0, 127, 0, 0, 0),
                  {Ev(0, 0xC0, 0), Ev(0, 0x90, 48, 127), Ev(10, 0x90, 48, 0),
                   Ev(0, 0x90, 52, 127), Ev(20, 0x90, 52, 0)})));
  EXPECT_EQ(StreamLength(stream), 30u);
  // Only the very first event asks for a callback.
  for (std::size_t i = 1; i < stream.size(); ++i) {
    EXPECT_FALSE(stream[i].has_callback()) << i;
  }
}

TEST(StreamBuilderTest, SettingsScaleIntoControllerValues) {
  StreamSettings settings;
  settings.channel = 2;
  settings.instrument = 40;
  settings.pan = -50;
  settings.modulation = 50;
  settings.volume = 99;
  settings.sustain = true;
  settings.reverb = 1;
  settings.chorus = 100;
  // Percentages scale to 0..127 and lose their fraction: modulation 50 gives 63.5, sent as 63, and
  // volume 99 gives 125.73, sent as 125. The program change uses channel 2 from the settings, but
  // the notes keep channel 0, which their own events carry.
  EXPECT_THAT(BuildStream(Notes("N60;5"), settings, true),
              ElementsAreArray(Concat(SetUpEvents(2, 33, 63, 125, 127, 1, 127),
                                      {Ev(0, 0xC2, 40), Ev(0, 0x90, 60, 127),
                                       Ev(5, 0x90, 60, 0)})));
}

TEST(StreamBuilderTest, PanTruncatesTowardZero) {
  // The values fit 64 + pan * 63 / 100 with the quotient cut towards zero: -50 gives -31.5, cut to
  // -31, so 33. Rounding down would give 32.
  const std::pair<int, int> cases[] = {{-100, 1}, {-50, 33}, {-1, 64},  {0, 64},
                                       {1, 64},   {33, 84},  {100, 127}};
  for (const auto& [pan, value] : cases) {
    StreamSettings settings;
    settings.pan = pan;
    const std::vector<StreamEvent> stream = BuildStream({}, settings, false);
    // An empty melody yields the set-up alone, without a program change. Entries 7 and 8 are the
    // pan of the melody channel and of the percussion channel.
    ASSERT_EQ(stream.size(), 15u);
    EXPECT_EQ(stream[7].data2(), value) << pan;
    EXPECT_EQ(stream[8].data2(), value) << pan;
  }
}

TEST(StreamBuilderTest, ProgramsAndDrumKeysAreKeptInRange) {
  const std::vector<MelodyEvent> events = {
      {0, Kind::kProgramChange, 130, 9}, {0, Kind::kNoteOn, 130, 9},
      {0, Kind::kNoteOn, 100, 9},        {0, Kind::kNoteOn, 174, 9},
      {4, Kind::kNoteOff, 130, 9},
  };
  const std::vector<StreamEvent> stream =
      BuildStream(events, StreamSettings{}, false);
  // Program 130 is limited to 127. Drum numbers come out as keys 35 to 81: 130 and 174 fit a shift
  // of 93 down to 37 and 81, while 100 would land at 7 and is raised to 35.
  EXPECT_THAT(std::vector<StreamEvent>(stream.begin() + 15, stream.end()),
              ElementsAreArray({Ev(0, 0xC9, 127), Ev(0, 0x99, 37, 127),
                                Ev(0, 0x99, 35, 127), Ev(0, 0x99, 81, 127),
                                Ev(4, 0x99, 37, 0)}));
  // A melody on the percussion channel sends its keys as they are.
  StreamSettings drums;
  drums.channel = 9;
  const std::vector<StreamEvent> keys = BuildStream(
      std::vector<MelodyEvent>{{0, Kind::kNoteOn, 38, 9}}, drums, false);
  EXPECT_EQ(keys.back(), Ev(0, 0x99, 38, 127));
  // A drum instrument before a note is sent as program 127.
  StreamSettings drum_instrument;
  drum_instrument.instrument = 150;
  EXPECT_EQ(BuildStream(Notes("C"), drum_instrument, false)[15],
            Ev(0, 0xC0, 127));
}

TEST(StreamBuilderTest, PitchBendSweepBeforeTheFirstNoteOff) {
  StreamSettings settings;
  settings.pitch_bend = 120;
  settings.pitch_bend_delay = 50;
  settings.pitch_bend_duration = 50;
  const std::vector<StreamEvent> stream =
      BuildStream(Notes("C;20,20;D;20"), settings, true);
  // d0 = 10, 5 steps of 8191 / 5 = 1638: 9830, 11468, 13106, 14744, 16382.
  EXPECT_THAT(
      std::vector<StreamEvent>(stream.begin() + 15, stream.end()),
      ElementsAreArray({Ev(0, 0xC0, 0), Ev(0, 0x90, 48, 127),
                        Ev(11, 0xE0, 0x66, 0x4C), Ev(1, 0xE0, 0x4C, 0x59),
                        Ev(1, 0xE0, 0x32, 0x66), Ev(1, 0xE0, 0x18, 0x73),
                        Ev(1, 0xE0, 0x7E, 0x7F), Ev(20, 0x90, 48, 0),
                        Ev(0, 0x90, 50, 127), Ev(20, 0x90, 50, 0)}));
}

TEST(StreamBuilderTest, DownwardSweepOnTheNoteOffsChannel) {
  StreamSettings settings;
  settings.pitch_bend = -60;
  const std::vector<MelodyEvent> events = {{0, Kind::kNoteOn, 60, 9},
                                           {4, Kind::kNoteOff, 60, 9}};
  const std::vector<StreamEvent> stream = BuildStream(events, settings, true);
  // (-60 x 8191 / 120) / 4 = -1023 a step: 7169, 6146, 5123, 4100.
  const uint32_t values[] = {7169, 6146, 5123, 4100};
  // Set-up, program change, note-on, four bends and the note-off. The first bend is therefore
  // entry 17.
  ASSERT_EQ(stream.size(), 15u + 1 + 1 + 4 + 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(stream[17 + k],
              Ev(1, 0xE9, static_cast<uint8_t>(values[k] & 0x7F),
                 static_cast<uint8_t>(values[k] >> 7)))
        << k;
  }
}

TEST(StreamBuilderTest, NoSweepWhenItWouldBeEmpty) {
  struct Case {
    int delay, duration, bend;
    const char* notes;
    bool allow;
  };
  const Case cases[] = {
      {100, 100, 120, "C;20", true},  // starts at the very end
      {0, 0, 120, "C;20", true},      // lasts nothing
      {0, 100, 0, "C;20", true},      // bends nothing
      {0, 50, 120, "C;1", true},      // half a tick is no step
      {0, 100, 120, "C;20", false},   // not a single chord
  };
  for (const Case& c : cases) {
    StreamSettings settings;
    settings.pitch_bend_delay = c.delay;
    settings.pitch_bend_duration = c.duration;
    settings.pitch_bend = c.bend;
    // 18 is the 15 set-up events, a program change, one note-on and one note-off, which leaves no
    // room for a bend.
    EXPECT_EQ(BuildStream(Notes(c.notes), settings, c.allow).size(), 18u)
        << c.delay << " " << c.duration << " " << c.bend;
  }
}

TEST(StreamBuilderTest, BufferStopsAt5461Events) {
  std::vector<MelodyEvent> events;
  // 6000 events, more than fit. Each note ends at the tick where the next one begins.
  for (int i = 0; i < 3000; ++i) {
    events.push_back({i, Kind::kNoteOn, 60, 0});
    events.push_back({i + 1, Kind::kNoteOff, 60, 0});
  }
  const std::vector<StreamEvent> stream =
      BuildStream(events, StreamSettings{}, false);
  ASSERT_EQ(stream.size(), kMaxStreamEvents);
  EXPECT_LT(stream.size() * sizeof(StreamEvent), kStreamBufferLimit);
  // 15 set-up events and a program change, then the first 5445 of the
  // melody's events in order.
  EXPECT_EQ(stream.back(), Ev(0, 0x90, 60, 127));
  // The last of the 5445 melody events is the note-on of i = 2722. It shares its tick with the
  // note-off before it, hence its delta of 0.
  EXPECT_EQ(StreamLength(stream), 2722u);
}

}  // namespace
}  // namespace varnock
