/*
 * Turns short MIDI messages into interleaved 16-bit stereo sound through FluidSynth. Create checks
 * the sound font and the rate, then loads and tunes a synth, and returns null when one of these
 * steps fails. After that Send and Silence change the state of the synth, and Render draws the
 * next stretch of sound from it.
 */
#include "sound/synthesizer.h"

#include <fluidsynth.h>

#include <filesystem>
#include <mutex>

namespace varnock {
namespace {

constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// Loud enough beside the voice clips, with room for a few sustained notes
// before clipping.
constexpr double kGain = 0.5;

// The generator's note names count octaves from key 0, so C4 is key 48,
// where General MIDI has it at key 60. The melodic channels are tuned an
// octave up so that a note sounds at the pitch of its name: C4 at 261.6 Hz.
constexpr int kNoteNameShift = 12;
constexpr int kDrumChannel = 9;

// Gives each key its pitch in cents: key 48 gets 100 * (48 + 12) = 6000, which is the pitch of
// General MIDI key 60. The drum channel keeps its own tuning, since a key there picks an
// instrument rather than a note.
bool TuneToNoteNames(fluid_synth_t* synth) {
  double cents[128];
  for (int key = 0; key < 128; ++key) {
    cents[key] = 100.0 * (key + kNoteNameShift);
  }
  if (fluid_synth_activate_key_tuning(synth, 0, 0, "note names", cents, 0) ==
      FLUID_FAILED) {
    return false;
  }
  const int channels = fluid_synth_count_midi_channels(synth);
  for (int channel = 0; channel < channels; ++channel) {
    if (channel == kDrumChannel) continue;
    // Bank 0, program 0 is the tuning registered above. Registering it alone changes no channel;
    // each has to select it.
    if (fluid_synth_activate_tuning(synth, channel, 0, 0, 0) == FLUID_FAILED) {
      return false;
    }
  }
  return true;
}

// FluidSynth's log handlers belong to the whole process, so setting them once serves every
// synthesizer.
void QuietFluidSynthLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    // FluidSynth reports missing presets and the like on stderr; sound
    // problems are never shown to the user.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
  });
}

}  // namespace

struct Synthesizer::Handles {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;

  // The synth goes first because it was built on the settings. The null checks let Create return
  // halfway with only part of this filled in.
  ~Handles() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

std::string DefaultSoundFont() {
  for (const char* path : kSoundFonts) {
    std::error_code error;
    // With the error code, a path that cannot be examined is passed over instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return "";
}

std::unique_ptr<Synthesizer> Synthesizer::Create(const std::string& soundfont,
                                                 int sample_rate) {
  QuietFluidSynthLog();
  std::error_code error;
  if (soundfont.empty() ||
      !std::filesystem::is_regular_file(soundfont, error) ||
      sample_rate < 8000 || sample_rate > 192000) {
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  handles->settings = new_fluid_settings();
  if (handles->settings == nullptr) return nullptr;
  fluid_settings_setnum(handles->settings, "synth.sample-rate", sample_rate);
  fluid_settings_setnum(handles->settings, "synth.gain", kGain);
  handles->synth = new_fluid_synth(handles->settings);
  if (handles->synth == nullptr ||
      fluid_synth_sfload(handles->synth, soundfont.c_str(), 1) ==
          FLUID_FAILED ||
      !TuneToNoteNames(handles->synth)) {
    return nullptr;
  }
  return std::unique_ptr<Synthesizer>(
      new Synthesizer(std::move(handles), sample_rate));
}

Synthesizer::Synthesizer(std::unique_ptr<Handles> handles, int sample_rate)
    : handles_(std::move(handles)), sample_rate_(sample_rate) {}

Synthesizer::~Synthesizer() = default;

// The status is in the low byte and the data bytes follow: 0x643C90 is status 0x90, key 0x3C and
// velocity 0x64, so key 60 starts on channel 0 at velocity 100. Kinds without a case are ignored.
void Synthesizer::Send(uint32_t message) {
  fluid_synth_t* synth = handles_->synth;
  const int status = static_cast<int>(message & 0xFF);
  const int channel = status & 0x0F;
  const int data1 = static_cast<int>((message >> 8) & 0x7F);
  const int data2 = static_cast<int>((message >> 16) & 0x7F);
  switch (status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, data1);
      break;
    case 0x90:
      // MIDI counts a note-on with velocity 0 as a note-off.
      if (data2 == 0) {
        fluid_synth_noteoff(synth, channel, data1);
      } else {
        fluid_synth_noteon(synth, channel, data1, data2);
      }
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, data1, data2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, data1);
      break;
    case 0xE0:
      // The low seven bits come first: data1 0 and data2 64 give 64 << 7 = 8192, the centre, which
      // is no bend.
      fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7);
      break;
    default:
      break;
  }
}

void Synthesizer::Silence() {
  constexpr int kSustainPedal = 64;
  const int channels = fluid_synth_count_midi_channels(handles_->synth);
  for (int channel = 0; channel < channels; ++channel) {
    // The pedal has to come up first, or it would hold the notes that are then switched off.
    fluid_synth_cc(handles_->synth, channel, kSustainPedal, 0);
    fluid_synth_all_notes_off(handles_->synth, channel);
  }
}

void Synthesizer::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  // Left samples start at index 0 and right ones at 1, both in steps of 2, so out needs room for 2
  // * frames values.
  fluid_synth_write_s16(handles_->synth, frames, out, 0, 2, out, 1, 2);
}

}  // namespace varnock
