/*
 * Carries programs in and results out for the commands, with - standing for the standard streams.
 * A FileError from the file functions becomes a UsageError here, so that commands meet one type
 * for bad input. The text and byte overloads pass their data on to the overloads that take a write
 * function, which do the real work.
 */
#include "cli/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "base/files.h"
#include "base/translation.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

// Reads standard input to its end, refusing more than max_bytes as
// ReadFileBytes does for a file.
std::string ReadStandardInput(std::size_t max_bytes) {
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0) {
      // A signal came before any data did; nothing has been read, so the call is simply repeated.
      if (errno == EINTR) continue;
      throw UsageError(FillTemplate(
          Translate("CommandLine", "cannot read standard input: {0}"),
          {std::strerror(errno)}));
    }
    if (got == 0) return bytes;
    // bytes never holds more than max_bytes, so the subtraction cannot wrap. With a limit of 100
    // and 60 bytes held, a chunk of 40 still fits and one of 41 is refused.
    if (static_cast<std::size_t>(got) > max_bytes - bytes.size()) {
      throw UsageError(FillTemplate(
          Translate("CommandLine",
                    "cannot read standard input: it holds more than {0}"),
          {ByteCountText(max_bytes)}));
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string ReadProgramFile(const std::string& path) {
  if (path == kStandardInput) return ReadStandardInput(kMaxProgramFileBytes);
  try {
    return ReadFileBytes(path, kMaxProgramFileBytes);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

std::string ProgramName(const std::string& path) {
  return path == kStandardInput ? "<stdin>" : path;
}

void CheckOutputFile(const std::string& path) {
  try {
    CheckWritableTarget(path);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

// CheckOutputFile and WriteOutputFile take - as the name of a file, so a path that may mean
// standard output has to come through here and WriteOutput.
void CheckOutput(const std::string& path) {
  if (path != kStandardOutput) CheckOutputFile(path);
}

void WriteOutputFile(const std::string& path, std::string_view bytes,
                     AtLink at_link) {
  // The sink gets the whole text in one call. The lambda holds only a view, so the bytes must stay
  // valid until this returns.
  WriteOutputFile(
      path, [bytes](const ByteSink& sink) { sink(bytes); }, at_link);
}

void WriteOutputFile(const std::string& path,
                     const std::function<void(const ByteSink&)>& write,
                     AtLink at_link) {
  try {
    ReplaceFileContents(path, write, at_link);
  } catch (const FileError& e) {
    throw UsageError(e.what());
  }
}

void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
  WriteOutputFile(path,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                   bytes.size()));
}

void WriteOutput(const std::string& path, std::string_view bytes) {
  WriteOutput(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void WriteOutput(const std::string& path,
                 const std::function<void(const ByteSink&)>& write) {
  if (path != kStandardOutput) {
    WriteOutputFile(path, write);
    return;
  }
  // Pieces go out as write produces them: if it throws halfway, the earlier ones have already been
  // sent.
  write([](std::string_view bytes) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  });
  std::cout.flush();
}

void WriteOutput(const std::string& path, std::span<const uint8_t> bytes) {
  WriteOutput(path,
              std::string_view(reinterpret_cast<const char*>(bytes.data()),
                               bytes.size()));
}

void CheckOutputIsNoInput(const std::string& output,
                          const std::vector<std::string>& inputs) {
  struct stat written {};
  // stat follows links, so two names of one file give the same device and inode. An output that
  // does not exist yet cannot be an input and passes.
  if (output == kStandardOutput || stat(output.c_str(), &written) != 0) return;
  for (const std::string& input : inputs) {
    struct stat read {};
    if (!input.empty() && input != kStandardInput &&
        stat(input.c_str(), &read) == 0 && read.st_dev == written.st_dev &&
        read.st_ino == written.st_ino) {
      throw UsageError(FillTemplate(
          Translate("CommandLine",
                    "cannot write {0}: it would replace the input {1}"),
          {output, input}));
    }
  }
}

}  // namespace varnock::cli
