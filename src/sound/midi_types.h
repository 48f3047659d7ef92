#pragma once

#include <cstdint>

namespace varnock {

/// A note of the octave, in semitones above C (0 to 11).
enum class TMGNote : uint8_t {
  mgC,
  mgCsharp,
  mgD,
  mgDsharp,
  mgE,
  mgF,
  mgFsharp,
  mgG,
  mgGsharp,
  mgA,
  mgAsharp,
  mgB,
};

/// A MIDI channel, index 0 to 15; index 9 is the General MIDI percussion
/// channel.
enum class TMGChannel : uint8_t {
  mgCh01,
  mgCh02,
  mgCh03,
  mgCh04,
  mgCh05,
  mgCh06,
  mgCh07,
  mgCh08,
  mgCh09,
  mgCh10,
  mgCh11,
  mgCh12,
  mgCh13,
  mgCh14,
  mgCh15,
  mgCh16,
};

/// An instrument: 0 to 127 the General MIDI programs, 128 to 174 the
/// General MIDI percussion sounds (a drum, played on channel 9 with key =
/// index - 93).
enum class TMGInstrument : uint8_t {
  mgAcousticGrandPiano,  // 0
  mgBrightAcousticPiano,
  mgElectricGrandPiano,
  mgHonkyTonkPiano,
  mgElectricPiano1,
  mgElectricPiano2,
  mgHarpsichord,
  mgClavinet,
  mgCelesta,  // 8
  mgGlockenspiel,
  mgMusicBox,
  mgVibraphone,
  mgMarimba,
  mgXylophone,
  mgTubularBells,
  mgDulcimer,
  mgDrawbarOrgan,  // 16
  mgPercussiveOrgan,
  mgRockOrgan,
  mgChurchOrgan,
  mgReedOrgan,
  mgAccordion,
  mgHarmonica,
  mgTangoAccordion,
  mgAcousticGuitarNylon,  // 24
  mgAcousticGuitarSteel,
  mgElectricGuitarJazz,
  mgElectricGuitarClean,
  mgElectricGuitarMuted,
  mgOverdrivenGuitar,
  mgDistortionGuitar,
  mgGuitarHarmonics,
  mgAcousticBass,  // 32
  mgElectricBassFinger,
  mgElectricBassPick,
  mgFretlessBass,
  mgSlapBass1,
  mgSlapBass2,
  mgSynthBass1,
  mgSynthBass2,
  mgViolin,  // 40
  mgViola,
  mgCello,
  mgContrabass,
  mgTremoloStrings,
  mgPizzicatoStrings,
  mgOrchestralHarp,
  mgTimpani,
  mgStringEnsemble1,  // 48
  mgStringEnsemble2,
  mgSynthStrings1,
  mgSynthStrings2,
  mgChoirAahs,
  mgVoiceOohs,
  mgSynthVoice,
  mgOrchestraHit,
  mgTrumpet,  // 56
  mgTrombone,
  mgTuba,
  mgMutedTrumpet,
  mgFrenchHorn,
  mgBrassSection,
  mgSynthBrass1,
  mgSynthBrass2,
  mgSopranoSax,  // 64
  mgAltoSax,
  mgTenorSax,
  mgBaritoneSax,
  mgOboe,
  mgEnglishHorn,
  mgBassoon,
  mgClarinet,
  mgPiccolo,  // 72
  mgFlute,
  mgRecorder,
  mgPanFlute,
  mgBlownBottle,
  mgShakuhachi,
  mgWhistle,
  mgOcarina,
  mgLead1Square,  // 80
  mgLead2Sawtooth,
  mgLead3Calliope,
  mgLead4Chiff,
  mgLead5Charang,
  mgLead6Voice,
  mgLead7Fifths,
  mgLead8BassLead,
  mgPad1NewAge,  // 88
  mgPad2Warm,
  mgPad3Polysynth,
  mgPad4Choir,
  mgPad5Bowed,
  mgPad6Metallic,
  mgPad7Halo,
  mgPad8Sweep,
  mgFX1Rain,  // 96
  mgFX2Soundtrack,
  mgFX3Crystal,
  mgFX4Atmosphere,
  mgFX5Brightness,
  mgFX6Goblins,
  mgFX7Echoes,
  mgFX8SciFi,
  mgSitar,  // 104
  mgBanjo,
  mgShamisen,
  mgKoto,
  mgKalimba,
  mgBagpipe,
  mgFiddle,
  mgShanai,
  mgTinkleBell,  // 112
  mgAgogo,
  mgSteelDrums,
  mgWoodblock,
  mgTaikoDrum,
  mgMelodicTom,
  mgSynthDrum,
  mgReverseCymbal,
  mgGuitarFretNoise,  // 120
  mgBreathNoise,
  mgSeashore,
  mgBirdTweet,
  mgTelephoneRing,
  mgHelicopter,
  mgApplause,
  mgGunshot,
  // Percussion sounds of keys 35 to 81 on channel 10 (index 128 = key 35).
  mgAcousticBassDrum,  // 128, key 35
  mgBassDrum1,
  mgSideStick,
  mgAcousticSnare,
  mgHandClap,
  mgElectricSnare,
  mgLowFloorTom,
  mgClosedHiHat,
  mgHighFloorTom,  // 136, key 43
  mgPedalHiHat,
  mgLowTom,
  mgOpenHiHat,
  mgLowMidTom,
  mgHiMidTom,
  mgCrashCymbal1,
  mgHighTom,
  mgRideCymbal1,  // 144, key 51
  mgChineseCymbal,
  mgRideBell,
  mgTambourine,
  mgSplashCymbal,
  mgCowbell,
  mgCrashCymbal2,
  mgVibraslap,
  mgRideCymbal2,  // 152, key 59
  mgHiBongo,
  mgLowBongo,
  mgMuteHiConga,
  mgOpenHiConga,
  mgLowConga,
  mgHighTimbale,
  mgLowTimbale,
  mgHighAgogo,  // 160, key 67
  mgLowAgogo,
  mgCabasa,
  mgMaracas,
  mgShortWhistle,
  mgLongWhistle,
  mgShortGuiro,
  mgLongGuiro,
  mgClaves,  // 168, key 75
  mgHiWoodBlock,
  mgLowWoodBlock,
  mgMuteCuica,
  mgOpenCuica,
  mgMuteTriangle,
  mgOpenTriangle,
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
