#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnock::cli {

/// A bad command line or input; its message is printed on one line and the
/// command exits with code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The arguments after the subcommand's name, consumed as they are read.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

  /// Removes a flag such as "--trace"; whether it was present.
  bool TakeFlag(std::string_view name);
  /// Removes "--name VALUE" (or "--name=VALUE"); the value if present.
  std::optional<std::string> TakeOption(std::string_view name);
  /// Removes "--name N" and reads N as an integer in lo..hi.
  std::optional<int64_t> TakeInteger(std::string_view name, int64_t lo,
                                     int64_t hi);
  /// The remaining arguments, which must be positional; exactly count of
  /// them.
  std::vector<std::string> Positionals(std::size_t count,
                                       std::string_view usage);
  /// The remaining arguments, which must be positional; at least one.
  std::vector<std::string> AllPositionals(std::string_view usage);

 private:
  void RejectOptions(std::string_view usage) const;

  std::vector<std::string> args_;
};

/// Reads a program file (at most kMaxProgramFileBytes); throws UsageError
/// naming the file and the reason.
std::string ReadProgramFile(const std::string& path);

/// Checks before any work that an output file can be written there; throws
/// UsageError with the reason.
void CheckOutputFile(const std::string& path);

/// Replaces the output file with bytes through a temporary file, so that a
/// failure leaves any old file as it was; throws UsageError with the reason.
void WriteOutputFile(const std::string& path, std::string_view bytes);
void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace varnock::cli
