/*
 * Appends pictures to one scratch file and finds them again by the run's address, so a run must
 * not move between Keep and PictureOf.
 */
#include "cli/grade/run_pictures.h"

#include "base/files.h"
#include "cli/command_line.h"

namespace varnock::cli {

void RunPictures::Keep(const VariantRun& run, std::string_view png) {
  try {
    if (!file_) file_ = std::make_unique<ScratchFile>();
    kept_[&run] = file_->Append(png);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

std::string RunPictures::PictureOf(const VariantRun& run) const {
  const auto kept = kept_.find(&run);
  // Returning here also covers a file_ not yet made.
  if (kept == kept_.end()) return "";
  try {
    return file_->Read(kept->second);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

}  // namespace varnock::cli
