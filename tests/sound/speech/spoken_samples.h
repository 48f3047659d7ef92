#pragma once

#include <string>
#include <vector>

namespace varnock::testing {

/// A folder of its own under the system's temporary folder, removed with
/// everything in it when this object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Speaks text with espeak-ng into a WAV file (22050 Hz mono) at path;
/// voice e.g. "en-us+m3", words_per_minute e.g. 130. False on failure.
bool Speak(const std::string& text, const std::string& voice,
           int words_per_minute, const std::string& path);

/// Writes 16-bit PCM WAV file at path from interleaved samples.
void WriteWav(const std::string& path, const std::vector<short>& samples,
              int channels, int rate_hz);

}  // namespace varnock::testing
