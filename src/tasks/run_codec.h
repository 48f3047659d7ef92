#pragma once

#include <string>
#include <string_view>

#include "tasks/task_run.h"

namespace varnock {

/// The bytes of a run, for a worker process to hand it to the grader;
/// DecodeVariantRun gives back an equal run, every number bit for bit.
std::string EncodeVariantRun(const VariantRun& run);

/// Reads a run from the front of bytes and drops what it read; throws
/// std::runtime_error when bytes end early.
VariantRun DecodeVariantRun(std::string_view& bytes);

/// Codec pieces shared with the worker protocol: a length-prefixed text.
void AppendText(std::string& out, std::string_view text);
std::string TakeText(std::string_view& bytes);
/// Whether a whole text stands at the front of bytes, as a pipe may hold
/// half of one.
bool HasText(std::string_view bytes);

}  // namespace varnock
