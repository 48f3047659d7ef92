/*
 * Turns the digits of a PLAY statement or a note string into the MIDI events the car would play.
 * PlayMelody checks the combination of options, settles on one note string, has a silent car's
 * generator make the stream, and prints the string and then one line per event. With --wav the
 * same stream is also rendered into a wave file. The options' count() tells a given option from
 * its default value, so both option pointers must be set before PlayMelody runs.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/option_checks.h"
#include "sound/car_sound_port.h"
#include "sound/offline_render.h"
#include "sound/play_digits.h"
#include "sound/wave_file.h"

namespace varnock::cli {
namespace {

struct MelodyOptions {
  std::string digits;
  int64_t key = 0;
  const CLI::Option* key_option = nullptr;
  std::string string;
  const CLI::Option* string_option = nullptr;
  std::string wav;
};

// "delta STATUS DATA..." with one data byte for program changes and
// channel pressure, two for the rest.
std::string EventLine(const StreamEvent& event) {
  char line[40];
  // The low four bits hold the channel, so C0 and C5 are both program changes.
  const uint8_t kind = event.status() & 0xF0;
  // These two kinds carry a single data byte in MIDI; printing data2 would show a byte that is not
  // part of the message.
  if (kind == 0xC0 || kind == 0xD0) {
    std::snprintf(line, sizeof line, "%u %02X %02X", event.delta,
                  event.status(), event.data1());
  } else {
    std::snprintf(line, sizeof line, "%u %02X %02X %02X", event.delta,
                  event.status(), event.data1(), event.data2());
  }
  return line;
}

int PlayMelody(const MelodyOptions& options) {
  // Checked first, so that a file that cannot be written is found before anything is printed or
  // rendered.
  if (!options.wav.empty()) CheckOutputFile(options.wav);

  std::string notes;
  // The count is asked and not the text, so an empty --string "" still counts as given.
  if (options.string_option->count() > 0) {
    if (!options.digits.empty()) {
      throw CommandLineError(
          Translate("CommandLine", "give either DIGITS or --string NOTES"));
    }
    // The key defaults to 0, which is also a valid K; only the count shows that --key was typed.
    if (options.key_option->count() > 0) {
      throw UsageError(Translate("CommandLine",
                                 "--key goes with DIGITS, not with --string"));
    }
    notes = options.string;
  } else {
    if (options.digits.empty()) {
      throw CommandLineError(Translate("CommandLine", "missing DIGITS"));
    }
    // A single digit would give 1 / 2 = 0 pairs, so it is refused before the division.
    if (options.digits.size() < 2) {
      throw UsageError(
          Translate("CommandLine",
                    "DIGITS needs at least one pair of digits, as after "
                    "PLAY"));
    }
    // A note digit and a length digit make a pair. Whole pairs are counted: five digits give 5 / 2
    // = 2.
    const int pairs = static_cast<int>(options.digits.size() / 2);
    notes = PlayDigitsNoteString(options.digits, pairs,
                                 static_cast<int>(options.key));
  }

  // The stream the car plays, from a headless car that makes no sound.
  CarSoundOptions car;
  car.sound_card = false;
  // The port lives only for this statement; the stream is a vector of its own and outlasts it.
  const std::vector<StreamEvent> stream =
      MakeCarSoundPort(std::move(car))->midi_generator().StringStream(notes);

  std::cout << notes << "\n";
  for (const StreamEvent& event : stream) std::cout << EventLine(event) << "\n";
  // The listing is out before the rendering starts, which may still fail.
  std::cout.flush();

  if (!options.wav.empty()) {
    const std::optional<Rendering> rendering = RenderStream(stream);
    if (!rendering) {
      throw std::runtime_error(
          Translate("CommandLine",
                    "cannot load the General MIDI soundfont (package "
                    "timgm6mb-soundfont)"));
    }
    // A cut melody is only a warning: the shortened file is still written and the exit code stays
    // 0.
    if (rendering->truncated) {
      std::cerr << "varnock-sim melody: "
                << Translate("CommandLine", "the melody is cut at 600 s")
                << "\n";
    }
    const std::vector<uint8_t> image =
        MakeWaveImage(rendering->samples, 2, rendering->sample_rate);
    WriteOutputFile(options.wav, image);
  }
  return 0;
}

}  // namespace

CommandAction DefineMelodyCommand(CLI::App& app) {
  auto options = std::make_shared<MelodyOptions>();
  // Kept as pointers in the options, since PlayMelody asks them whether they were given. The check
  // to 0 to 7 also makes the later cast to int lossless.
  options->key_option =
      app.add_option(
             "--key", options->key,
             Translate("CommandLine",
                       "moves the notes K steps up the scale, as KEY K does "
                       "(0 to 7, default 0)"))
          ->type_name("K")
          ->check(WholeNumber(0, 7));
  options->string_option =
      app.add_option(
             "--string", options->string,
             Translate(
                 "CommandLine",
                 "a note string, such as c#5,N60,I130, instead of DIGITS"))
          ->type_name("NOTES");
  app.add_option(
         "--wav", options->wav,
         Translate("CommandLine",
                   "renders the melody with the General MIDI soundfont into "
                   "FILE"))
      ->type_name("FILE");
  // Not marked as required, because --string can take its place; PlayMelody reports when both are
  // missing.
  app.add_option("DIGITS", options->digits,
                 Translate("CommandLine",
                           "the hex digits after PLAY: a note and a length for "
                           "each note"));
  return [options] { return PlayMelody(*options); };
}

}  // namespace varnock::cli
