/*
 * Supplies sound files for the speech tests, either spoken by the espeak-ng program or written
 * from samples, and a temporary folder to keep them in.
 */
#include "spoken_samples.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace varnock::testing {
namespace {

// Makes text one shell word. A single quote closes the quoting, is added escaped, and opens it
// again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Low byte first, as WAV needs. Negative samples keep their two's complement bits: -2 is written
// as FE FF.
void Put16(std::ofstream& out, int value) {
  out.put(static_cast<char>(value & 0xFF));
  out.put(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::ofstream& out, long value) {
  Put16(out, static_cast<int>(value & 0xFFFF));
  Put16(out, static_cast<int>((value >> 16) & 0xFFFF));
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "varnock-speech-XXXXXX")
          .string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing a filesystem error, which must
  // not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool Speak(const std::string& text, const std::string& voice,
           int words_per_minute, const std::string& path) {
  const std::string command = "espeak-ng -v " + Quote(voice) + " -s " +
                              std::to_string(words_per_minute) + " -w " +
                              Quote(path) + " " + Quote(text) +
                              " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(path);
}

void WriteWav(const std::string& path, const std::vector<short>& samples,
              int channels, int rate_hz) {
  std::ofstream out(path, std::ios::binary);
  const long data_bytes = static_cast<long>(samples.size()) * 2;
  out.write("RIFF", 4);
  // The size counts what follows this field: 36 header bytes and the samples.
  Put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, rate_hz);
  Put32(out, static_cast<long>(rate_hz) * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, data_bytes);
  for (short s : samples) Put16(out, s);
}

}  // namespace varnock::testing
