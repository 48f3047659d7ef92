/*
 * Keeps one fixed table of the fields a goal's form can show and picks from it the ones that suit
 * a kind of goal. GoalFieldsOf gathers the keys and returns pointers to the matching rows;
 * FieldLabel translates a row's label when it is to be shown. Labels stay in their source language
 * in the table, where QT_TRANSLATE_NOOP only marks them for translation. Choice fields carry their
 * options in one string, split by "|".
 */
#include "windows/task_editor/goal_fields.h"

#include <QCoreApplication>
#include <algorithm>

#include "tasks/goal_kinds.h"

namespace varnock {
namespace {

// Every key a goal's table may have, by the task file's name for it.
constexpr GoalField kFields[] = {
    {"text", QT_TRANSLATE_NOOP("GoalField", "Words for the pupil"),
     GoalFieldType::kText},
    {"name",
     QT_TRANSLATE_NOOP("GoalField", "Name (for a variant that changes it)"),
     GoalFieldType::kText},
    {"zone", QT_TRANSLATE_NOOP("GoalField", "Zone"), GoalFieldType::kZone},
    {"zones", QT_TRANSLATE_NOOP("GoalField", "Checkpoints in order"),
     GoalFieldType::kCheckpoints},
    {"stopped",
     QT_TRANSLATE_NOOP("GoalField",
                       "Stopped there (the program ended, the car at rest)"),
     GoalFieldType::kFlag},
    {"heading", QT_TRANSLATE_NOOP("GoalField", "Heading (compass degrees)"),
     GoalFieldType::kNumber},
    {"tolerance",
     QT_TRANSLATE_NOOP("GoalField",
                       "Tolerance (degrees, or units off the line)"),
     GoalFieldType::kNumber},
    {"max_touches", QT_TRANSLATE_NOOP("GoalField", "Touches at most"),
     GoalFieldType::kWhole},
    {"by", QT_TRANSLATE_NOOP("GoalField", "Touching with"),
     GoalFieldType::kChoice, "any|bumpers|chassis"},
    {"walls",
     QT_TRANSLATE_NOOP("GoalField",
                       "Walls that count (one a line; every wall when empty)"),
     GoalFieldType::kTexts},
    {"dark", QT_TRANSLATE_NOOP("GoalField", "On a dark floor"),
     GoalFieldType::kFlag},
    {"color", QT_TRANSLATE_NOOP("GoalField", "On colour (a COLOR code)"),
     GoalFieldType::kWhole},
    {"percent", QT_TRANSLATE_NOOP("GoalField", "For at least (% of the ticks)"),
     GoalFieldType::kNumber},
    {"path", QT_TRANSLATE_NOOP("GoalField", "The line to draw"),
     GoalFieldType::kPath},
    {"coverage", QT_TRANSLATE_NOOP("GoalField", "Line covered at least (%)"),
     GoalFieldType::kNumber},
    {"max_stray",
     QT_TRANSLATE_NOOP("GoalField", "Ink off the line at most (%)"),
     GoalFieldType::kNumber},
    {"line", QT_TRANSLATE_NOOP("GoalField", "Printed line"),
     GoalFieldType::kText},
    {"contains", QT_TRANSLATE_NOOP("GoalField", "A printed line contains"),
     GoalFieldType::kText},
    {"never", QT_TRANSLATE_NOOP("GoalField", "Never printed"),
     GoalFieldType::kFlag},
    {"lines",
     QT_TRANSLATE_NOOP("GoalField", "Printed lines in order (one a line)"),
     GoalFieldType::kTexts},
    {"variable", QT_TRANSLATE_NOOP("GoalField", "Variable"),
     GoalFieldType::kVariable},
    {"value", QT_TRANSLATE_NOOP("GoalField", "Final value"),
     GoalFieldType::kWhole},
    {"sound", QT_TRANSLATE_NOOP("GoalField", "Sound"), GoalFieldType::kChoice,
     "any|play|voice|clock"},
    {"voice", QT_TRANSLATE_NOOP("GoalField", "VOICEX clip"),
     GoalFieldType::kWhole},
    {"leds", QT_TRANSLATE_NOOP("GoalField", "LEDs"), GoalFieldType::kLeds},
    {"within",
     QT_TRANSLATE_NOOP("GoalField",
                       "Ended within (ticks; the limit when empty)"),
     GoalFieldType::kWhole},
    {"when", QT_TRANSLATE_NOOP("GoalField", "Judged"), GoalFieldType::kWhen},
    {"hold", QT_TRANSLATE_NOOP("GoalField", "Held for (ticks in a row)"),
     GoalFieldType::kWhole},
    {"points", QT_TRANSLATE_NOOP("GoalField", "Points"),
     GoalFieldType::kNumber},
    {"hints",
     QT_TRANSLATE_NOOP("GoalField",
                       "Hints when this goal fails (one a line, offered one "
                       "by one)"),
     GoalFieldType::kTexts},
    {"hidden",
     QT_TRANSLATE_NOOP("GoalField",
                       "Hidden from the pupil until the run is over"),
     GoalFieldType::kFlag},
};

}  // namespace

// The result follows the order of kFields, not that of the keys. A kind with the keys "stopped"
// and "zone" and any_when set gives text, name, zone, stopped, when, points, hints, hidden.
std::vector<const GoalField*> GoalFieldsOf(const GoalKindKeys& kind) {
  // These are views that own no text, so they may point into kind; they are used only within this
  // call.
  std::vector<std::string_view> keys = {"text", "name"};
  keys.insert(keys.end(), kind.keys.begin(), kind.keys.end());
  // Other kinds get no "when" field unless their own keys name it.
  if (kind.any_when) keys.push_back("when");
  keys.insert(keys.end(), {"points", "hidden", "hints"});
  std::vector<const GoalField*> fields;
  // Walking the table rather than the keys yields a field once even if its key is listed twice. A
  // key without a row in kFields is dropped silently, so a new key needs a row there too.
  for (const GoalField& field : kFields) {
    if (std::find(keys.begin(), keys.end(), field.key) != keys.end()) {
      // The loop variable must stay a reference: this is the address of the table's own row, which
      // lasts as long as the program, while a copy's address would dangle.
      fields.push_back(&field);
    }
  }
  return fields;
}

// The context must match the one in the table's QT_TRANSLATE_NOOP marks, or no translation is
// found and the source text comes back. The lookup happens on each call, so a label fetched after
// a change of language is in the new one.
QString FieldLabel(const GoalField& field) {
  return QCoreApplication::translate("GoalField", field.label);
}

}  // namespace varnock
