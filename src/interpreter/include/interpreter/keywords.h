#pragma once

#include <span>
#include <string_view>

namespace varnock {

/// The operators written as words.
inline constexpr std::string_view kOperatorWords[] = {"AND", "NOT", "OR"};

/// Every word of the language that the editor shows as a keyword and the
/// guide documents, upper case: the statements with their further words,
/// the documented functions, the word operators and the header.
std::span<const std::string_view> Keywords();

}  // namespace varnock
