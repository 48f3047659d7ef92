// Accuracy of the speech commands on phrases spoken by espeak-ng: prints
// a table of right, missed and wrong phrases for each voice and speed,
// with white noise at several levels, how many sentences outside the
// grammar were taken for a command, and the real-time factor.
//
//   speech_accuracy [--voices checking|tuning] [--cache DIR] [--dump]
//
// The checking voices and sentences are never used to choose the limits
// of the recogniser; the tuning ones are. --cache keeps the spoken
// recordings in DIR between runs; --dump prints one line per utterance
// with the recogniser's measures.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sound/speech/command_recognizer.h"
#include "sound/speech/phrase_list.h"
#include "sound/speech/speech_audio.h"

namespace varnock {
namespace {

constexpr int kSpeeds[] = {120, 160, 200};

// Voices the recogniser's limits were chosen on.
const std::vector<std::string> kTuningVoices = {
    "en-us+m3",  "en-us+f3",      "en+m1",        "en-gb-scotland+f2",
    "en-029+m4", "en-gb-x-rp+f4", "en-us-nyc+m2", "en-gb-x-gbclan+f1",
};
// Voices kept apart to check the limits on.
const std::vector<std::string> kCheckingVoices = {
    "en-us+m7",          "en-us+f5",  "en+f3",         "en-gb-x-gbcwmd+m5",
    "en-gb-scotland+m6", "en-029+f1", "en-gb-x-rp+m2", "en-us-nyc+f4",
};

// Short sentences and near-miss words outside the grammar.
const std::vector<std::string> kTuningStrangers = {
    "Yellow",
    "Fellow",
    "Go forward",
    "Hello there",
    "Light",
    "The weather is nice today",
    "Turn around please",
    "Stop",
    "Bag",
    "Night",
    "What is your name",
    "Sing me a song",
    "What time is dinner",
    "Good morning",
    "Backward",
    "Halo",
    "Lift",
    "Ride",
    "Turn left now",
    "Move back",
};
const std::vector<std::string> kCheckingStrangers = {
    "Mellow",      "Below",      "Follow",      "Bright",      "Fight",
    "Black",       "Pack",       "Laughed",     "Forest",      "Hello robot",
    "Go back",     "Turn right", "What a song", "Sing along",  "Time to go",
    "Where is it", "Come here",  "Not now",     "Please wait", "How are you",
};

// Signal-to-noise ratios tried, in dB; 0 stands for no noise.
constexpr double kNoiseLevels[] = {0.0, 30.0, 20.0, 10.0};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// Speaks text into folder (once) and returns it as 16 kHz samples.
std::vector<int16_t> Spoken(const std::string& folder, const std::string& text,
                            const std::string& voice, int speed) {
  std::string name = voice + "_" + std::to_string(speed) + "_" + text;
  for (char& c : name) {
    if (c == ' ' || c == '+') c = '_';
  }
  const std::string path = folder + "/" + name + ".wav";
  if (!std::filesystem::exists(path)) {
    const std::string command = "espeak-ng -v " + Quote(voice) + " -s " +
                                std::to_string(speed) + " -w " + Quote(path) +
                                " " + Quote(text) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "espeak-ng cannot speak \"%s\" as %s\n",
                   text.c_str(), voice.c_str());
      std::exit(2);
    }
  }
  return ReadSpeechFile(path);
}

// One spoken item of a stream: where it lies, in samples, and the code it
// should give (0 for none).
struct Item {
  std::string label;
  int code = 0;
  std::size_t start = 0;
  std::size_t end = 0;
};

// Items spoken one after another with pauses between them, as a pupil
// talking to the car would, and white noise snr_db below the speech over
// the whole stream (none when snr_db is 0).
class Stream {
 public:
  static constexpr std::size_t kPause = kSpeechSampleRate * 3 / 2;

  Stream() : samples_(kPause, 0) {}

  void Add(const std::vector<int16_t>& speech, int code,
           const std::string& label) {
    items_.push_back(
        {label, code, samples_.size(), samples_.size() + speech.size()});
    samples_.insert(samples_.end(), speech.begin(), speech.end());
    samples_.insert(samples_.end(), kPause, 0);
    speech_power_ += SpeechPower(speech);
  }

  void AddNoise(double snr_db, uint32_t seed) {
    if (snr_db == 0.0 || items_.empty()) return;
    AddWhiteNoise(samples_, speech_power_ / static_cast<double>(items_.size()),
                  snr_db, seed);
  }

  const std::vector<int16_t>& samples() const { return samples_; }
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<int16_t> samples_;
  std::vector<Item> items_;
  double speech_power_ = 0.0;
};

struct Tally {
  int right = 0;
  int missed = 0;
  int wrong = 0;
  void Add(const Tally& other) {
    right += other.right;
    missed += other.missed;
    wrong += other.wrong;
  }
  int total() const { return right + missed + wrong; }
};

class Bench {
 public:
  Bench(CommandRecognizer& recognizer, bool dump)
      : recognizer_(recognizer), dump_(dump) {}

  // Feeds the stream in 50 ms pieces, as the microphone does, and judges
  // each item by the codes accepted while it was spoken: right when
  // exactly its code, wrong when any other, else missed. A code accepted
  // outside every item counts as wrong too.
  Tally Hear(const Stream& stream) {
    const std::vector<int16_t>& scene = stream.samples();
    const std::clock_t start = std::clock();
    std::vector<UtteranceResult> results;
    constexpr std::size_t kPiece = kSpeechSampleRate / 20;
    for (std::size_t at = 0; at < scene.size(); at += kPiece) {
      const std::size_t n = std::min(kPiece, scene.size() - at);
      for (UtteranceResult& r :
           recognizer_.AcceptAudio(std::span(scene).subspan(at, n))) {
        results.push_back(std::move(r));
      }
    }
    for (UtteranceResult& r : recognizer_.Finish()) results.push_back(r);
    cpu_s_ += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    audio_s_ += static_cast<double>(scene.size()) / kSpeechSampleRate;

    const std::vector<Item>& items = stream.items();
    std::vector<std::vector<int>> codes(items.size());
    for (const UtteranceResult& r : results) {
      // The item the utterance overlaps most.
      int best = -1;
      double best_overlap = 0.0;
      for (std::size_t i = 0; i < items.size(); ++i) {
        const double a =
            static_cast<double>(items[i].start) / kSpeechSampleRate;
        const double b = static_cast<double>(items[i].end) / kSpeechSampleRate;
        const double overlap = std::min(b, r.end_s) - std::max(a, r.start_s);
        if (overlap > best_overlap) {
          best_overlap = overlap;
          best = static_cast<int>(i);
        }
      }
      const std::string label = best >= 0 ? items[best].label : "(pause)";
      const int expected = best >= 0 ? items[best].code : 0;
      if (dump_) {
        std::printf(
            "%s\t%d\t%s\tcoverage %.2f\tmargin %.1f\tratio %.1f\tscore "
            "%.1f\tamong words %s\t%s\n",
            label.c_str(), expected, r.hypothesis.c_str(), r.coverage, r.margin,
            r.likelihood_ratio, r.score, r.among_words.c_str(),
            r.accepted ? "accepted" : "rejected");
      }
      if (!r.accepted) continue;
      if (best < 0) {
        stray_.push_back(DefaultPhraseList()[r.index]);
        continue;
      }
      codes[best].push_back(r.index + 1);
    }
    Tally tally;
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool other = false;
      for (int c : codes[i]) other = other || c != items[i].code;
      if (other) {
        ++tally.wrong;
        wrongs_.push_back(items[i].label + " as " +
                          DefaultPhraseList()[codes[i].front() - 1]);
      } else if (codes[i].empty()) {
        ++tally.missed;
      } else {
        ++tally.right;
      }
    }
    return tally;
  }

  double rtf() const { return audio_s_ > 0 ? cpu_s_ / audio_s_ : 0.0; }
  const std::vector<std::string>& wrongs() const { return wrongs_; }
  const std::vector<std::string>& stray() const { return stray_; }

 private:
  CommandRecognizer& recognizer_;
  bool dump_;
  double cpu_s_ = 0.0;
  double audio_s_ = 0.0;
  std::vector<std::string> wrongs_;
  std::vector<std::string> stray_;
};

std::string Cell(const Tally& t) {
  char cell[32];
  std::snprintf(cell, sizeof cell, "%d/%d/%d", t.right, t.missed, t.wrong);
  return cell;
}

int Run(int argc, char** argv) {
  bool checking = true;
  bool dump = false;
  std::string cache;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--voices" && i + 1 < argc) {
      checking = std::string(argv[++i]) != "tuning";
    } else if (arg == "--cache" && i + 1 < argc) {
      cache = argv[++i];
    } else if (arg == "--dump") {
      dump = true;
    } else {
      std::fprintf(stderr,
                   "usage: speech_accuracy [--voices checking|tuning] "
                   "[--cache DIR] [--dump]\n");
      return 2;
    }
  }
  const bool temporary = cache.empty();
  if (temporary) {
    cache = (std::filesystem::temp_directory_path() /
             ("varnock-speech-accuracy-" + std::to_string(::getpid())))
                .string();
  }
  std::filesystem::create_directories(cache);

  std::string error;
  auto recognizer = CommandRecognizer::Create(DefaultPhraseList(),
                                              ModelPaths::Default(), &error);
  if (recognizer == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const std::vector<std::string>& voices =
      checking ? kCheckingVoices : kTuningVoices;
  const std::vector<std::string>& strangers =
      checking ? kCheckingStrangers : kTuningStrangers;
  const std::vector<std::string>& phrases = DefaultPhraseList();
  Bench bench(*recognizer, dump);

  std::printf(
      "Speech commands, %s voices: right/missed/wrong of %zu phrases\n\n",
      checking ? "checking" : "tuning", phrases.size());
  std::string table =
      "| Voice | 120 wpm | 160 wpm | 200 wpm |\n|---|---|---|---|\n";
  std::map<double, Tally> by_noise;
  uint32_t seed = 1;
  for (const std::string& voice : voices) {
    table += "| " + voice + " |";
    for (int speed : kSpeeds) {
      for (double snr : kNoiseLevels) {
        Stream stream;
        for (std::size_t i = 0; i < phrases.size(); ++i) {
          stream.Add(Spoken(cache, phrases[i], voice, speed),
                     static_cast<int>(i) + 1,
                     "\"" + phrases[i] + "\" by " + voice + " at " +
                         std::to_string(speed) + ", noise " +
                         std::to_string(static_cast<int>(snr)));
        }
        stream.AddNoise(snr, seed++);
        const Tally t = bench.Hear(stream);
        by_noise[snr].Add(t);
        if (snr == 0.0) table += " " + Cell(t) + " |";
      }
    }
    table += "\n";
  }
  std::printf("%s", table.c_str());

  std::printf("\n| Noise | Right | Missed | Wrong |\n|---|---|---|---|\n");
  for (double snr : kNoiseLevels) {
    const Tally& t = by_noise[snr];
    std::string name = "none";
    if (snr != 0.0) name = std::to_string(static_cast<int>(snr)) + " dB below";
    std::printf("| %s | %d of %d (%.0f %%) | %d | %d |\n", name.c_str(),
                t.right, t.total(), 100.0 * t.right / t.total(), t.missed,
                t.wrong);
  }

  table = "\n| Voice | Sentences outside the grammar taken |\n|---|---|\n";
  std::vector<std::string> wrong_before = bench.wrongs();
  for (const std::string& voice : voices) {
    Stream stream;
    for (const std::string& sentence : strangers) {
      stream.Add(Spoken(cache, sentence, voice, 160), 0,
                 "\"" + sentence + "\" by " + voice);
    }
    const Tally t = bench.Hear(stream);
    table += "| " + voice + " | " + std::to_string(t.wrong) + " of " +
             std::to_string(strangers.size()) + " |\n";
  }
  std::printf("%s", table.c_str());
  std::printf("\nWrong codes and sentences taken:\n");
  for (const std::string& w : bench.wrongs()) std::printf("  %s\n", w.c_str());
  std::printf("Codes heard in pauses: %zu\n", bench.stray().size());
  std::printf(
      "\nReal-time factor: %.3f (processor seconds a second of audio)\n",
      bench.rtf());
  if (temporary) std::filesystem::remove_all(cache);
  return 0;
}

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) { return varnock::Run(argc, argv); }
