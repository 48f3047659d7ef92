#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace varnock {

struct GoalKindKeys;

/// How a key of a goal's table is edited.
enum class GoalFieldType {
  kText,         ///< a line of text
  kZone,         ///< one of the task's zones
  kFlag,         ///< true, or left out
  kWhole,        ///< a whole number, or left out for its default
  kNumber,       ///< a number, or left out for its default
  kWhen,         ///< when it is judged: the kind's own, end, ever, always
  kChoice,       ///< one of a few words
  kTexts,        ///< a list of texts, one a line
  kLeds,         ///< lit, dark or either for each of the three LEDs
  kVariable,     ///< a letter A to Z
  kPath,         ///< a line drawn on the arena
  kCheckpoints,  ///< zones in order, placed on the arena
};

/// A key of a goal's table as the editor shows it.
struct GoalField {
  std::string_view key;
  /// Its label in plain words, for the teacher: "Held for (ticks in a
  /// row)".
  const char* label;
  GoalFieldType type;
  /// The words a kChoice may be, "|" between them, the default first.
  const char* choices = "";
};

/// The fields a goal of kind shows: its name and text, its kind's keys,
/// when it is judged (for a kind that may say), its points, whether it is
/// hidden and its hints. A key the editor has no field for is left out.
std::vector<const GoalField*> GoalFieldsOf(const GoalKindKeys& kind);

/// The label in the window's language.
QString FieldLabel(const GoalField& field);

}  // namespace varnock
