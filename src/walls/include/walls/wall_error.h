#pragma once

#include <stdexcept>

namespace varnock {

/// A wall file that cannot be read, parsed or written; the message names the
/// file and gives the reader's or the system's reason on one line.
class WallFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnock
