#pragma once

#include "cli/run/run_options.h"

namespace varnock::cli {

/// `run --state-at T`: makes the run as `run` makes it and plays it to tick
/// T, on past the program's end, printing what it writes on the way (and
/// the trace when asked), then the --state line of tick T. In the place of
/// a task the run is over when grading's is, and a tick after that is bad
/// input. Returns the exit code; throws UsageError for bad input.
int RunToTick(const RunOptions& options);

}  // namespace varnock::cli
