#pragma once

#include <cstdint>

namespace varnock {

/// A note of the octave, in semitones above C (0 to 11).
enum class MelodyNote : uint8_t {
  kC,
  kCSharp,
  kD,
  kDSharp,
  kE,
  kF,
  kFSharp,
  kG,
  kGSharp,
  kA,
  kASharp,
  kB,
};

/// A MIDI channel, index 0 to 15; index 9 is the General MIDI percussion
/// channel.
enum class MidiChannel : uint8_t {
  kChannel1,
  kChannel2,
  kChannel3,
  kChannel4,
  kChannel5,
  kChannel6,
  kChannel7,
  kChannel8,
  kChannel9,
  kChannel10,
  kChannel11,
  kChannel12,
  kChannel13,
  kChannel14,
  kChannel15,
  kChannel16,
};

/// An instrument: 0 to 127 the General MIDI programs, 128 to 174 the
/// General MIDI percussion sounds (a drum, played on channel 9 with key =
/// index - 93).
enum class MidiInstrument : uint8_t {
  kAcousticGrandPiano,  // 0
  kBrightAcousticPiano,
  kElectricGrandPiano,
  kHonkyTonkPiano,
  kElectricPiano1,
  kElectricPiano2,
  kHarpsichord,
  kClavinet,
  kCelesta,  // 8
  kGlockenspiel,
  kMusicBox,
  kVibraphone,
  kMarimba,
  kXylophone,
  kTubularBells,
  kDulcimer,
  kDrawbarOrgan,  // 16
  kPercussiveOrgan,
  kRockOrgan,
  kChurchOrgan,
  kReedOrgan,
  kAccordion,
  kHarmonica,
  kTangoAccordion,
  kAcousticGuitarNylon,  // 24
  kAcousticGuitarSteel,
  kElectricGuitarJazz,
  kElectricGuitarClean,
  kElectricGuitarMuted,
  kOverdrivenGuitar,
  kDistortionGuitar,
  kGuitarHarmonics,
  kAcousticBass,  // 32
  kElectricBassFinger,
  kElectricBassPick,
  kFretlessBass,
  kSlapBass1,
  kSlapBass2,
  kSynthBass1,
  kSynthBass2,
  kViolin,  // 40
  kViola,
  kCello,
  kContrabass,
  kTremoloStrings,
  kPizzicatoStrings,
  kOrchestralHarp,
  kTimpani,
  kStringEnsemble1,  // 48
  kStringEnsemble2,
  kSynthStrings1,
  kSynthStrings2,
  kChoirAahs,
  kVoiceOohs,
  kSynthVoice,
  kOrchestraHit,
  kTrumpet,  // 56
  kTrombone,
  kTuba,
  kMutedTrumpet,
  kFrenchHorn,
  kBrassSection,
  kSynthBrass1,
  kSynthBrass2,
  kSopranoSax,  // 64
  kAltoSax,
  kTenorSax,
  kBaritoneSax,
  kOboe,
  kEnglishHorn,
  kBassoon,
  kClarinet,
  kPiccolo,  // 72
  kFlute,
  kRecorder,
  kPanFlute,
  kBlownBottle,
  kShakuhachi,
  kWhistle,
  kOcarina,
  kLead1Square,  // 80
  kLead2Sawtooth,
  kLead3Calliope,
  kLead4Chiff,
  kLead5Charang,
  kLead6Voice,
  kLead7Fifths,
  kLead8BassLead,
  kPad1NewAge,  // 88
  kPad2Warm,
  kPad3Polysynth,
  kPad4Choir,
  kPad5Bowed,
  kPad6Metallic,
  kPad7Halo,
  kPad8Sweep,
  kFX1Rain,  // 96
  kFX2Soundtrack,
  kFX3Crystal,
  kFX4Atmosphere,
  kFX5Brightness,
  kFX6Goblins,
  kFX7Echoes,
  kFX8SciFi,
  kSitar,  // 104
  kBanjo,
  kShamisen,
  kKoto,
  kKalimba,
  kBagpipe,
  kFiddle,
  kShanai,
  kTinkleBell,  // 112
  kAgogo,
  kSteelDrums,
  kWoodblock,
  kTaikoDrum,
  kMelodicTom,
  kSynthDrum,
  kReverseCymbal,
  kGuitarFretNoise,  // 120
  kBreathNoise,
  kSeashore,
  kBirdTweet,
  kTelephoneRing,
  kHelicopter,
  kApplause,
  kGunshot,
  // Percussion sounds of keys 35 to 81 on channel 10 (index 128 = key 35).
  kAcousticBassDrum,  // 128, key 35
  kBassDrum1,
  kSideStick,
  kAcousticSnare,
  kHandClap,
  kElectricSnare,
  kLowFloorTom,
  kClosedHiHat,
  kHighFloorTom,  // 136, key 43
  kPedalHiHat,
  kLowTom,
  kOpenHiHat,
  kLowMidTom,
  kHiMidTom,
  kCrashCymbal1,
  kHighTom,
  kRideCymbal1,  // 144, key 51
  kChineseCymbal,
  kRideBell,
  kTambourine,
  kSplashCymbal,
  kCowbell,
  kCrashCymbal2,
  kVibraslap,
  kRideCymbal2,  // 152, key 59
  kHiBongo,
  kLowBongo,
  kMuteHiConga,
  kOpenHiConga,
  kLowConga,
  kHighTimbale,
  kLowTimbale,
  kHighAgogo,  // 160, key 67
  kLowAgogo,
  kCabasa,
  kMaracas,
  kShortWhistle,
  kLongWhistle,
  kShortGuiro,
  kLongGuiro,
  kClaves,  // 168, key 75
  kHiWoodBlock,
  kLowWoodBlock,
  kMuteCuica,
  kOpenCuica,
  kMuteTriangle,
  kOpenTriangle,
};

/// The General MIDI percussion channel.
inline constexpr int kDrumChannel = 9;
/// Instrument indexes from here on are drums.
inline constexpr int kFirstDrumInstrument = 128;
/// The last instrument index.
inline constexpr int kLastInstrument = 174;
/// Key of a drum instrument = its index minus this.
inline constexpr int kDrumKeyOffset = 93;

}  // namespace varnock
