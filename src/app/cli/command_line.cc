#include "cli/command_line.h"

#include <charconv>

#include "base/files.h"
#include "interpreter/program_text.h"

namespace varnock::cli {

bool Arguments::TakeFlag(std::string_view name) {
  for (auto it = args_.begin(); it != args_.end(); ++it) {
    if (*it == name) {
      args_.erase(it);
      return true;
    }
  }
  return false;
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  const std::string prefix = std::string(name) + "=";
  for (auto it = args_.begin(); it != args_.end(); ++it) {
    if (*it == name) {
      if (it + 1 == args_.end()) {
        throw UsageError(std::string(name) + " needs a value");
      }
      std::string value = *(it + 1);
      args_.erase(it, it + 2);
      return value;
    }
    if (it->rfind(prefix, 0) == 0) {
      std::string value = it->substr(prefix.size());
      args_.erase(it);
      return value;
    }
  }
  return std::nullopt;
}

std::optional<int64_t> Arguments::TakeInteger(std::string_view name, int64_t lo,
                                              int64_t hi) {
  const std::optional<std::string> text = TakeOption(name);
  if (!text) return std::nullopt;
  int64_t value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end || value < lo || value > hi) {
    throw UsageError(std::string(name) + " needs a whole number from " +
                     std::to_string(lo) + " to " + std::to_string(hi) +
                     ", not \"" + *text + "\"");
  }
  return value;
}

std::vector<std::string> Arguments::Positionals(std::size_t count,
                                                std::string_view usage) {
  RejectOptions(usage);
  if (args_.size() != count) {
    throw UsageError("usage: " + std::string(usage));
  }
  return args_;
}

std::vector<std::string> Arguments::AllPositionals(std::string_view usage) {
  RejectOptions(usage);
  if (args_.empty()) throw UsageError("usage: " + std::string(usage));
  return args_;
}

void Arguments::RejectOptions(std::string_view usage) const {
  for (const std::string& arg : args_) {
    if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option " + arg +
                       "; usage: " + std::string(usage));
    }
  }
}

std::string ReadProgramFile(const std::string& path) {
  try {
    return ReadFileBytes(path, kMaxProgramFileBytes);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

void CheckOutputFile(const std::string& path) {
  try {
    CheckWritableTarget(path);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  try {
    ReplaceFileContents(path, bytes);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
  WriteOutputFile(path,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                   bytes.size()));
}

}  // namespace varnock::cli
