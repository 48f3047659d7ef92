#pragma once

// The files of the command line's cases: reading and writing them, the
// inputs a case makes (names with bytes that are no UTF-8, hex, waves of
// noise, speech) and the kinds of output it checks (PNG, PDF).

#include <filesystem>
#include <stdexcept>
#include <string>

namespace cli_cases {

/// A mistake in the table or the runner's own trouble, as opposed to a case
/// whose command did the wrong thing.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The bytes of the file at path; throws TableError when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes bytes into the file at path, making its folders; throws TableError.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
/// A file name of the table with each \xHH written as its byte, so that a
/// case can name a file that is no UTF-8, which TOML cannot hold.
std::string NameBytes(const std::string& name);
/// "00 CA 19" as bytes.
std::string HexBytes(const std::string& hex);
/// A mono 16-bit wave file of white noise of the given amplitude (0 for
/// silence), always the same noise.
std::string NoiseWave(double seconds, int rate, int amplitude);
/// Speaks text with espeak-ng into a wave file; throws TableError.
void Speak(const std::string& text, const std::string& voice,
           int words_per_minute, const std::filesystem::path& path);
/// Whether bytes are a PNG file whose header gives side x side pixels.
bool IsSquarePng(const std::string& bytes, int side);
/// How many pages a PDF file's bytes hold, as its page objects count them;
/// -1 for bytes that are no PDF file.
int PdfPages(const std::string& bytes);

}  // namespace cli_cases
