#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace varnock {

/// What VOICEX n plays.
struct VoiceClip {
  enum class Kind {
    /// Nothing: a number outside the ranges, or a user file that is missing.
    kNone,
    /// A clip of the clip store, by name.
    kStored,
    /// A wave file of the user's WAV folder, by path.
    kFile,
  };
  Kind kind = Kind::kNone;
  /// The clip's name ("EN_M_07WAV") or the file's path.
  std::string name;
};

/// Chooses the clip of VOICEX number: 0..93 the M voice ("EN_M_%.2dWAV"),
/// 100..193 the F voice (number - 100), 300..393 the file "<number>.WAV" in
/// the folder "WAV" of program_folder when it exists, anything else nothing.
/// The folder and file names are matched without regard to case when the
/// exact spelling is absent, as on the system the clips were made for.
VoiceClip ChooseVoiceClip(int16_t number,
                          const std::filesystem::path& program_folder);

/// The clip store's name of a clock clip: "EN_BS_" + text + "WAV".
std::string ClockClipName(std::string_view text);

/// The folder of the running executable; empty when it cannot be found.
std::filesystem::path ExecutableFolder();

}  // namespace varnock
