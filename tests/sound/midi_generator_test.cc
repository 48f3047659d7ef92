#include "sound/midi_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "sound/virtual_midi_output.h"

namespace varnock {
namespace {

constexpr uint32_t kReset = VirtualMidiOutput::kResetMarker;

// A generator on a virtual output whose clock the test moves.
class MidiGeneratorTest : public testing::Test {
 protected:
  // Ticks until the generator stops playing, at most limit.
  int64_t TicksUntilSilent(int64_t limit = 100000) {
    int64_t ticks = 0;
    while (gen_->IsPlaying() && ticks < limit) {
      output_.Advance(1);
      ++ticks;
    }
    return ticks;
  }

  // How often the output played the short message.
  int64_t CountPlayed(uint32_t message) const {
    return std::count_if(output_.played().begin(), output_.played().end(),
                         [&](const VirtualMidiOutput::Played& p) {
                           return p.message == message;
                         });
  }

  VirtualMidiOutput output_;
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
  for (const Range& r : ranges) {
    (*gen_.*r.set)(r.lo - 1);
    EXPECT_EQ((*gen_.*r.get)(), r.lo);
    (*gen_.*r.set)(r.hi + 1000);
    EXPECT_EQ((*gen_.*r.get)(), r.hi);
    (*gen_.*r.set)(r.lo + 1);
    EXPECT_EQ((*gen_.*r.get)(), r.lo + 1);
  }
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
  EXPECT_TRUE(output_.is_open());
  EXPECT_EQ(TicksUntilSilent(), 96);
  EXPECT_FALSE(output_.is_open());
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 127)), 2);
  EXPECT_EQ(output_.played().back(), (VirtualMidiOutput::Played{96, kReset}));
}

TEST_F(MidiGeneratorTest, LoopsPlayTheMelodyThatManyTimes) {
  struct Case {
    uint32_t loops;
    int64_t ticks;
  };
  for (const Case c : {Case{1, 30}, Case{3, 90}}) {
    output_.ClearPlayed();
    gen_->SetLoops(c.loops);
    ASSERT_TRUE(gen_->PlayString("C;10,10;D;10,10;E;10"));
    EXPECT_EQ(TicksUntilSilent(), c.ticks) << c.loops;
    EXPECT_EQ(CountPlayed(ShortMessage(0x90, 52, 127)), c.loops);
    EXPECT_EQ(CountPlayed(ShortMessage(0xB0, 121, 0)), c.loops);
  }
}

TEST_F(MidiGeneratorTest, LoopsZeroRepeatsUntilStop) {
  gen_->SetLoops(0);
  ASSERT_TRUE(gen_->PlayString("C;10"));
  EXPECT_EQ(TicksUntilSilent(1000), 1000);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 127)), 100);
  gen_->Stop();
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_EQ(output_.played().back().message, kReset);
  EXPECT_FALSE(output_.is_open());
}

TEST_F(MidiGeneratorTest, StopEndsAMelodyAtOnceOnceItHasStarted) {
  ASSERT_TRUE(gen_->PlayString("C;500"));
  output_.Advance(1);
  gen_->Stop();
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 0)), 0);
}

TEST_F(MidiGeneratorTest, RequestBeforeTheFirstEventIsRefused) {
  ASSERT_TRUE(gen_->PlayString("C;50"));
  // Nothing has played yet: the request is still starting, and Stop leaves
  // it alone.
  EXPECT_FALSE(gen_->PlayString("D;50"));
  gen_->Stop();
  EXPECT_TRUE(gen_->IsPlaying());
  EXPECT_EQ(TicksUntilSilent(), 50);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 50, 127)), 0);
}

TEST_F(MidiGeneratorTest, NewRequestReplacesAMelodyThatPlays) {
  ASSERT_TRUE(gen_->PlayString("C;500"));
  output_.Advance(10);
  ASSERT_TRUE(gen_->PlayString("D;20"));
  EXPECT_TRUE(gen_->IsPlaying());
  EXPECT_EQ(TicksUntilSilent(), 20);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 48, 0)), 0);
  EXPECT_EQ(CountPlayed(ShortMessage(0x90, 50, 0)), 1);
}

TEST_F(MidiGeneratorTest, EmptyMelodyEndsAtTheNextTick) {
  ASSERT_TRUE(gen_->PlayString("I0;120"));
  EXPECT_EQ(TicksUntilSilent(), 1);
}

TEST_F(MidiGeneratorTest, StringWithoutNotesIsRefusedAndLeavesItReady) {
  EXPECT_FALSE(gen_->PlayString(""));
  EXPECT_FALSE(gen_->PlayString("E+,N200,I300"));
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_FALSE(output_.is_open());
  EXPECT_TRUE(gen_->PlayString("C"));
}

TEST_F(MidiGeneratorTest, WithoutADeviceNothingPlays) {
  output_.set_available(false);
  EXPECT_FALSE(gen_->MidiAvailable());
  EXPECT_FALSE(gen_->PlayString("C;10"));
  EXPECT_FALSE(gen_->Play());
  EXPECT_FALSE(gen_->IsPlaying());
  EXPECT_FALSE(gen_->SetDevice(MidiGenerator::kMidiMapper));
  output_.set_available(true);
  EXPECT_TRUE(gen_->PlayString("C;10"));
}

TEST_F(MidiGeneratorTest, SetDeviceAcceptsOnlyExistingDevices) {
  EXPECT_TRUE(gen_->SetDevice(MidiGenerator::kMidiMapper));
  EXPECT_TRUE(gen_->SetDevice(0));
  EXPECT_FALSE(gen_->SetDevice(1));
  // The device chosen is the one opened.
  EXPECT_FALSE(gen_->MidiAvailable());
  EXPECT_FALSE(gen_->PlayString("C"));
}

TEST_F(MidiGeneratorTest, MidiAvailableWhileAStreamIsOpen) {
  ASSERT_TRUE(gen_->PlayString("C;10"));
  output_.set_available(false);
  EXPECT_TRUE(gen_->MidiAvailable());
}

TEST_F(MidiGeneratorTest, PlayNoteOnADrumGoesToChannelNine) {
  gen_->SetInstrument(MidiInstrument::kSideStick);
  gen_->SetDuration(7);
  ASSERT_TRUE(gen_->PlayNote(60));
  EXPECT_EQ(TicksUntilSilent(), 7);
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
  ASSERT_EQ(stream.size(), 18u);
  EXPECT_EQ(stream[15].message(), ShortMessage(0xC2, 73));
  EXPECT_EQ(stream[16].message(), ShortMessage(0x92, 69, 127));
  EXPECT_EQ(stream[17].delta, 50u);
  // Keys are limited to 0..127; on channel 10 no program change is sent.
  EXPECT_EQ(gen_->NoteStream(400)[16].message(), ShortMessage(0x92, 127, 127));
  gen_->SetChannel(MidiChannel::kChannel10);
  EXPECT_EQ(gen_->NoteStream(-5)[16].message(), ShortMessage(0x99, 0, 127));
  ASSERT_TRUE(gen_->Play());
  output_.Advance(1);
  EXPECT_EQ(CountPlayed(ShortMessage(0x99, 69, 127)), 1);
}

TEST_F(MidiGeneratorTest, NoteBendsButAChordlessMelodyDoesNot) {
  gen_->SetPitchBend(12);
  gen_->SetDuration(10);
  EXPECT_EQ(gen_->NoteStream(60).size(), 18u + 10);
  EXPECT_EQ(gen_->StringStream("C;10,E;10").size(), 20u + 10);
  EXPECT_EQ(gen_->StringStream("C;10,10;E;10").size(), 20u);
}

TEST_F(MidiGeneratorTest, DestroyingTheGeneratorClosesItsStream) {
  gen_->SetLoops(0);
  ASSERT_TRUE(gen_->PlayString("C;10"));
  gen_.reset();
  EXPECT_FALSE(output_.is_open());
  EXPECT_EQ(output_.played().back().message, kReset);
}

}  // namespace
}  // namespace varnock
