// Speaks every clip of the clip table with espeak-ng at build time and packs
// the wave images into one blob with a C++ index of names, offsets and sizes.
//
//   make_clips --table clips.tsv --espeak /usr/bin/espeak-ng
//              --voice EN_M_=en-us+m3 [--voice PREFIX=VOICE ...]
//              --blob clips.bin --index clip_index.inc
//
// Table rows are "name<TAB>rate<TAB>words"; blank lines and lines starting
// with '#' are skipped. A clip of 22050 Hz (espeak-ng's own rate) carries a
// fact chunk; other rates are resampled.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/pcm_convert.h"
#include "sound/wave_file.h"

extern char** environ;

namespace varnock {
namespace {

constexpr int kSpeakerRate = 22050;

struct ClipRow {
  std::string name;
  int rate = 0;
  std::string words;
  int line = 0;
};

struct Options {
  std::string table;
  std::string espeak;
  std::map<std::string, std::string> voices;  // name prefix -> voice
  std::string blob;
  std::string index;
};

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error(message);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) Fail(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--table") {
      options.table = value;
    } else if (arg == "--espeak") {
      options.espeak = value;
    } else if (arg == "--blob") {
      options.blob = value;
    } else if (arg == "--index") {
      options.index = value;
    } else if (arg == "--voice") {
      const std::size_t eq = value.find('=');
      if (eq == std::string::npos) Fail("--voice needs PREFIX=VOICE");
      options.voices[value.substr(0, eq)] = value.substr(eq + 1);
    } else {
      Fail("unknown option " + arg);
    }
  }
  if (options.table.empty() || options.espeak.empty() || options.blob.empty() ||
      options.index.empty()) {
    Fail("--table, --espeak, --blob and --index are all needed");
  }
  return options;
}

std::vector<ClipRow> ReadTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  std::vector<ClipRow> rows;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    ClipRow row;
    std::string rate;
    if (!std::getline(fields, row.name, '\t') ||
        !std::getline(fields, rate, '\t') || !std::getline(fields, row.words) ||
        row.words.empty()) {
      Fail(path + ":" + std::to_string(line) + ": needs name, rate, words");
    }
    row.rate = std::atoi(rate.c_str());
    if (row.rate < 8000 || row.rate > 48000) {
      Fail(path + ":" + std::to_string(line) + ": bad rate " + rate);
    }
    row.line = line;
    rows.push_back(row);
  }
  return rows;
}

std::string VoiceFor(const Options& options, const std::string& name) {
  std::string best;
  std::string voice;
  for (const auto& [prefix, v] : options.voices) {
    if (name.rfind(prefix, 0) == 0 && prefix.size() >= best.size()) {
      best = prefix;
      voice = v;
    }
  }
  if (voice.empty()) Fail("no --voice for the clip " + name);
  return voice;
}

// Runs espeak-ng without a shell and returns what it writes on stdout.
std::vector<uint8_t> Speak(const std::string& espeak, const std::string& voice,
                           const std::string& words) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) Fail("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  // espeak-ng probes the sound card even when it writes to stdout; its
  // complaints on a machine without one are noise here.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  std::vector<std::string> args = {espeak, "-v", voice, "--stdout", words};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, espeak.c_str(), &actions, nullptr,
                                  argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  std::vector<uint8_t> out;
  if (spawned == 0) {
    uint8_t buffer[65536];
    for (;;) {
      const ssize_t got = read(pipe_fds[0], buffer, sizeof buffer);
      if (got <= 0) break;
      out.insert(out.end(), buffer, buffer + got);
    }
  }
  close(pipe_fds[0]);
  if (spawned != 0) Fail("cannot run " + espeak + ": " + strerror(spawned));
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail(espeak + " failed on \"" + words + "\"");
  }
  return out;
}

std::vector<uint8_t> MakeClip(const Options& options, const ClipRow& row) {
  const std::vector<uint8_t> spoken =
      Speak(options.espeak, VoiceFor(options, row.name), row.words);
  const std::optional<WaveInfo> info = ReadWaveInfo(spoken);
  if (!info || info->format_tag != 1 || info->bits_per_sample != 16 ||
      info->channels != 1 || info->Frames() == 0) {
    Fail("espeak-ng gave no mono 16-bit sound for " + row.name);
  }
  std::vector<int16_t> samples(info->Frames());
  std::memcpy(samples.data(), spoken.data() + info->data_offset,
              samples.size() * 2);
  const int rate = static_cast<int>(info->sample_rate);
  if (rate != row.rate) {
    samples = ConvertPcm16(samples, 1, rate, 1, row.rate);
  }
  return MakeWaveImage(samples, 1, row.rate, row.rate == kSpeakerRate);
}

// Writes through a temporary file so that a failed run leaves nothing that
// looks up to date.
void WriteFile(const std::string& path, const void* data, std::size_t size) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data),
              static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, path);
}

int Main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const std::vector<ClipRow> rows = ReadTable(options.table);
  std::vector<uint8_t> blob;
  std::ostringstream index;
  index << "// Generated by make_clips from " << options.table
        << "; do not edit.\n";
  for (const ClipRow& row : rows) {
    const std::vector<uint8_t> clip = MakeClip(options, row);
    index << "{\"" << row.name << "\", " << blob.size() << "u, " << clip.size()
          << "u},\n";
    blob.insert(blob.end(), clip.begin(), clip.end());
    // Keeps every image 2-byte aligned inside the blob.
    if (blob.size() % 2 != 0) blob.push_back(0);
  }
  WriteFile(options.blob, blob.data(), blob.size());
  const std::string index_text = index.str();
  WriteFile(options.index, index_text.data(), index_text.size());
  return 0;
}

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) {
  try {
    return varnock::Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "make_clips: " << e.what() << "\n";
    return 1;
  }
}
