/*
 * Turns parsed TOML tables into checked values for the task reader. ParseTaskToml yields the tree,
 * and a TaskFields wraps one of its tables, optionally with a second table under it that supplies
 * the keys the first lacks. The getters find their node through Node(), check its type and limits,
 * and report trouble through Fail, which throws a TaskFileError beginning "FILE:LINE:COLUMN:
 * error: ". Several getters accept a missing key and return a fallback, null or an empty list, but
 * a key that is present with the wrong type is an error.
 */
#include "tasks/task_fields.h"

#include <algorithm>
#include <cmath>

#include "base/translation.h"
#include "tasks/task_file_error.h"
#include "tasks/toml_words.h"
#include "tasks/verdict_words.h"

namespace varnock {
namespace {

// A limit as the teacher would write it: 10000000, 0.5, 359.999.
std::string LimitWords(double value) { return NumberWords(value, 6); }

// "ticks must lie between 1 and 10000000".
std::string RangeMessage(std::string_view what, const std::string& low,
                         const std::string& high) {
  return FillTemplate(Translate("Tasks", "{0} must lie between {1} and {2}"),
                      {what, low, high});
}

}  // namespace

// Rethrows the parser's own exception as a TaskFileError in the format Fail uses, so callers
// handle syntax faults and wrong values in the same way.
toml::table ParseTaskToml(std::string_view text, const std::string& path) {
  try {
    return toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    throw TaskFileError(path + ":" + std::to_string(e.source().begin.line) +
                        ":" + std::to_string(e.source().begin.column) +
                        ": error: " + TomlFaultWords(e.description()));
  }
}

TaskFields::TaskFields(const toml::table& table, const std::string& file)
    : table_(table), file_(file) {}

// Checks the keys at once, so constructing the object throws if the table holds a key outside the
// allowed list.
TaskFields::TaskFields(const toml::table& table, const std::string& file,
                       std::initializer_list<std::string_view> allowed)
    : TaskFields(table, file) {
  Allow(std::vector<std::string_view>(allowed));
}

// Keeps only a pointer to under, which must outlive this object. No keys are checked here; a
// caller who wants that calls Allow, which covers both tables.
TaskFields::TaskFields(const toml::table& table, const toml::table& under,
                       const std::string& file)
    : table_(table), under_(&under), file_(file) {}

void TaskFields::Allow(const std::vector<std::string_view>& allowed) const {
  for (const toml::table* table : {&table_, under_}) {
    // under_ is null unless the two-table constructor was used.
    if (table == nullptr) continue;
    for (auto&& [key, node] : *table) {
      if (std::find(allowed.begin(), allowed.end(), key.str()) ==
          allowed.end()) {
        // Points at the key itself rather than at its value, since the key is what is wrong.
        Fail(key.source(), FillTemplate(Translate("Tasks", "unknown key '{0}'"),
                                        {key.str()}));
      }
    }
  }
}

// Always throws. The getters count on that: they dereference optionals and pointers straight after
// a check that calls Fail, without a return in between.
void TaskFields::Fail(const toml::source_region& where,
                      const std::string& message) const {
  throw TaskFileError(file_ + ":" + std::to_string(where.begin.line) + ":" +
                      std::to_string(where.begin.column) +
                      ": error: " + message);
}

void TaskFields::Fail(std::string_view key, const std::string& message) const {
  const toml::node* node = Node(key);
  // A missing key has no place of its own, so the message then points at the table. A key that
  // came from the table under this one is reported where it stands there.
  Fail(node ? node->source() : table_.source(), message);
}

void TaskFields::FailAtTable(const std::string& message) const {
  Fail(table_.source(), message);
}

bool TaskFields::Has(std::string_view key) const {
  return Node(key) != nullptr;
}

int TaskFields::Line() const {
  return static_cast<int>(table_.source().begin.line);
}

// The first table wins by the mere presence of the key. If both give "ticks", the first one's
// value is used, and if that has the wrong type the getter fails instead of trying the second.
const toml::node* TaskFields::Node(std::string_view key) const {
  if (const toml::node* node = table_.get(key)) return node;
  return under_ != nullptr ? under_->get(key) : nullptr;
}

std::string TaskFields::Text(std::string_view key, std::string fallback) const {
  const toml::node* node = Node(key);
  if (!node) return fallback;
  if (!node->is_string())
    Fail(key, FillTemplate(Translate("Tasks", "{0} must be a text"), {key}));
  // The type check above guarantees a value here, so the dereference needs no test of its own.
  std::string text(*node->value<std::string_view>());
  // A NUL would end the text early wherever it is shown or compared.
  if (text.find('\0') != std::string::npos) {
    Fail(key,
         FillTemplate(Translate("Tasks", "{0} must not hold a NUL character"),
                      {key}));
  }
  return text;
}

std::string TaskFields::RequiredText(std::string_view key) const {
  // Tested first because Text would quietly return its fallback for a missing key.
  if (!Has(key)) FailAtTable("missing " + std::string(key));
  return Text(key);
}

// Stricter than RequiredText, which accepts a key that is present but holds an empty text.
std::string TaskFields::Name(std::string_view key) const {
  std::string name = RequiredText(key);
  if (name.empty())
    Fail(key, FillTemplate(Translate("Tasks", "{0} must not be empty"), {key}));
  return name;
}

double TaskFields::Number(std::string_view key, double fallback, double low,
                          double high) const {
  const toml::node* node = Node(key);
  // The fallback is returned without a range check, so it may lie outside low and high.
  if (!node) return fallback;
  return NumberOf(*node, key, low, high);
}

// Takes a node rather than a key, so that Numbers can check list items with it and have a fault
// point at the very item. Whole numbers are accepted as well: 3 reads as 3.0.
double TaskFields::NumberOf(const toml::node& node, std::string_view what,
                            double low, double high) const {
  const std::optional<double> value = node.value<double>();
  // TOML allows inf and nan as numbers. A nan must be stopped here, because both comparisons below
  // are false for it and it would pass as in range.
  if (!value || !std::isfinite(*value)) {
    Fail(node.source(),
         FillTemplate(Translate("Tasks", "{0} must be a number"), {what}));
  }
  // Both limits are themselves allowed.
  if (*value < low || *value > high) {
    Fail(node.source(), RangeMessage(what, LimitWords(low), LimitWords(high)));
  }
  return *value;
}

int64_t TaskFields::Whole(std::string_view key, int64_t fallback, int64_t low,
                          int64_t high) const {
  const toml::node* node = Node(key);
  if (!node) return fallback;
  return WholeOf(*node, key, low, high);
}

int64_t TaskFields::WholeOf(const toml::node& node, std::string_view what,
                            int64_t low, int64_t high) const {
  // Tests the written type, not the value, so 3.0 is refused although it is whole.
  if (!node.is_integer()) {
    Fail(
        node.source(),
        FillTemplate(Translate("Tasks", "{0} must be a whole number"), {what}));
  }
  // Read as an integer: a double cannot hold every int64, and the largest
  // would read as no number at all.
  const int64_t value = *node.value<int64_t>();
  if (value < low || value > high) {
    // Written with to_string rather than LimitWords, which takes a double and could round large
    // limits.
    Fail(node.source(),
         RangeMessage(what, std::to_string(low), std::to_string(high)));
  }
  return value;
}

bool TaskFields::Flag(std::string_view key, bool fallback) const {
  const toml::node* node = Node(key);
  if (!node) return fallback;
  // No conversion takes place: 0, 1 and "true" are refused.
  if (!node->is_boolean())
    Fail(key,
         FillTemplate(Translate("Tasks", "{0} must be true or false"), {key}));
  return *node->value<bool>();
}

// A missing key is an error here, reported at the table. Callers for whom the list is optional,
// such as Texts, ask Has first.
const toml::array& TaskFields::Array(std::string_view key) const {
  const toml::node* node = Node(key);
  if (!node || !node->is_array())
    Fail(key, FillTemplate(Translate("Tasks", "{0} must be a list"), {key}));
  return *node->as_array();
}

std::vector<std::string> TaskFields::Texts(std::string_view key) const {
  std::vector<std::string> texts;
  if (!Has(key)) return texts;
  for (const toml::node& item : Array(key)) {
    if (!item.is_string())
      Fail(item.source(),
           FillTemplate(Translate("Tasks", "{0} must list texts"), {key}));
    texts.emplace_back(*item.value<std::string_view>());
    // Same rule as in Text, applied to each item so that the message points at the one at fault.
    if (texts.back().find('\0') != std::string::npos) {
      Fail(item.source(),
           FillTemplate(Translate("Tasks", "{0} must not hold a NUL character"),
                        {key}));
    }
  }
  return texts;
}

// The list is required and its length must match exactly: with a count of 3, a list of two numbers
// fails at the key. Each number must also lie between -1000000 and 1000000.
std::vector<double> TaskFields::Numbers(std::string_view key,
                                        std::size_t count) const {
  const toml::array& array = Array(key);
  if (array.size() != count) {
    Fail(key, FillTemplate(Translate("Tasks", "{0} must list {1} numbers"),
                           {key, std::to_string(count)}));
  }
  std::vector<double> numbers;
  for (const toml::node& item : array) {
    numbers.push_back(NumberOf(item, key, -1e6, 1e6));
  }
  return numbers;
}

// The pointers lead into the parsed tree and hold only as long as it does. A missing key gives an
// empty list.
std::vector<const toml::table*> TaskFields::Tables(std::string_view key) const {
  std::vector<const toml::table*> tables;
  if (!Has(key)) return tables;
  const toml::array* array = Node(key)->as_array();
  // Catches [goal] written for [[goal]]: single brackets make a table, not a list of tables, so
  // the message shows the form to write.
  if (!array)
    Fail(key,
         FillTemplate(Translate("Tasks", "write [[{0}]] for each one"), {key}));
  for (const toml::node& item : *array) {
    if (!item.is_table())
      Fail(item.source(),
           FillTemplate(Translate("Tasks", "write [[{0}]] for each one"),
                        {key}));
    tables.push_back(item.as_table());
  }
  return tables;
}

// Null means just that the key is missing; a value of another type throws, so callers can take
// null as "not given".
const toml::table* TaskFields::Table(std::string_view key) const {
  const toml::node* node = Node(key);
  if (!node) return nullptr;
  if (!node->is_table())
    Fail(key, FillTemplate(Translate("Tasks", "{0} must be a table"), {key}));
  return node->as_table();
}

}  // namespace varnock
