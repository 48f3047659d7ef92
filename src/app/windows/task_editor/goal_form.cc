/*
 * Turns one goal of the chosen task into a column of editable rows. ShowGoal decides whether the
 * rows still fit the goal; if not, Build makes a row for each field through FieldWidget, and each
 * row adds a closure to refreshers_ that copies the model's value into its widgets. Edits go the
 * other way: a widget's signal calls Set, or for checkpoints the history directly, which changes
 * the model inside one recorded step. The two directions must not feed each other, so rows listen
 * to signals that only the user causes, or block signals while refreshing.
 */
#include "windows/task_editor/goal_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "tasks/goal_kinds.h"
#include "tasks/task_editor_model.h"
#include "windows/task_editor/goal_fields.h"
#include "windows/task_editor/task_edit_history.h"

namespace varnock {
namespace {

// The key is a string_view and need not end in a null, so its length is passed along; "text" gives
// "GoalField_text".
QString NameOf(const GoalField& field) {
  return "GoalField_" +
         QString::fromUtf8(field.key.data(),
                           static_cast<qsizetype>(field.key.size()));
}

// A number as a field shows it: whole numbers without a point.
QString NumberText(const TomlValue* value) {
  // A key that is absent shows as empty text, which lets the field's placeholder through.
  if (value == nullptr) return {};
  if (const int64_t* whole = value->As<int64_t>())
    return QString::number(*whole);
  // Fifteen significant digits hide binary rounding: 2.0 shows as "2" and 0.30000000000000004 as
  // "0.3".
  if (const double* number = value->As<double>())
    return QString::number(*number, 'g', 15);
  return {};
}

// Empty for a missing key and for a value that is not a string.
QString TextOf(const TomlValue* value) {
  const std::string* text = value ? value->As<std::string>() : nullptr;
  return text ? QString::fromStdString(*text) : QString();
}

QStringList TextsOf(const TomlValue* value) {
  QStringList texts;
  // A missing key or a value that is not an array leaves list null, and the result is empty.
  const TomlArray* list = value ? value->As<TomlArray>() : nullptr;
  for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
    if (const std::string* text = (*list)[i].As<std::string>()) {
      texts << QString::fromStdString(*text);
    }
  }
  return texts;
}

void Name(QWidget* widget, const GoalField& field) {
  widget->setObjectName(NameOf(field));
  widget->setAccessibleName(FieldLabel(field));
}

// The combo's entry whose data is the value's text; the first without.
int EntryOf(const QComboBox& box, const QString& value) {
  // findData gives -1 for a text no entry has, which would leave the combo blank; entry 0 is shown
  // instead.
  const int at = box.findData(value);
  return at < 0 ? 0 : at;
}

}  // namespace

GoalForm::GoalForm(TaskEditorModel& model, TaskEditHistory& history,
                   QWidget* parent)
    : QWidget(parent), model_(model), history_(history) {
  layout_ = new QFormLayout(this);
  layout_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Labels above their fields leave the fields the panel's width.
  layout_->setRowWrapPolicy(QFormLayout::WrapAllRows);
}

void GoalForm::ShowGoal(std::optional<std::size_t> goal) {
  const std::vector<EditorGoal>& goals = model_.sketch().goals;
  // An index past the end counts as no goal: with two goals, 2 is reset. The refreshers index the
  // goals with goal_ unchecked, so this must come before they run.
  if (goal && *goal >= goals.size()) goal.reset();
  const std::string kind = goal ? goals[*goal].kind : std::string();
  // The task is compared too, since goal 0 of another task can have the same index and kind, and
  // Set puts task_ in its merge key.
  if (goal != goal_ || kind != kind_ || task_ != model_.chosen_task()) {
    goal_ = goal;
    kind_ = kind;
    task_ = model_.chosen_task();
    Build();
  }
  for (const std::function<void()>& refresh : refreshers_) refresh();
}

void GoalForm::Build() {
  // The closures hold bare pointers to the row widgets, and removeRow deletes those widgets, so
  // the closures go first.
  refreshers_.clear();
  while (layout_->rowCount() > 0) layout_->removeRow(0);
  if (!goal_) return;
  const GoalKindKeys kind = KeysOfKind(kind_);
  const std::vector<std::string_view> names = GoalKindNames();
  // A goal of a kind not in the list gets a note in place of fields, and no refreshers.
  if (std::find(names.begin(), names.end(), kind_) == names.end()) {
    layout_->addRow(
        new QLabel(tr("This goal's kind is unknown: choose its kind "
                      "in the task file."),
                   this));
    return;
  }
  for (const GoalField* field : GoalFieldsOf(kind)) {
    // A check box carries its label, which a click toggles too.
    if (field->type == GoalFieldType::kFlag) {
      layout_->addRow(FieldWidget(*field));
      continue;
    }
    auto* label = new QLabel(FieldLabel(*field), this);
    QWidget* widget = FieldWidget(*field);
    label->setBuddy(widget);
    layout_->addRow(label, widget);
  }
}

QWidget* GoalForm::FieldWidget(const GoalField& field) {
  switch (field.type) {
    case GoalFieldType::kText:
      return TextField(field);
    case GoalFieldType::kWhole:
    case GoalFieldType::kNumber:
      return NumberField(field);
    case GoalFieldType::kFlag:
      return FlagField(field);
    case GoalFieldType::kWhen:
    case GoalFieldType::kChoice:
    case GoalFieldType::kVariable:
      return ChoiceField(field);
    case GoalFieldType::kTexts:
      return TextsField(field);
    case GoalFieldType::kLeds:
      return LedsField(field);
    case GoalFieldType::kZone:
      return ZoneField(field);
    case GoalFieldType::kPath:
      return PathField(field);
    case GoalFieldType::kCheckpoints:
      return CheckpointsField(field);
  }
  // The cases above cover each GoalFieldType, so only a value outside the enum gets here; the
  // caller still receives a widget it can add.
  return new QWidget(this);
}

QWidget* GoalForm::TextField(const GoalField& field) {
  auto* edit = new QLineEdit(this);
  Name(edit, field);
  // The closures copy the view, not its characters, so the key's text must live as long as the
  // widget.
  const std::string_view key = field.key;
  if (key == "text") edit->setPlaceholderText(tr("made from the goal"));
  // textEdited comes from the user's typing and not from setText, so the refresher below needs no
  // signal blocker.
  connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
    Set(key,
        text.isEmpty() ? std::nullopt
                       : std::optional<TomlValue>(text.toStdString()),
        true);
  });
  refreshers_.push_back([this, edit, key] {
    const QString text = TextOf(Value(key));
    // While the user types, the text and the model agree and the field is left alone. When they
    // differ, as after an undo, setText would move the caret to the end, so its place is put back.
    if (edit->text() != text) {
      const int caret = edit->cursorPosition();
      edit->setText(text);
      edit->setCursorPosition(caret);
    }
    if (key == "text" && goal_) {
      const EditorGoal& goal = model_.sketch().goals[*goal_];
      // The placeholder shows the words the goal would get without a text of its own: GoalText is
      // asked about a copy whose text is cleared, since the goal itself may have one.
      if (goal.goal) {
        Goal made = *goal.goal;
        made.text.clear();
        edit->setPlaceholderText(QString::fromStdString(GoalText(made)));
      }
    }
  });
  return edit;
}

QWidget* GoalForm::NumberField(const GoalField& field) {
  auto* edit = new QLineEdit(this);
  Name(edit, field);
  edit->setPlaceholderText(tr("its default"));
  const std::string_view key = field.key;
  const bool whole = field.type == GoalFieldType::kWhole;
  connect(edit, &QLineEdit::textEdited, this,
          [this, edit, key, whole](const QString& text) {
            bool ok = true;
            std::optional<TomlValue> value;
            // Empty input leaves value unset and ok true, so Set takes the key out. In a whole
            // field "12" becomes 12, while "1.5" fails to parse, turns red and leaves the model's
            // last good number in place.
            if (!text.trimmed().isEmpty()) {
              if (whole) {
                value = TomlValue(
                    static_cast<int64_t>(text.trimmed().toLongLong(&ok)));
              } else {
                value = TomlNumber(text.trimmed().toDouble(&ok));
              }
            }
            // A number half typed is not the goal's yet.
            edit->setStyleSheet(ok ? QString() : "color: #c00000");
            if (ok) Set(key, value, true);
          });
  refreshers_.push_back([this, edit, key] {
    const QString text = NumberText(Value(key));
    // A field being typed in is not rewritten: "1.50" is stored as 1.5, and writing "1.5" back
    // would take away the zero just typed.
    if (edit->text().trimmed() != text && !edit->hasFocus())
      edit->setText(text);
  });
  return edit;
}

QWidget* GoalForm::FlagField(const GoalField& field) {
  auto* box = new QCheckBox(FieldLabel(field), this);
  Name(box, field);
  const std::string_view key = field.key;
  // Unticking takes the key out instead of storing false.
  connect(box, &QCheckBox::clicked, this, [this, key](bool on) {
    Set(key, on ? std::optional<TomlValue>(true) : std::nullopt);
  });
  refreshers_.push_back([this, box, key] {
    const TomlValue* value = Value(key);
    const QSignalBlocker blocker(box);
    // Only a stored true ticks the box; a missing key, false or a value of another type leaves it
    // clear.
    box->setChecked(value != nullptr && *value == TomlValue(true));
  });
  return box;
}

QWidget* GoalForm::ChoiceField(const GoalField& field) {
  auto* box = new QComboBox(this);
  Name(box, field);
  // The empty data stands for a key left out: the handler below turns it into nullopt, and a
  // refresh with no value finds this entry.
  box->addItem(tr("its default"), QString());
  if (field.type == GoalFieldType::kWhen) {
    box->addItem(tr("when the run is over"), "end");
    box->addItem(tr("at some tick"), "ever");
    box->addItem(tr("at every tick"), "always");
  } else if (field.type == GoalFieldType::kVariable) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      box->addItem(QString(QChar(letter)), QString(QChar(letter)));
    }
  } else {
    // Each word is both the label and the stored value, so "a|b" adds the entries a and b.
    for (const QString& word : QString(field.choices).split('|')) {
      box->addItem(word, word);
    }
  }
  const std::string_view key = field.key;
  connect(box, &QComboBox::activated, this, [this, box, key](int) {
    const QString word = box->currentData().toString();
    Set(key, word.isEmpty() ? std::nullopt
                            : std::optional<TomlValue>(word.toStdString()));
  });
  refreshers_.push_back([this, box, key] {
    const QSignalBlocker blocker(box);
    // A stored word that has no entry shows as the first one, but the model keeps it until the
    // user picks another.
    box->setCurrentIndex(EntryOf(*box, TextOf(Value(key))));
  });
  return box;
}

QWidget* GoalForm::TextsField(const GoalField& field) {
  auto* edit = new QPlainTextEdit(this);
  Name(edit, field);
  edit->setTabChangesFocus(true);
  edit->setMaximumHeight(80);
  const std::string_view key = field.key;
  connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, key] {
    if (edit->signalsBlocked()) return;
    TomlArray list;
    for (const QString& line : edit->toPlainText().split('\n')) {
      // Blank lines are dropped, so "a", an empty line and "b" give a list of two texts.
      if (!line.isEmpty()) list.push_back(line.toStdString());
    }
    // An empty list of printed lines asks for none; of walls, every wall.
    Set(key,
        list.empty() && key != "lines" ? std::nullopt
                                       : std::optional<TomlValue>(list),
        true);
  });
  refreshers_.push_back([this, edit, key] {
    const QString text = TextsOf(Value(key)).join('\n');
    // The model's text lacks the blank lines, so with the cursor on a line just begun the two
    // differ; rewriting then would remove that line under the user's hands.
    if (edit->toPlainText() == text || edit->hasFocus()) return;
    // setPlainText emits textChanged, unlike the signals the other rows use; unblocked, each
    // refresh would go back through Set as an edit.
    const QSignalBlocker blocker(edit);
    edit->setPlainText(text);
  });
  return edit;
}

QWidget* GoalForm::LedsField(const GoalField& field) {
  auto* row = new QWidget(this);
  Name(row, field);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  std::vector<QComboBox*> boxes;
  for (int led = 0; led < 3; ++led) {
    auto* box = new QComboBox(row);
    box->setObjectName(QString("GoalField_leds_%1").arg(led));
    box->setAccessibleName(tr("LED%1").arg(led));
    box->addItem(tr("LED%1 either").arg(led), -1);
    box->addItem(tr("LED%1 lit").arg(led), 1);
    box->addItem(tr("LED%1 dark").arg(led), 0);
    layout->addWidget(box);
    boxes.push_back(box);
  }
  for (QComboBox* box : boxes) {
    // Each box writes the whole array, so it needs all three: with only LED1 set to lit, the key
    // becomes [-1, 1, -1].
    connect(box, &QComboBox::activated, this, [this, boxes](int) {
      TomlArray leds;
      for (QComboBox* b : boxes) {
        leds.emplace_back(int64_t{b->currentData().toInt()});
      }
      Set("leds", TomlValue(std::move(leds)));
    });
  }
  refreshers_.push_back([this, boxes] {
    const TomlValue* value = Value("leds");
    const TomlArray* leds = value ? value->As<TomlArray>() : nullptr;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // A missing key, a short array or an entry that is not a number reads as -1, "either". A
      // number with no entry, such as 7, makes findData return -1, which max turns into row 0,
      // also "either".
      const int state = leds && i < leds->size()
                            ? static_cast<int>((*leds)[i].NumberOr(-1))
                            : -1;
      const QSignalBlocker blocker(boxes[i]);
      boxes[i]->setCurrentIndex(std::max(0, boxes[i]->findData(state)));
    }
  });
  return row;
}

QWidget* GoalForm::ZoneField(const GoalField& field) {
  auto* box = new QComboBox(this);
  Name(box, field);
  const std::string_view key = field.key;
  connect(box, &QComboBox::activated, this, [this, box, key](int) {
    const QString name = box->currentData().toString();
    Set(key, name.isEmpty() ? std::nullopt
                            : std::optional<TomlValue>(name.toStdString()));
  });
  refreshers_.push_back([this, box, key] {
    const QSignalBlocker blocker(box);
    // The entries are made again on each refresh, because the task's zones can change while the
    // row stays.
    box->clear();
    box->addItem(tr("none"), QString());
    const QString named = TextOf(Value(key));
    bool found = named.isEmpty();
    for (const EditorZone& zone : model_.sketch().zones) {
      const QString name = QString::fromStdString(zone.zone.name);
      box->addItem(name, name);
      found = found || name == named;
    }
    // A name that no zone has gets an entry of its own; otherwise EntryOf would fall back to
    // "none" and hide what the goal really holds.
    if (!found) box->addItem(tr("%1 (no such zone)").arg(named), named);
    box->setCurrentIndex(EntryOf(*box, named));
  });
  return box;
}

// Only counts the points and clears them: the row never edits a point itself, and clearing takes
// the "path" key out.
QWidget* GoalForm::PathField(const GoalField& field) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* count = new QLabel(row);
  Name(count, field);
  count->setWordWrap(true);
  auto* clear = new QPushButton(tr("Clear the line"), row);
  clear->setObjectName("GoalField_path_clear");
  clear->setAutoDefault(false);
  layout->addWidget(count, 1);
  layout->addWidget(clear);
  connect(clear, &QPushButton::clicked, this,
          [this] { Set("path", std::nullopt); });
  refreshers_.push_back([this, count] {
    const TomlValue* value = Value("path");
    const TomlArray* points = value ? value->As<TomlArray>() : nullptr;
    count->setText(tr("%n point(s): click on the arena with the Line tool",
                      nullptr, points ? static_cast<int>(points->size()) : 0));
  });
  return row;
}

QWidget* GoalForm::CheckpointsField(const GoalField& field) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* list = new QListWidget(row);
  Name(list, field);
  list->setMaximumHeight(90);
  layout->addWidget(list, 1);
  auto* buttons = new QVBoxLayout;
  layout->addLayout(buttons);
  // A delta of 0 marks the button that removes; -1 and 1 are the distance a checkpoint moves.
  const struct {
    const char* name;
    QString caption;
    int delta;
  } moves[] = {{"GoalField_zones_up", tr("Up"), -1},
               {"GoalField_zones_down", tr("Down"), 1},
               {"GoalField_zones_remove", tr("Remove"), 0}};
  for (const auto& move : moves) {
    auto* button = new QPushButton(move.caption, row);
    button->setObjectName(move.name);
    button->setAutoDefault(false);
    buttons->addWidget(button);
    const int delta = move.delta;
    connect(button, &QPushButton::clicked, this, [this, list, delta] {
      const int at = list->currentRow();
      // currentRow is -1 while no checkpoint is selected, and the buttons then do nothing.
      if (at < 0 || !goal_) return;
      const std::size_t goal = *goal_;
      const auto index = static_cast<std::size_t>(at);
      if (delta == 0) {
        history_.Record(tr("Remove checkpoint"),
                        [&] { model_.RemoveCheckpoint(goal, index); });
      } else {
        history_.Record(tr("Reorder checkpoints"),
                        [&] { model_.MoveCheckpoint(goal, index, delta); });
        list->setCurrentRow(at + delta);
      }
    });
  }
  refreshers_.push_back([this, list] {
    const QStringList names = TextsOf(Value("zones"));
    QStringList shown;
    for (int i = 0; i < names.size(); ++i) {
      shown << QString("%1. %2").arg(i + 1).arg(names[i]);
    }
    QStringList now;
    for (int i = 0; i < list->count(); ++i) now << list->item(i)->text();
    // Filling the list again loses the selection, so it is done only when the numbered texts
    // differ.
    if (now == shown) return;
    const int row_at = list->currentRow();
    list->clear();
    list->addItems(shown);
    // Keeps the selected row within the list: after the last of three checkpoints is removed, row
    // 2 becomes row 1.
    list->setCurrentRow(std::min(row_at, list->count() - 1));
  });
  return row;
}

void GoalForm::Set(std::string_view key, std::optional<TomlValue> value,
                   bool typing) {
  if (!goal_) return;
  const std::size_t goal = *goal_;
  // Typing in one field gives the same key each time, such as "goal 0 2 text" for task 0 and goal
  // 2, so the steps merge. Other edits pass an empty key and stay steps of their own.
  const QString merge =
      typing ? QString("goal %1 %2 %3")
                   .arg(task_)
                   .arg(goal)
                   .arg(QString::fromUtf8(key.data(),
                                          static_cast<qsizetype>(key.size())))
             : QString();
  history_.Record(
      tr("Change goal"),
      [&] { model_.SetGoalValue(goal, key, std::move(value)); }, merge);
}

// Null without a goal. The pointer belongs to the model, so read it at once and do not keep it
// across a change.
const TomlValue* GoalForm::Value(std::string_view key) const {
  return goal_ ? model_.GoalValue(*goal_, key) : nullptr;
}

}  // namespace varnock
