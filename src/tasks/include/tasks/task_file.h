#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tasks/task.h"

namespace varnock {

/// The largest task file read.
inline constexpr std::size_t kMaxTaskFileBytes = std::size_t{1} << 20;

/// A task file that cannot be read or says something wrong; the message is
/// one line, "FILE:LINE:COLUMN: error: message" when it has a place.
class TaskFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a lesson from a TOML task file. Paths in it (walls, floor,
/// solution, wrong) are taken relative to the file's folder. Throws
/// TaskFileError for the first fault.
Lesson ReadLessonFile(const std::string& path);

/// The same for the text of a task file; path names it in messages and
/// anchors its relative paths.
Lesson ParseLesson(std::string_view text, const std::string& path);

}  // namespace varnock
