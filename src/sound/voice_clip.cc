/*
 * Turns a voice number into either the name of a stored clip or the path of a file in the
 * program's WAV folder. A number outside the known ranges, or one whose file is not found, gives a
 * default VoiceClip.
 */
#include "sound/voice_clip.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "base/ascii.h"

namespace varnock {
namespace {

// Pads to two digits: "EN_M_" and 7 give "EN_M_07WAV".
std::string Numbered(const char* prefix, int n) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%.2dWAV", prefix, n);
  return name;
}

// The entry of folder called name, exactly or else in any case.
std::optional<std::filesystem::path> FindEntry(
    const std::filesystem::path& folder, std::string_view name,
    bool want_folder) {
  std::error_code error;
  const std::filesystem::path exact = folder / std::string(name);
  const auto is_wanted = [&](const std::filesystem::path& path) {
    return want_folder ? std::filesystem::is_directory(path, error)
                       : std::filesystem::is_regular_file(path, error);
  };
  // The exact name wins over one that differs in case, and finding it saves reading the folder.
  if (is_wanted(exact)) return exact;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return std::nullopt;
  for (const std::filesystem::directory_entry& entry : it) {
    if (EqualsIgnoringCase(entry.path().filename().string(), name) &&
        is_wanted(entry.path())) {
      return entry.path();
    }
  }
  return std::nullopt;
}

}  // namespace

VoiceClip ChooseVoiceClip(int16_t number,
                          const std::filesystem::path& program_folder) {
  if (number >= 0 && number <= 93) {
    return {VoiceClip::Kind::kStored, Numbered("EN_M_", number)};
  }
  if (number >= 100 && number <= 193) {
    // The second voice reuses the numbering from 0: 105 gives "EN_F_05WAV".
    return {VoiceClip::Kind::kStored, Numbered("EN_F_", number - 100)};
  }
  // Files keep the whole number in their name, so 305 looks for "305.WAV".
  if (number >= 300 && number <= 393 && !program_folder.empty()) {
    const std::optional<std::filesystem::path> folder =
        FindEntry(program_folder, "WAV", true);
    if (folder) {
      const std::optional<std::filesystem::path> file =
          FindEntry(*folder, std::to_string(number) + ".WAV", false);
      if (file) return {VoiceClip::Kind::kFile, file->string()};
    }
  }
  return {};
}

std::string ClockClipName(std::string_view text) {
  return "EN_BS_" + std::string(text) + "WAV";
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  // On Linux this link names the running executable. If it cannot be read the result is empty,
  // which ChooseVoiceClip takes as having no folder to search.
  const std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

}  // namespace varnock
