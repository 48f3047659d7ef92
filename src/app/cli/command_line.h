#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace varnock::cli {

/// Bad input, such as a file that cannot be read or a value out of range;
/// its message is printed on one line after the command's name and the
/// command exits with code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A command line that does not fit the command; as UsageError, with the
/// command's usage line added to the message.
class CommandLineError : public UsageError {
 public:
  using UsageError::UsageError;
};

/// The argument that stands for standard input where a program file is
/// expected.
inline constexpr std::string_view kStandardInput = "-";

/// Reads a program (at most kMaxProgramFileBytes) from the file at path, or
/// from standard input when path is "-"; throws UsageError naming the file
/// and the reason.
std::string ReadProgramFile(const std::string& path);

/// The program's name in messages: its path, or "<stdin>" for "-".
std::string ProgramName(const std::string& path);

/// The argument that stands for standard output where a command's output
/// file is expected (-o -).
inline constexpr std::string_view kStandardOutput = "-";

/// Checks before any work that an output file can be written there; throws
/// UsageError with the reason.
void CheckOutputFile(const std::string& path);
/// As CheckOutputFile, for an output that may be standard output ("-"),
/// which needs no check.
void CheckOutput(const std::string& path);

/// Replaces the output file with bytes through a temporary file, so that a
/// failure leaves any old file as it was; a link in its place is followed or
/// replaced as at_link says; throws UsageError with the reason.
void WriteOutputFile(const std::string& path, std::string_view bytes,
                     AtLink at_link = AtLink::kFollow);
void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);
/// The same with bytes that write hands on piece by piece
/// (ReplaceFileContents).
void WriteOutputFile(const std::string& path,
                     const std::function<void(const ByteSink&)>& write,
                     AtLink at_link = AtLink::kFollow);
/// Refuses an output file that is one of inputs (standard output, and
/// inputs that do not exist, never are), found as the same file whatever
/// the path or link that names it, as writing it would replace the input;
/// throws UsageError naming both.
void CheckOutputIsNoInput(const std::string& output,
                          const std::vector<std::string>& inputs);
/// As WriteOutputFile, or to standard output when path is "-".
void WriteOutput(const std::string& path, std::string_view bytes);
void WriteOutput(const std::string& path, std::span<const uint8_t> bytes);
void WriteOutput(const std::string& path,
                 const std::function<void(const ByteSink&)>& write);

}  // namespace varnock::cli
