#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/goal_kind.h"
#include "tasks/task.h"
#include "tasks/toml_tree.h"

namespace varnock {

/// The order the editor writes a task's keys in, so that a new key stands
/// where a teacher would look for it.
extern const std::vector<std::string_view> kTaskOrder;
/// The order of a variant's keys.
extern const std::vector<std::string_view> kVariantOrder;
/// The order of a zone's keys.
extern const std::vector<std::string_view> kZoneOrder;
/// The order of the rules' keys.
extern const std::vector<std::string_view> kRulesOrder;

/// The radius of a round zone a click makes, in units.
inline constexpr double kCheckpointRadius = 1.5;
/// The radius of a new task's reach goal around where a run ended, in
/// units.
inline constexpr double kFinishRadius = 1.5;

/// The goal kind of that name; null when there is none.
const GoalKind* KindNamed(std::string_view name);
/// The text under key; empty when there is none or it is no text.
std::string TextOf(const TomlTable& table, std::string_view key);
/// The message of a reader's fault without "FILE:LINE:COLUMN: error: ":
/// the lines are the editor's, not the file's.
std::string FaultWords(const std::string& what);
/// The table a value holds; null when it holds another thing.
TomlTable* AsTable(TomlValue& value);
/// The table a value holds; null when it holds another thing.
const TomlTable* AsTable(const TomlValue& value);
/// The tables of a list; those that are no table are left out.
std::vector<const TomlTable*> TablesOf(const TomlArray* array);
/// The list under key; null when there is none or it is no list.
const TomlArray* ArrayOf(const TomlTable& table, std::string_view key);
/// The list under key; null when there is none or it is no list.
TomlArray* ListOf(TomlTable& table, std::string_view key);
/// The list under key, made empty in its place by order when there is
/// none or it is no list.
TomlArray& MadeArray(TomlTable& table, std::string_view key,
                     const std::vector<std::string_view>& order);
/// Takes key out of table when its list has become empty.
void DropEmptyList(TomlTable& table, std::string_view key);
/// A start's inline table {x, y, heading}.
TomlTable StartTable(const StartPose& pose);
/// The start a table gives under "start"; none when it gives none.
std::optional<StartPose> StartOf(const TomlTable& table);
/// A zone's table with its shape (rect or circle) set to shape's.
TomlTable ZoneShapeTable(TomlTable table, const Zone& shape);
/// Every name a goal table gives a zone under, renamed where it is from.
void RenameInGoal(TomlTable& goal, const std::string& from,
                  const std::string& to);
/// Whether a goal names the zone, under "zone" or "zones".
bool GoalNames(const TomlTable& goal, const std::string& zone);
/// A table written as a file of its own, its keys at the top.
std::string OneTableText(const TomlTable& table);
/// The lesson a new editor starts with.
TomlFile NewLessonFile();
/// The texts of a list; what is no text is left out.
std::vector<std::string> TextsOf(const TomlArray* array);

/// Calls visit with each table of holder's list under key.
template <typename Visit>
void ForEachTable(TomlTable& holder, std::string_view key, Visit visit) {
  TomlArray* list = ListOf(holder, key);
  if (list == nullptr) return;
  for (TomlValue& item : *list) {
    if (TomlTable* table = AsTable(item)) visit(*table);
  }
}

}  // namespace varnock
