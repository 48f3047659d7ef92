#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace varnock {

/// Capacity of the statement buffer in characters, not counting the final
/// terminator.
inline constexpr std::size_t kStatementCapacity = 128;

/// The statement being executed, in executable form, followed by zeros. The
/// last element is always zero, so every scan that stops at a zero stays
/// inside the buffer.
class StatementBuffer {
 public:
  StatementBuffer() { Clear(); }

  /// Replaces the content with text cut to kStatementCapacity characters.
  void Assign(std::string_view text) {
    Clear();
    const std::size_t n =
        text.size() < kStatementCapacity ? text.size() : kStatementCapacity;
    for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
  }

  void Clear() { chars_.fill('\0'); }

  /// Character at pos, or zero beyond the buffer.
  char At(std::size_t pos) const {
    return pos < chars_.size() ? chars_[pos] : '\0';
  }

  /// Writes a terminator at pos (used to split a statement's arguments).
  void Terminate(std::size_t pos) {
    if (pos < kStatementCapacity) chars_[pos] = '\0';
  }

  /// The text up to the first terminator.
  std::string_view Text() const { return TextFrom(0); }

  /// The text from pos up to the next terminator.
  std::string_view TextFrom(std::size_t pos) const {
    if (pos >= chars_.size()) return {};
    std::size_t end = pos;
    while (chars_[end] != '\0') ++end;
    return std::string_view(chars_.data() + pos, end - pos);
  }

  const char* data() const { return chars_.data(); }

 private:
  std::array<char, kStatementCapacity + 1> chars_;
};

}  // namespace varnock
