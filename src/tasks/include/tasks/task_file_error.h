#pragma once

#include <stdexcept>

namespace varnock {

/// A task file that cannot be read or says something wrong; the message is
/// one line, "FILE:LINE:COLUMN: error: message" when it has a place.
class TaskFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnock
