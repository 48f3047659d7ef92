#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "sound/car_sound_port.h"
#include "sound/offline_render.h"
#include "sound/play_digits.h"
#include "sound/wave_file.h"

namespace varnock::cli {
namespace {

constexpr std::string_view kUsage =
    "varnock-sim melody [--key K] [--wav FILE] DIGITS, or "
    "varnock-sim melody --string NOTES [--wav FILE]";

// "delta STATUS DATA..." with one data byte for program changes and
// channel pressure, two for the rest.
std::string EventLine(const StreamEvent& event) {
  char line[40];
  const uint8_t kind = event.status() & 0xF0;
  if (kind == 0xC0 || kind == 0xD0) {
    std::snprintf(line, sizeof line, "%u %02X %02X", event.delta,
                  event.status(), event.data1());
  } else {
    std::snprintf(line, sizeof line, "%u %02X %02X %02X", event.delta,
                  event.status(), event.data1(), event.data2());
  }
  return line;
}

}  // namespace

int MelodyCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const std::optional<int64_t> key = arguments.TakeInteger("--key", 0, 7);
  const std::optional<std::string> string = arguments.TakeOption("--string");
  const std::optional<std::string> wav = arguments.TakeOption("--wav");
  if (wav) CheckOutputFile(*wav);

  std::string notes;
  if (string) {
    arguments.Positionals(0, kUsage);
    if (key) throw UsageError("--key goes with DIGITS, not with --string");
    notes = *string;
  } else {
    const std::string digits = arguments.Positionals(1, kUsage)[0];
    if (digits.size() < 2) {
      throw UsageError(
          "DIGITS needs at least one pair of digits, as after "
          "PLAY");
    }
    const int pairs = static_cast<int>(digits.size() / 2);
    notes =
        PlayDigitsNoteString(digits, pairs, static_cast<int>(key.value_or(0)));
  }

  // The stream the car plays, from a headless car that makes no sound.
  CarSoundOptions car;
  car.sound_card = false;
  const std::vector<StreamEvent> stream =
      MakeCarSoundPort(std::move(car))->midi_generator().StringStream(notes);

  std::cout << notes << "\n";
  for (const StreamEvent& event : stream) std::cout << EventLine(event) << "\n";
  std::cout.flush();

  if (wav) {
    const std::optional<Rendering> rendering = RenderStream(stream);
    if (!rendering) {
      throw std::runtime_error(
          "cannot load the General MIDI soundfont (package "
          "timgm6mb-soundfont)");
    }
    if (rendering->truncated) {
      std::cerr << "varnock-sim melody: the melody is cut at 600 s\n";
    }
    const std::vector<uint8_t> image =
        MakeWaveImage(rendering->samples, 2, rendering->sample_rate);
    WriteOutputFile(*wav, image);
  }
  return 0;
}

}  // namespace varnock::cli
