/*
 * Names the voice clips that announce a time and, on request, joins their sound into one wave
 * file. DefineClockCommand binds the options to a shared ClockOptions; Announce later checks the
 * output path, settles the time, prints the clip names and writes the file.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "interpreter/environment.h"
#include "sound/clip_store.h"
#include "sound/pcm_convert.h"
#include "sound/talking_clock.h"
#include "sound/wave_file.h"

namespace varnock::cli {
namespace {

constexpr int kClipRate = 16000;

// Gives -1 for text that is empty, longer than two characters, not a number to its very end or
// above hi. ParseTime takes a negative result as a refusal.
int Number(std::string_view text, int hi) {
  int value = -1;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.size() > 2 || ec != std::errc() || ptr != end ||
      value > hi) {
    return -1;
  }
  return value;
}

// Hour and minute of "H:MM" or "HH:MM".
std::pair<int, int> ParseTime(const std::string& text) {
  const std::size_t colon = text.find(':');
  const int hour = colon == std::string::npos
                       ? -1
                       : Number(std::string_view(text).substr(0, colon), 23);
  // A difference of 3 means exactly two characters after the colon: "9:05" has 4 - 1 and passes as
  // 9 and 5, while "9:5" has 3 - 1 and is refused.
  const int minute = colon == std::string::npos || text.size() - colon != 3
                         ? -1
                         : Number(std::string_view(text).substr(colon + 1), 59);
  if (hour < 0 || minute < 0) {
    throw UsageError(FillTemplate(
        Translate("CommandLine",
                  "--at needs a time from 00:00 to 23:59, not \"{0}\""),
        {text}));
  }
  return {hour, minute};
}

struct ClockOptions {
  std::string at;
  // Owned by the app, which must outlive the action. Its count tells a missing --at from an empty
  // one, which ParseTime refuses.
  const CLI::Option* at_option = nullptr;
  std::string wav;
};

int Announce(const ClockOptions& options) {
  if (!options.wav.empty()) CheckOutputFile(options.wav);

  std::pair<int, int> time;
  if (options.at_option->count() > 0) {
    time = ParseTime(options.at);
  } else {
    const std::tm now = SystemEnvironment().local_time();
    time = {now.tm_hour, now.tm_min};
  }
  const std::array<std::string, 6> clips =
      ClockAnnouncement(time.first, time.second);
  for (const std::string& clip : clips) std::cout << clip << "\n";
  std::cout.flush();

  if (!options.wav.empty()) {
    std::vector<int16_t> samples;
    for (const std::string& clip : clips) {
      const std::optional<std::vector<int16_t>> pcm = DecodeWave(
          FindClip(clip).value_or(std::span<const uint8_t>{}), 1, kClipRate);
      if (!pcm) {
        throw std::runtime_error(FillTemplate(
            Translate("CommandLine", "the clip {0} is unreadable"), {clip}));
      }
      samples.insert(samples.end(), pcm->begin(), pcm->end());
    }
    // Reached only when every clip has been decoded, so a clip that fails leaves an old file
    // alone, although the names are already printed.
    const std::vector<uint8_t> image = MakeWaveImage(samples, 1, kClipRate);
    WriteOutputFile(options.wav, image);
  }
  return 0;
}

}  // namespace

CommandAction DefineClockCommand(CLI::App& app) {
  auto options = std::make_shared<ClockOptions>();
  options->at_option =
      app.add_option(
             "--at", options->at,
             Translate("CommandLine",
                       "the time to announce (default: the computer's clock)"))
          ->type_name("HH:MM");
  app.add_option("--wav", options->wav,
                 Translate("CommandLine", "writes the announcement into FILE"))
      ->type_name("FILE");
  return [options] { return Announce(*options); };
}

}  // namespace varnock::cli
