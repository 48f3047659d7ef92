/*
 * Drives the melody generator without a sound card or real time: its output counts ticks, and the
 * tests move that clock by hand. What the output plays comes back through a callback into a list,
 * in which the tests count MIDI messages and look at their ticks. Others check the properties, or
 * the event streams built from them, without playing anything. Expected keys follow octave times
 * 12 plus the note, so C4 is 48.
 */
#include "sound/midi_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "sound/ticked_melody_output.h"

namespace varnock {
namespace {

// Recorded in place of a MIDI message when the output is silenced.
constexpr uint32_t kSilenced = TickedMelodyOutput::kSilenced;

// A message the output played, at its tick.
struct Played {
  int64_t tick = 0;
  uint32_t message = 0;
  bool operator==(const Played&) const = default;
};

// A generator on a ticked output whose clock the test moves.
class MidiGeneratorTest : public testing::Test {
 protected:
  // Ticks until the generator stops playing, at most limit.
  int64_t TicksUntilSilent(int64_t limit = 100000) {
    int64_t ticks = 0;
    // The limit is what ends this loop for a melody that repeats forever; the result is then the
    // limit itself.
    while (gen_->IsPlaying() && ticks < limit) {
      output_.Advance(1);
      ++ticks;
    }
    return ticks;
  }

  // How often the output played the short message.
  int64_t CountPlayed(uint32_t message) const {
    return std::count_if(played_.begin(), played_.end(),
                         [&](const Played& p) { return p.message == message; });
  }

  std::vector<Played> played_;
  // The callback writes into played_, which is declared first so that it still exists while the
  // output is being destroyed.
  TickedMelodyOutput output_{[this](int64_t tick, uint32_t message) {
    played_.push_back({tick, message});
  }};
  // Held by pointer so that a test can destroy the generator while its output lives on. It comes
  // last because it refers to the output.
  std::unique_ptr<MidiGenerator> gen_ =
      std::make_unique<MidiGenerator>(output_);
};

TEST_F(MidiGeneratorTest, PropertiesStartAtTheirDefaults) {
  EXPECT_EQ(gen_->Volume(), 100);
  EXPECT_EQ(gen_->Pan(), 0);
  EXPECT_EQ(gen_->Reverb(), 0);
  EXPECT_EQ(gen_->Chorus(), 0);
  EXPECT_FALSE(gen_->Sustain());
  EXPECT_EQ(gen_->Modulation(), 0);
  EXPECT_EQ(gen_->PitchBend(), 0);
  EXPECT_EQ(gen_->PitchBendDelay(), 0);
  EXPECT_EQ(gen_->PitchBendDuration(), 100);
  EXPECT_EQ(gen_->Duration(), 50u);
  EXPECT_EQ(gen_->Note(), MelodyNote::kC);
  EXPECT_EQ(gen_->Octave(), 4);
  EXPECT_EQ(gen_->Instrument(), MidiInstrument::kAcousticGrandPiano);
  EXPECT_EQ(gen_->Channel(), MidiChannel::kChannel1);
  EXPECT_EQ(gen_->Loops(), 1u);
  EXPECT_FALSE(gen_->IsPlaying());
}

TEST_F(MidiGeneratorTest, SettersClampIntoTheirRanges) {
  // Pairs a setter with its getter, which works for properties that are plain int32_t. The enum
  // properties have other types and are checked after the loop.
  struct Range {
    void (MidiGenerator::*set)(int32_t);
    int32_t (MidiGenerator::*get)() const;
    int32_t lo, hi;
  };
  const Range ranges[] = {
      {&MidiGenerator::SetVolume, &MidiGenerator::Volume, 0, 100},
      {&MidiGenerator::SetPan, &MidiGenerator::Pan, -100, 100},
      {&MidiGenerator::SetReverb, &MidiGenerator::Reverb, 0, 100},
      {&MidiGenerator::SetChorus, &MidiGenerator::Chorus, 0, 100},
      {&MidiGenerator::SetModulation, &MidiGenerator::Modulation, 0, 100},
      {&MidiGenerator::SetPitchBend, &MidiGenerator::PitchBend, -120, 120},
      {&MidiGenerator::SetPitchBendDelay, &MidiGenerator::PitchBendDelay, 0,
       100},
      {&MidiGenerator::SetPitchBendDuration, &MidiGenerator::PitchBendDuration,
       0, 100},
      {&MidiGenerator::SetOctave, &MidiGenerator::Octave, 0, 10},
  };
  // Tries one below the range, far above it and one inside, so that a setter stuck at a limit is
  // noticed too.
  for (const Range& r : ranges) {
    (*gen_.*r.set)(r.lo - 1);
    EXPECT_EQ((*gen_.*r.get)(), r.lo);
    (*gen_.*r.set)(r.hi + 1000);
    EXPECT_EQ((*gen_.*r.get)(), r.hi);
    (*gen_.*r.set)(r.lo + 1);
    EXPECT_EQ((*gen_.*r.get)(), r.lo + 1);
  }
  // The casts make values past the last enumerator, which must end at that last one.
  gen_->SetNote(static_cast<MelodyNote>(40));
  EXPECT_EQ(gen_->Note(), MelodyNote::kB);
  gen_->SetInstrument(static_cast<MidiInstrument>(200));
  EXPECT_EQ(gen_->Instrument(), MidiInstrument::kOpenTriangle);
  gen_->SetChannel(static_cast<MidiChannel>(16));
  EXPECT_EQ(gen_->Channel(), MidiChannel::kChannel16);
}

TEST_F(MidiGeneratorTest, MelodyPlaysForItsLengthThenTheOutputIsReset) {
  ASSERT_TRUE(gen_->PlayString("C4;48,48;C4;48"));
  EXPECT_TRUE(gen_->IsPlaying());
  EXPECT_TRUE(output_.IsMelodyPlaying());
  // The number after a comma is the wait before the next note: the second C4 starts at tick 48 and
  // lasts 48 more, 96 in all.
  EXPECT_EQ(TicksUntilSilent(), 96);
  EXPECT_FALSE(output_.IsMelodyPlaying());
  // 0x90 is a note on channel 1 and 127 its velocity. The same message with velocity 0 ends the
  // note.
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 127)), 2);
  EXPECT_EQ(played_.back(), (Played{96, kSilenced}));
}

TEST_F(MidiGeneratorTest, LoopsPlayTheMelodyThatManyTimes) {
  struct Case {
    uint32_t loops;
    int64_t ticks;
  };
  for (const Case c : {Case{1, 30}, Case{3, 90}}) {
    // The cases share one output, so the messages of the case before have to go.
    played_.clear();
    gen_->SetLoops(c.loops);
    ASSERT_TRUE(gen_->PlayString("C;10,10;D;10,10;E;10"));
    EXPECT_EQ(TicksUntilSilent(), c.ticks) << c.loops;
    // Key 52 is the E, which occurs once in each round. The controller reset, 121, is counted
    // below and is also sent once a round.
    EXPECT_EQ(CountPlayed(ShortMessage(0x90, 52, 127)), c.loops);
    EXPECT_EQ(CountPlayed(ShortMessage(0xB0, 121, 0)), c.loops);
  }
}

TEST_F(MidiGeneratorTest, LoopsZeroRepeatsUntilStop) {
  gen_->SetLoops(0);
  ASSERT_TRUE(gen_->PlayString("C;10"));
  // The melody is still playing at the limit: 1000 ticks hold 100 rounds of 10.
  EXPECT_EQ(TicksUntilSilent(1000), 1000);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 127)), 100);
  gen_->Stop();
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_EQ(played_.back().message, kSilenced);
  EXPECT_FALSE(output_.IsMelodyPlaying());
}

TEST_F(MidiGeneratorTest, StopEndsAMelodyAtOnce) {
  ASSERT_TRUE(gen_->PlayString("C;500"));
  output_.Advance(1);
  gen_->Stop();
  EXPECT_FALSE(gen_->IsPlaying());
  // The note's own end was due at tick 500 and is never played; silencing the output is what ends
  // it.
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 0)), 0);
}

TEST_F(MidiGeneratorTest, NewRequestReplacesAMelodyThatPlays) {
  ASSERT_TRUE(gen_->PlayString("C;500"));
  output_.Advance(10);
  ASSERT_TRUE(gen_->PlayString("D;20"));
  EXPECT_TRUE(gen_->IsPlaying());
  // The 20 ticks count from the new request, not from the start of the first melody.
  EXPECT_EQ(TicksUntilSilent(), 20);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 0)), 0);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 50, 0)), 1);
}

TEST_F(MidiGeneratorTest, EmptyMelodyEndsAtTheNextTick) {
  // The length of 120 does not count, as there is no note to hold it.
  ASSERT_TRUE(gen_->PlayString("I0;120"));
  EXPECT_EQ(TicksUntilSilent(), 1);
}

TEST_F(MidiGeneratorTest, StringWithoutNotesIsRefusedAndEndsTheMelody) {
  ASSERT_TRUE(gen_->PlayString("C;500"));
  output_.Advance(1);
  // A refused string still stops the melody that was playing.
  EXPECT_FALSE(gen_->PlayString(""));
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_EQ(played_.back().message, kSilenced);
  // Settings without a note are refused like an empty string, and the refusal does not block the
  // next melody.
  EXPECT_FALSE(gen_->PlayString("E+,N200,I300"));
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_TRUE(gen_->PlayString("C"));
}

TEST(MidiGeneratorWithoutSoundCardTest, NothingPlays) {
  SilentMelodyOutput output;
  MidiGenerator gen(output);
  // The output offers no MIDI, so the play calls return false even for a good string.
  EXPECT_FALSE(gen.MidiAvailable());
  EXPECT_FALSE(gen.PlayString("C;10"));
  EXPECT_FALSE(gen.Play());
  EXPECT_FALSE(gen.IsPlaying());
}

TEST_F(MidiGeneratorTest, PlayNoteOnADrumGoesToChannelNine) {
  gen_->SetInstrument(MidiInstrument::kSideStick);
  gen_->SetDuration(7);
  ASSERT_TRUE(gen_->PlayNote(60));
  EXPECT_EQ(TicksUntilSilent(), 7);
  // The low digit 9 is channel 10 in MIDI's count from zero. The drum decides the key: 60 was
  // asked for, but 37 is played.
  EXPECT_EQ(CountPlayed(ShortMessage(0xC9, 127)), 1);
  EXPECT_EQ(CountPlayed(ShortMessage(0x99, 37, 127)), 1);
  EXPECT_EQ(CountPlayed(ShortMessage(0x99, 37, 0)), 1);
}

TEST_F(MidiGeneratorTest, NoteStreamsFollowTheProperties) {
  gen_->SetInstrument(MidiInstrument::kFlute);
  gen_->SetChannel(MidiChannel::kChannel3);
  gen_->SetNote(MelodyNote::kA);
  gen_->SetOctave(5);
  std::vector<StreamEvent> stream = gen_->NoteStream(69);
  // Indexes 15 to 17 hold the program change, the note's start and its end, the last one after the
  // default duration of 50 ticks.
  ASSERT_EQ(stream.size(), 18u);
  EXPECT_EQ(stream[15].message(), ShortMessage(0xC2, 73));
  EXPECT_EQ(stream[16].message(), ShortMessage(0x92, 69, 127));
  EXPECT_EQ(stream[17].delta, 50u);
  // Keys are limited to 0..127; on channel 10 no program change is sent.
  EXPECT_EQ(gen_->NoteStream(400)[16].message(), ShortMessage(0x92, 127, 127));
  gen_->SetChannel(MidiChannel::kChannel10);
  // The note's start keeps index 16 on channel 10 as well, and -5 is raised to key 0.
  EXPECT_EQ(gen_->NoteStream(-5)[16].message(), ShortMessage(0x99, 0, 127));
  ASSERT_TRUE(gen_->Play());
  output_.Advance(1);
  // Play takes its key from the note and the octave: A in octave 5 is 5 * 12 + 9 = 69.
  EXPECT_EQ(CountPlayed(ShortMessage(0x99, 69, 127)), 1);
}

TEST_F(MidiGeneratorTest, NoteBendsButAChordlessMelodyDoesNot) {
  gen_->SetPitchBend(12);
  gen_->SetDuration(10);
  // The bend adds 10 events to the usual 18 for a note of 10 ticks.
  EXPECT_EQ(gen_->NoteStream(60).size(), 18u + 10);
  // The second note adds two events, 18 + 2 = 20. Without a number after the comma both notes
  // sound together, and the bend adds its 10. In the next line they follow one another and no bend
  // is sent.
  EXPECT_EQ(gen_->StringStream("C;10,E;10").size(), 20u + 10);
  EXPECT_EQ(gen_->StringStream("C;10,10;E;10").size(), 20u);
}

TEST_F(MidiGeneratorTest, DestroyingTheGeneratorStopsItsMelody) {
  // Endless rounds make sure that the melody could not have ended by itself.
  gen_->SetLoops(0);
  ASSERT_TRUE(gen_->PlayString("C;10"));
  gen_.reset();
  EXPECT_FALSE(output_.IsMelodyPlaying());
  EXPECT_EQ(played_.back().message, kSilenced);
}

}  // namespace
}  // namespace varnock
