#pragma once

#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

/// Parses the text of a task file; a fault of the TOML format throws
/// TaskFileError in a teacher's words, at path, line and column.
toml::table ParseTaskToml(std::string_view text, const std::string& path);

/// Reads the fields of one table of a task file, throwing TaskFileError
/// with the place ("FILE:LINE:COLUMN: error: ...") at the first fault.
/// table and file must outlive it.
class TaskFields {
 public:
  TaskFields(const toml::table& table, const std::string& file);
  /// Fails at once at the first key that is not allowed.
  TaskFields(const toml::table& table, const std::string& file,
             std::initializer_list<std::string_view> allowed);
  /// Reads table's fields over those of under: a key table lacks is read
  /// from under, as a variant's goal changes the goal it names. under must
  /// outlive it too.
  TaskFields(const toml::table& table, const toml::table& under,
             const std::string& file);

  /// Fails at the first key not in allowed: a misspelt key would otherwise
  /// be ignored without a word.
  void Allow(const std::vector<std::string_view>& allowed) const;

  /// Throws the message at a place of the file.
  [[noreturn]] void Fail(const toml::source_region& where,
                         const std::string& message) const;
  /// Throws the message at key's value, or at the table without one.
  [[noreturn]] void Fail(std::string_view key,
                         const std::string& message) const;
  /// Throws the message at the table's own line.
  [[noreturn]] void FailAtTable(const std::string& message) const;

  bool Has(std::string_view key) const;
  /// The file line of the table's header.
  int Line() const;

  /// A text, or fallback without the key; a NUL in it is a fault.
  std::string Text(std::string_view key, std::string fallback = "") const;
  /// A text that must be there.
  std::string RequiredText(std::string_view key) const;
  /// A text that must be there and say something: an id or a name.
  std::string Name(std::string_view key) const;
  /// A number (whole or not) from low to high, or fallback without the key.
  double Number(std::string_view key, double fallback, double low,
                double high) const;
  /// The number a node holds, from low to high; what names it in messages.
  double NumberOf(const toml::node& node, std::string_view what, double low,
                  double high) const;
  /// A whole number from low to high, or fallback without the key.
  int64_t Whole(std::string_view key, int64_t fallback, int64_t low,
                int64_t high) const;
  /// The whole number a node holds, from low to high.
  int64_t WholeOf(const toml::node& node, std::string_view what, int64_t low,
                  int64_t high) const;
  bool Flag(std::string_view key, bool fallback = false) const;
  /// The list under key; a fault when it is missing or no list.
  const toml::array& Array(std::string_view key) const;
  /// A list of texts; empty without the key.
  std::vector<std::string> Texts(std::string_view key) const;
  /// A list of exactly count numbers.
  std::vector<double> Numbers(std::string_view key, std::size_t count) const;
  /// The tables of an array of tables ([[key]]); empty without the key.
  std::vector<const toml::table*> Tables(std::string_view key) const;
  /// A table under key; null without it.
  const toml::table* Table(std::string_view key) const;
  /// The node under key; null without it.
  const toml::node* Node(std::string_view key) const;

  const std::string& file() const { return file_; }

 private:
  const toml::table& table_;
  const toml::table* under_ = nullptr;
  const std::string& file_;
};

}  // namespace varnock
