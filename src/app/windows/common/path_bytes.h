#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace varnock {

/// A file name as the file system spells it, for the core libraries.
std::string PathBytes(const QString& path);

/// Text from the core libraries that may hold file names (an error
/// message, a question), as the window shows it.
QString FromPathBytes(std::string_view text);

}  // namespace varnock
