#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace varnock {

struct TomlEntry;
struct TomlValue;

/// A date, a time of day or a date and time, kept as TOML writes it:
/// 09:30:00.
struct TomlMoment {
  std::string text;
  friend bool operator==(const TomlMoment&, const TomlMoment&) = default;
};

/// A TOML list.
using TomlArray = std::vector<TomlValue>;

/// A TOML table: its keys in the order the file gave them.
struct TomlTable {
  std::vector<TomlEntry> entries;
  /// Written between braces after its key: start = { x = 0, y = 0 }.
  bool inline_table = false;

  /// The value under key; null without it. Valid until the table changes.
  const TomlValue* Find(std::string_view key) const;
  TomlValue* Find(std::string_view key);
  /// Puts value under key: in the key's place when it is there, else at
  /// the end.
  void Set(std::string_view key, TomlValue value);
  /// Puts value under key, placed when new before the first key that comes
  /// after it in order; at the end when none does or order lacks it.
  void SetInOrder(std::string_view key, TomlValue value,
                  const std::vector<std::string_view>& order);
  /// Takes key out; whether it was there.
  bool Remove(std::string_view key);

  bool operator==(const TomlTable& other) const;
};

/// One value of a TOML file, of the kind the file wrote: a whole number
/// stays whole, a number with a point stays one.
struct TomlValue {
  std::variant<bool, int64_t, double, std::string, TomlMoment, TomlArray,
               TomlTable>
      value;

  // Defined below TomlEntry: a value's variant holds a table of entries,
  // which must be whole where the variant is made.
  TomlValue();
  TomlValue(bool flag);
  TomlValue(int64_t number);
  TomlValue(int number);
  TomlValue(double number);
  TomlValue(std::string text);
  TomlValue(const char* text);
  TomlValue(TomlMoment moment);
  TomlValue(TomlArray array);
  TomlValue(TomlTable table);

  /// The alternative T, or null when the value holds another.
  template <typename T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  template <typename T>
  T* As() {
    return std::get_if<T>(&value);
  }
  /// A whole number or one with a point; null for any other value.
  bool IsNumber() const {
    return As<int64_t>() != nullptr || As<double>() != nullptr;
  }
  /// The number, whole or not; fallback for any other value.
  double NumberOr(double fallback) const;

  bool operator==(const TomlValue& other) const;
};

/// One key of a table and its value.
struct TomlEntry {
  std::string key;
  TomlValue value;
  bool operator==(const TomlEntry& other) const;
};

inline TomlValue::TomlValue() = default;
inline TomlValue::TomlValue(bool flag) : value(flag) {}
inline TomlValue::TomlValue(int64_t number) : value(number) {}
inline TomlValue::TomlValue(int number) : value(int64_t{number}) {}
inline TomlValue::TomlValue(double number) : value(number) {}
inline TomlValue::TomlValue(std::string text) : value(std::move(text)) {}
inline TomlValue::TomlValue(const char* text) : value(std::string(text)) {}
inline TomlValue::TomlValue(TomlMoment moment) : value(std::move(moment)) {}
inline TomlValue::TomlValue(TomlArray array) : value(std::move(array)) {}
inline TomlValue::TomlValue(TomlTable table) : value(std::move(table)) {}

/// The number written as the editor writes places: a whole number when it
/// is one (3, -2), else with a point (0.5).
TomlValue TomlNumber(double number);

/// A TOML file as its tree of values, with the comment it opens with.
struct TomlFile {
  /// The comment lines before the first key or section, each ending in a
  /// line break; blank lines among them stay. "" for none.
  std::string opening_comment;
  TomlTable root;
  /// Whether the file has comments after the opening one, which its tree
  /// does not keep.
  bool other_comments = false;

  bool operator==(const TomlFile& other) const;
};

/// Reads TOML text into its tree, each table's keys in the order the text
/// gives them. A fault of the format throws TaskFileError as a task file's
/// reader says it, with path, line and column.
TomlFile ParseTomlFile(std::string_view text, const std::string& path);

/// The file as TOML text, the same bytes for the same file: the opening
/// comment, then each table's keys and values first, in order, then its
/// tables ([name]) and lists of tables ([[name]]), each after a blank line;
/// numbers as short as they read back the same. Parsing the text gives the
/// file again, save that tables written as sections come after the values
/// that followed them.
std::string TomlFileText(const TomlFile& file);

/// Whether TOML text holds a comment: a # outside a text.
bool HasTomlComments(std::string_view text);

}  // namespace varnock
