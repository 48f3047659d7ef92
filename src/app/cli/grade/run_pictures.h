#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/scratch_file.h"
#include "tasks/variant_run.h"

namespace varnock::cli {

/// The pictures of a class's runs, put in a scratch file as the runs come
/// back, so that a report that shows them holds one at a time rather than
/// all of them until it is written. The file is made with the first
/// picture.
class RunPictures {
 public:
  /// Keeps png as the picture of run, the run as it lies in the grades the
  /// report reads; throws UsageError when it cannot be kept.
  void Keep(const VariantRun& run, std::string_view png);
  /// The picture kept for run; "" when none was. Throws UsageError when it
  /// cannot be read back.
  std::string PictureOf(const VariantRun& run) const;

 private:
  std::unique_ptr<ScratchFile> file_;
  std::map<const VariantRun*, ScratchFile::Span> kept_;
};

}  // namespace varnock::cli
