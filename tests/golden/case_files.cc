/*
 * Reads and writes whole files as raw bytes, builds test inputs in memory or through espeak-ng,
 * and recognises PNG and PDF output by its bytes. The functions keep no state between calls. The
 * decoders, the noise maker and the checks work on strings used as byte buffers, leaving the disk
 * to ReadFile, WriteFile and Speak, which throw TableError.
 */
#include "case_files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

namespace cli_cases {
namespace {

// Appends the lowest byte first, the order RIFF needs: 22086 (0x5646) in 4 bytes becomes 46 56 00
// 00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TableError("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw TableError("cannot write " + path.string());
}

std::string NameBytes(const std::string& name) {
  std::string bytes;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "\\x") == 0 && i + 4 <= name.size() &&
        std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
        std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
      bytes += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
      // With the loop's own step this passes all four characters of the escape. A cut-off or
      // non-hex one, such as \xG1, is copied as it stands.
      i += 3;
    } else {
      bytes += name[i];
    }
  }
  return bytes;
}

std::string HexBytes(const std::string& hex) {
  std::string bytes;
  std::istringstream in(hex);
  // Splits at white space only, so "00CA" would be one number, cut to the single byte CA.
  for (std::string pair; in >> pair;) {
    bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return bytes;
}

std::string NoiseWave(double seconds, int rate, int amplitude) {
  const auto count = static_cast<uint32_t>(seconds * rate);
  std::string wave = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 of header less 8, plus 2 a sample. Half a
  // second at 22050 makes 11025 samples and a size of 22086.
  Put(wave, 36 + 2 * count, 4);
  wave += "WAVEfmt ";
  Put(wave, 16, 4);
  Put(wave, 1, 2);
  Put(wave, 1, 2);
  Put(wave, static_cast<uint32_t>(rate), 4);
  Put(wave, static_cast<uint32_t>(rate) * 2, 4);
  Put(wave, 2, 2);
  Put(wave, 16, 2);
  wave += "data";
  Put(wave, 2 * count, 4);
  uint32_t seed = 7;
  for (uint32_t i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The remainder shifts the range to -amplitude..amplitude. With amplitude 100 the first seed
    // gives 15648, 15648 % 201 is 171, and the sample is 71.
    const int sample =
        amplitude == 0
            ? 0
            : static_cast<int>(seed >> 16) % (2 * amplitude + 1) - amplitude;
    Put(wave, static_cast<uint32_t>(static_cast<uint16_t>(sample)), 2);
  }
  return wave;
}

void Speak(const std::string& text, const std::string& voice,
           int words_per_minute, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string speed = std::to_string(words_per_minute);
    execlp("espeak-ng", "espeak-ng", "-v", voice.c_str(), "-s", speed.c_str(),
           "-w", path.c_str(), text.c_str(), static_cast<char*>(nullptr));
    // Reached only when execlp fails; the nonzero code makes the parent throw.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      !std::filesystem::exists(path)) {
    throw TableError("espeak-ng could not speak \"" + text + "\"");
  }
}

bool IsSquarePng(const std::string& bytes, int side) {
  const auto number = [&bytes](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      value = value << 8 | static_cast<uint8_t>(bytes[i]);
    }
    return value;
  };
  // The length test must come first, as number reads up to byte 23 unchecked.
  return bytes.size() > 24 && bytes.starts_with("\x89PNG\r\n\x1a\n") &&
         bytes.compare(12, 4, "IHDR") == 0 &&
         number(16) == static_cast<uint32_t>(side) &&
         number(20) == static_cast<uint32_t>(side);
}

int PdfPages(const std::string& bytes) {
  if (!bytes.starts_with("%PDF-") || bytes.find("%%EOF") == std::string::npos) {
    return -1;
  }
  int pages = 0;
  // Matched as plain text with exactly one space, so page objects spelled otherwise or inside
  // compressed streams are not counted.
  const std::string_view page = "/Type /Page";
  for (std::size_t at = bytes.find(page); at != std::string::npos;
       at = bytes.find(page, at + page.size())) {
    // "/Type /Pages" is the tree that holds them.
    if (bytes.compare(at + page.size(), 1, "s") != 0) ++pages;
  }
  return pages;
}

}  // namespace cli_cases
