#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tasks/task.h"
#include "tasks/task_file_error.h"

namespace varnock {

/// The largest task file read.
inline constexpr std::size_t kMaxTaskFileBytes = std::size_t{1} << 20;

/// Reads a lesson from a TOML task file. Paths in it (walls, floor,
/// solution, wrong) are taken relative to the file's folder. Throws
/// TaskFileError for the first fault.
Lesson ReadLessonFile(const std::string& path);

/// The same for the text of a task file; path names it in messages and
/// anchors its relative paths.
Lesson ParseLesson(std::string_view text, const std::string& path);

}  // namespace varnock
