/*
 * Reads TOML text into a tree that keeps the order of the keys and can be changed, and writes such
 * a tree back as text. For reading, TableOf and ValueOf call each other down through the nested
 * values, while ParseTomlFile sets the comments at the top aside. For writing, a table's plain
 * values come before its sections, since a key after a section line would belong to that section.
 * Comments further down are not kept in the tree; a flag only tells that there were some.
 */
#include "tasks/toml_tree.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "tasks/task_fields.h"

namespace varnock {
namespace {

// Line first, then column: a strict order, as the sort in TableOf needs.
bool Before(const toml::source_position& a, const toml::source_position& b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

// Keeps a date or time as the text toml++ prints for it; WriteInline later copies that text out
// without quotes.
template <typename T>
TomlMoment MomentOf(const T& value) {
  std::ostringstream text;
  text << value;
  return {text.str()};
}

TomlValue ValueOf(const toml::node& node);

TomlTable TableOf(const toml::table& table) {
  // toml++ keeps a table's keys sorted by name; the file's order is their
  // places in it.
  std::vector<std::pair<const toml::key*, const toml::node*>> keys;
  for (auto&& [key, node] : table) keys.emplace_back(&key, &node);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return Before(a.first->source().begin, b.first->source().begin);
  });
  TomlTable tree;
  // Kept so that a table written in braces goes back into braces and does not become a section.
  tree.inline_table = table.is_inline();
  for (const auto& [key, node] : keys) {
    tree.entries.push_back({std::string(key->str()), ValueOf(*node)});
  }
  return tree;
}

TomlValue ValueOf(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return TableOf(*node.as_table());
    case toml::node_type::array: {
      TomlArray array;
      for (const toml::node& item : *node.as_array()) {
        array.push_back(ValueOf(item));
      }
      return array;
    }
    case toml::node_type::string:
      // The case has settled the node's type, so the optional is filled and can be read without a
      // test; the same goes for the cases below.
      return std::string(*node.value<std::string_view>());
    case toml::node_type::integer:
      return *node.value<int64_t>();
    case toml::node_type::floating_point:
      return *node.value<double>();
    case toml::node_type::boolean:
      return *node.value<bool>();
    case toml::node_type::date:
      return MomentOf(*node.as_date());
    case toml::node_type::time:
      return MomentOf(*node.as_time());
    case toml::node_type::date_time:
      return MomentOf(*node.as_date_time());
    case toml::node_type::none:
      break;
  }
  // Reached by a node without a type, which becomes a default value.
  return {};
}

// True for keys TOML accepts without quotes. The empty key is not one of them, so it is written as
// a quoted text.
bool IsBareKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void WriteText(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (const char c : text) {
    // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass for
    // control characters. They belong to UTF-8 characters and go out unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void WriteKey(std::string& out, std::string_view key) {
  if (IsBareKey(key)) {
    out += key;
  } else {
    WriteText(out, key);
  }
}

void WriteNumber(std::string& out, double number) {
  if (std::isnan(number)) {
    out += "nan";
    return;
  }
  if (std::isinf(number)) {
    out += number < 0 ? "-inf" : "inf";
    return;
  }
  char digits[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, in
  // any locale. 5.0 comes out as 5 and gets its .0 below, while 1e+20 has an exponent and stays as
  // it is.
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const std::string_view written(digits,
                                 static_cast<std::size_t>(end - digits));
  out += written;
  // Without a point or an exponent it would read back as a whole number.
  if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void WriteInline(std::string& out, const TomlValue& value);

void WriteInlineTable(std::string& out, const TomlTable& table) {
  if (table.entries.empty()) {
    out += "{}";
    return;
  }
  out += "{ ";
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (i > 0) out += ", ";
    WriteKey(out, table.entries[i].key);
    out += " = ";
    WriteInline(out, table.entries[i].value);
  }
  out += " }";
}

void WriteInline(std::string& out, const TomlValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int64_t>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<T, double>) {
          WriteNumber(out, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          WriteText(out, v);
        } else if constexpr (std::is_same_v<T, TomlMoment>) {
          out += v.text;
        } else if constexpr (std::is_same_v<T, TomlArray>) {
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ", ";
            WriteInline(out, v[i]);
          }
          out += ']';
        } else {
          // A section line cannot stand inside a value, so a table met here goes into braces
          // whatever its inline_table says.
          WriteInlineTable(out, v);
        }
      },
      value.value);
}

// An inline table does not count: it is written as the value of its key.
bool IsSection(const TomlValue& value) {
  const TomlTable* table = value.As<TomlTable>();
  return table != nullptr && !table->inline_table;
}

// A list written as [[name]] sections: tables only, none inline.
bool IsListOfSections(const TomlValue& value) {
  const TomlArray* array = value.As<TomlArray>();
  // An empty array is left out because it has no item to carry a [[name]] line and would vanish;
  // it is written as a plain [] instead.
  return array != nullptr && !array->empty() &&
         std::all_of(array->begin(), array->end(), IsSection);
}

// Only the new key is quoted where needed, as the prefix has been through here already: task and
// "my goal" give task."my goal".
std::string DottedName(const std::string& prefix, std::string_view key) {
  std::string name = prefix;
  if (!name.empty()) name += '.';
  WriteKey(name, key);
  return name;
}

void WriteSections(std::string& out, const TomlTable& table,
                   const std::string& name);

void WriteSectionBody(std::string& out, const TomlTable& table,
                      const std::string& name) {
  for (const TomlEntry& entry : table.entries) {
    // These are the same two tests that WriteSections makes, so an entry is written by one of the
    // two functions and not by both.
    if (IsSection(entry.value) || IsListOfSections(entry.value)) continue;
    WriteKey(out, entry.key);
    out += " = ";
    WriteInline(out, entry.value);
    out += '\n';
  }
  WriteSections(out, table, name);
}

void StartSection(std::string& out, std::string_view open,
                  const std::string& name, std::string_view close) {
  // A blank line parts the section from what comes before, except at the very top of the text.
  if (!out.empty()) out += '\n';
  out += open;
  out += name;
  out += close;
  out += '\n';
}

void WriteSections(std::string& out, const TomlTable& table,
                   const std::string& name) {
  for (const TomlEntry& entry : table.entries) {
    const std::string inner = DottedName(name, entry.key);
    if (IsSection(entry.value)) {
      // The section line is written even for an empty table, which would otherwise be lost.
      StartSection(out, "[", inner, "]");
      WriteSectionBody(out, *entry.value.As<TomlTable>(), inner);
    } else if (IsListOfSections(entry.value)) {
      for (const TomlValue& item : *entry.value.As<TomlArray>()) {
        // The line is repeated for each item, and the item's own sections follow before the next
        // one, since TOML gives [name.inner] to the latest item of the list.
        StartSection(out, "[[", inner, "]]");
        WriteSectionBody(out, *item.As<TomlTable>(), inner);
      }
    }
  }
}

}  // namespace

const TomlValue* TomlTable::Find(std::string_view key) const {
  for (const TomlEntry& entry : entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

// The pointer leads into entries, so it holds only until an entry is added or removed.
TomlValue* TomlTable::Find(std::string_view key) {
  for (TomlEntry& entry : entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

// A key that is already there keeps its place and gets the new value; a new one goes to the end.
void TomlTable::Set(std::string_view key, TomlValue value) {
  if (TomlValue* old = Find(key)) {
    *old = std::move(value);
    return;
  }
  entries.push_back({std::string(key), std::move(value)});
}

void TomlTable::SetInOrder(std::string_view key, TomlValue value,
                           const std::vector<std::string_view>& order) {
  if (TomlValue* old = Find(key)) {
    *old = std::move(value);
    return;
  }
  // The key's place in the wanted order, or -1 for a key the order does not name.
  const auto rank = [&order](std::string_view name) {
    const auto at = std::find(order.begin(), order.end(), name);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
  };
  const int own = rank(key);
  // With the order name, start, goal and the entries name and goal, start has rank 1 and goes
  // before goal, the first entry of a higher rank. Entries of rank -1 are passed over, and a key
  // of rank -1 goes last.
  const auto place =
      own < 0
          ? entries.end()
          : std::find_if(entries.begin(), entries.end(),
                         [&](const TomlEntry& e) { return rank(e.key) > own; });
  entries.insert(place, {std::string(key), std::move(value)});
}

bool TomlTable::Remove(std::string_view key) {
  const auto at =
      std::find_if(entries.begin(), entries.end(),
                   [key](const TomlEntry& e) { return e.key == key; });
  if (at == entries.end()) return false;
  entries.erase(at);
  return true;
}

// The order of the entries counts: tables with the same keys in another order are not equal.
bool TomlTable::operator==(const TomlTable& other) const = default;
bool TomlValue::operator==(const TomlValue& other) const = default;
bool TomlEntry::operator==(const TomlEntry& other) const = default;
bool TomlFile::operator==(const TomlFile& other) const = default;

// Takes whole and floating numbers alike, so a file may write 5 or 5.0; a value of any other type
// gives the fallback.
double TomlValue::NumberOr(double fallback) const {
  if (const auto* whole = As<int64_t>()) return static_cast<double>(*whole);
  if (const auto* number = As<double>()) return *number;
  return fallback;
}

TomlValue TomlNumber(double number) {
  // Places and sizes stay far inside the whole numbers a double holds
  // exactly.
  constexpr double kLargestWhole = 1e15;
  // 12.0 becomes the whole number 12 and is written without a point, while 12.5 stays a double.
  // The range is tested before the cast, which is undefined for a double that does not fit.
  if (std::isfinite(number) && std::abs(number) < kLargestWhole &&
      number == std::trunc(number)) {
    return static_cast<int64_t>(number);
  }
  return number;
}

TomlFile ParseTomlFile(std::string_view text, const std::string& path) {
  TomlFile file;
  file.root = TableOf(ParseTaskToml(text, path));
  std::size_t line_start = 0;
  std::size_t comment_end = 0;
  // Goes through the blank and comment lines at the top. comment_end moves only at a comment, so
  // blank lines after the last one stay out: for "# a", a blank line and "x = 1" it is 4, just
  // behind the first line end.
  while (line_start < text.size()) {
    std::size_t line_end = text.find('\n', line_start);
    line_end = line_end == std::string_view::npos ? text.size() : line_end + 1;
    const std::string_view line =
        text.substr(line_start, line_end - line_start);
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && line[first] != '#') break;
    if (first != std::string_view::npos) comment_end = line_end;
    line_start = line_end;
  }
  for (std::size_t at = 0; at < comment_end;) {
    std::size_t end = text.find('\n', at);
    end = end == std::string_view::npos ? comment_end : end;
    std::string_view line = text.substr(at, end - at);
    // Line ends of two characters become a single newline in the kept comment.
    if (line.ends_with('\r')) line.remove_suffix(1);
    file.opening_comment.append(line).append("\n");
    at = end + 1;
  }
  // The search starts behind the opening comment, which is kept and must not set the flag.
  file.other_comments = HasTomlComments(text.substr(comment_end));
  return file;
}

std::string TomlFileText(const TomlFile& file) {
  std::string out = file.opening_comment;
  // The empty name makes the root's keys follow without a section line, and the names of its
  // sections start without a dot.
  WriteSectionBody(out, file.root, "");
  return out;
}

// Steps over quoted texts, so that a # inside one does not count: in a = "x # y" # z only the
// second is a comment.
bool HasTomlComments(std::string_view text) {
  std::size_t i = 0;
  const auto starts = [&](std::string_view s) {
    return text.substr(i, s.size()) == s;
  };
  // Skips a text that opens at i, given its quotes and whether a backslash
  // escapes there.
  const auto skip = [&](std::string_view quotes, bool escapes) {
    const bool multi_line = quotes.size() == 3;
    i += quotes.size();
    while (i < text.size()) {
      if (escapes && text[i] == '\\') {
        // Passes the escaped character too, so that \" does not close the text. This may put i one
        // past the end, which the loops test before they read again.
        i += 2;
      } else if (starts(quotes)) {
        i += quotes.size();
        return;
      } else if (!multi_line && text[i] == '\n') {
        // A text in single quote marks cannot go past its line, so one left open ends here and the
        // search goes on behind it.
        return;
      } else {
        ++i;
      }
    }
  };
  while (i < text.size()) {
    if (text[i] == '#') return true;
    // Three quotes are tried before one; otherwise they would be taken for an empty text and the
    // start of another.
    if (starts("\"\"\"")) {
      skip("\"\"\"", true);
    } else if (starts("'''")) {
      skip("'''", false);
    } else if (text[i] == '"') {
      skip("\"", true);
    } else if (text[i] == '\'') {
      skip("'", false);
    } else {
      ++i;
    }
  }
  return false;
}

}  // namespace varnock
