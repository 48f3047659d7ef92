/*
 * Builds the form that edits a lesson's title and the chosen task's texts, numbers, rule words and
 * files. The constructor adds the rows, and each row wires two directions: a user's edit goes
 * through the history's Record, which is given a function that changes the model, and a function
 * put in refreshers_ copies the model back into the widget. Refresh runs those functions in the
 * order the rows were added. The constructor does not call it, so the fields stay unfilled until
 * the owner does. Writing a value back must not look like an edit, so rows listen to signals that
 * fire on user input alone, or block signals while they write.
 */
#include "windows/task_editor/task_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "tasks/task_editor_model.h"
#include "windows/common/dialogs.h"
#include "windows/common/path_bytes.h"
#include "windows/task_editor/editor_widgets.h"
#include "windows/task_editor/task_edit_history.h"

namespace varnock {
namespace {

// What each field of the task is for, as assistive technology says it.
constexpr std::pair<std::string_view, const char*> kFieldUses[] = {
    {"lesson_title",
     QT_TRANSLATE_NOOP("TaskForm", "The title of the whole lesson")},
    {"id", QT_TRANSLATE_NOOP("TaskForm",
                             "The name reports and --task give this task")},
    {"title", QT_TRANSLATE_NOOP("TaskForm", "The title the pupil sees")},
    {"text", QT_TRANSLATE_NOOP("TaskForm", "What the task asks of the pupil")},
    {"hints", QT_TRANSLATE_NOOP("TaskForm", "The task's hints, one a line")},
    {"hints_after",
     QT_TRANSLATE_NOOP("TaskForm", "How many runs fail before a hint")},
    {"show_solution_path",
     QT_TRANSLATE_NOOP("TaskForm", "Whether the pupil may see the path")},
    {"ticks", QT_TRANSLATE_NOOP("TaskForm", "How long a run may last")},
    {"seed", QT_TRANSLATE_NOOP("TaskForm", "Where RANDOM's numbers start")},
    {"forbid",
     QT_TRANSLATE_NOOP("TaskForm", "Statements a program must not use")},
    {"require", QT_TRANSLATE_NOOP("TaskForm", "Statements a program must use")},
    {"max_lines",
     QT_TRANSLATE_NOOP("TaskForm", "How many lines a program may have")},
    {"walls", QT_TRANSLATE_NOOP("TaskForm", "The task's wall file")},
    {"floor", QT_TRANSLATE_NOOP("TaskForm", "The picture on the floor")},
    {"solution",
     QT_TRANSLATE_NOOP("TaskForm", "The program the check expects to pass")},
    {"wrong",
     QT_TRANSLATE_NOOP("TaskForm", "Programs the check expects to fail")},
};

// The object name is the prefix plus the key, so "id" becomes "TaskField_id"; changing a key
// therefore renames the control. The table's texts are only marked for translation there and are
// translated here, under the context "TaskForm" that both places must share. A key without an
// entry in kFieldUses gets no description.
void Name(QWidget* widget, const char* key, const QString& label) {
  widget->setObjectName(QString("TaskField_") + key);
  widget->setAccessibleName(label);
  for (const auto& [field, use] : kFieldUses) {
    if (field == key) {
      widget->setAccessibleDescription(
          QCoreApplication::translate("TaskForm", use));
    }
  }
}

// A field shows the model's text unless it holds it already, keeping the
// place of the caret.
void ShowText(QLineEdit* edit, const QString& text) {
  // Returning early keeps the selection and the field's own undo steps, which setText would
  // discard.
  if (edit->text() == text) return;
  const int caret = edit->cursorPosition();
  edit->setText(text);
  // setText leaves the caret at the end, so the old place is put back. If the new text is shorter
  // than that place, the caret stays at the end: a caret at 5 ends up at 3 in "abc".
  edit->setCursorPosition(caret);
}

// Rule words typed with blanks or commas between them.
std::vector<std::string> Words(const QString& text) {
  std::vector<std::string> words;
  // "GOTO, RANDOM" gives two words, since the comma and blank together count as one separator. A
  // field of blanks and commas alone gives an empty list. Case and duplicates are left as typed.
  for (const QString& word :
       text.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
    words.push_back(word.toStdString());
  }
  return words;
}

}  // namespace

// The order of the calls is the order of the rows on screen. The keys must be string literals or
// live as long as the form, because the rows' lambdas keep the bare pointer.
TaskForm::TaskForm(TaskEditorModel& model, TaskEditHistory& history,
                   Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(model), history_(history), dialogs_(dialogs) {
  layout_ = new QFormLayout(this);
  layout_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Labels above their fields leave the fields the panel's width.
  layout_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  AddText("lesson_title", tr("Lesson's title"), true);
  AddText("id", tr("Task's id (for reports and --task)"));
  AddText("title", tr("Task's title"));
  AddLongText("text", tr("What the pupil reads"));
  AddLines("hints", tr("Hints (one a line, offered one by one after failed "
                       "runs)"));
  AddWhole("hints_after",
           tr("Failed runs before the first hint (1 when empty)"), false);
  AddFlag("show_solution_path",
          tr("The pupil may see the path the solution takes"));
  AddWhole("ticks", tr("Tick limit (0.01 s each; 6000 when empty)"), false);
  AddWhole("seed", tr("RANDOM's seed (1 when empty)"), false);
  AddWords("forbid", tr("Words the program must not use"));
  AddWords("require", tr("Words the program must use"));
  AddWhole("max_lines", tr("Program lines at most"), true);
  const QString wall_filter = tr("Wall file (*.wls)");
  AddFile("walls", tr("Walls"), wall_filter);
  AddFile("floor", tr("Floor picture"), tr("Picture (*.bmp *.png)"));
  AddFile("solution", tr("Solution"), tr("Program (*.txt)"));
  AddWrongList();
}

void TaskForm::Refresh() {
  for (const std::function<void()>& refresh : refreshers_) refresh();
}

// Names one field of one task, such as "task 2 title" when chosen_task() is 2. Rows that are typed
// into pass it to Record with each keystroke, so all keystrokes in one field carry the same key,
// while another field or another task gives a different one. Check boxes and buttons pass none.
QString TaskForm::Merge(std::string_view key) const {
  return QString("task %1 %2")
      .arg(model_.chosen_task())
      .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

void TaskForm::AddText(const char* key, const QString& label, bool lesson) {
  auto* edit = new QLineEdit(this);
  Name(edit, key, label);
  layout_->addRow(label, edit);
  // textEdited fires for typing but not for setText, so the refresher below needs no signal
  // blocker.
  connect(edit, &QLineEdit::textEdited, this,
          [this, key, lesson](const QString& text) {
            // The function given to Record captures local values by reference, here and in the
            // other rows, so it has to run before Record returns and must not be kept for later.
            history_.Record(
                tr("Change %1").arg(key),
                [&] {
                  if (lesson) {
                    model_.SetLessonTitle(text.toStdString());
                  } else {
                    model_.SetTaskText(key, text.toStdString());
                  }
                },
                Merge(key));
          });
  refreshers_.push_back([this, edit, key, lesson] {
    ShowText(edit, Q(lesson ? model_.LessonTitle() : model_.TaskText(key)));
  });
}

QPlainTextEdit* TaskForm::AddTextBox(const char* key, const QString& label) {
  auto* edit = new QPlainTextEdit(this);
  Name(edit, key, label);
  // Tab moves on to the next field, as in every other field of the form.
  edit->setTabChangesFocus(true);
  edit->setMaximumHeight(90);
  layout_->addRow(label, edit);
  return edit;
}

void TaskForm::AddLongText(const char* key, const QString& label) {
  QPlainTextEdit* edit = AddTextBox(key, label);
  // QPlainTextEdit has no signal for user edits alone: textChanged also fires for setPlainText,
  // which is why the refresher blocks signals while it writes.
  connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, key] {
    if (edit->signalsBlocked()) return;
    history_.Record(
        tr("Change %1").arg(key),
        [&] { model_.SetTaskText(key, edit->toPlainText().toStdString()); },
        Merge(key));
  });
  refreshers_.push_back([this, edit, key] {
    const QString text = Q(model_.TaskText(key));
    // setPlainText moves the caret to the start and clears the box's undo steps, so a text that
    // already matches is left untouched.
    if (edit->toPlainText() == text) return;
    const QSignalBlocker blocker(edit);
    edit->setPlainText(text);
  });
}

void TaskForm::AddLines(const char* key, const QString& label) {
  QPlainTextEdit* edit = AddTextBox(key, label);
  connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, key] {
    if (edit->signalsBlocked()) return;
    std::vector<std::string> lines;
    for (const QString& line : edit->toPlainText().split('\n')) {
      // Blank lines are dropped but the others keep their outer spaces: "a", "" and " b" on three
      // lines are stored as "a" and " b".
      if (!line.trimmed().isEmpty()) lines.push_back(line.toStdString());
    }
    history_.Record(
        tr("Change %1").arg(key), [&] { model_.SetTaskTexts(key, lines); },
        Merge(key));
  });
  refreshers_.push_back([this, edit, key] {
    QStringList lines;
    for (const std::string& line : model_.TaskTexts(key)) lines << Q(line);
    // While the pupil's hints are being typed the box may differ from the model, for instance by
    // an empty line just begun with Enter. Rewriting it then would remove that line and move the
    // caret, so a focused box is left alone.
    if (edit->hasFocus() || edit->toPlainText() == lines.join('\n')) return;
    const QSignalBlocker blocker(edit);
    edit->setPlainText(lines.join('\n'));
  });
}

void TaskForm::AddFlag(const char* key, const QString& label) {
  auto* box = new QCheckBox(label, this);
  Name(box, key, label);
  layout_->addRow(box);
  // clicked, unlike toggled, is not emitted by setChecked, so only a real press is recorded.
  connect(box, &QCheckBox::clicked, this, [this, key](bool on) {
    history_.Record(tr("Change %1").arg(key),
                    [&] { model_.SetTaskFlag(key, on); });
  });
  refreshers_.push_back([this, box, key] {
    const QSignalBlocker blocker(box);
    box->setChecked(model_.TaskFlag(key));
  });
}

// The rules flag goes to both SetTaskWhole and TaskWhole, and the two must agree for the field to
// show what it stored.
void TaskForm::AddWhole(const char* key, const QString& label, bool rules) {
  auto* edit = new QLineEdit(this);
  Name(edit, key, label);
  layout_->addRow(label, edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this, edit, key, rules](const QString& text) {
            bool ok = true;
            std::optional<int64_t> value;
            // An empty field leaves ok true and value unset, which is recorded as having no
            // number. "12x", a lone "-" or a number too large for 64 bits makes ok false: the text
            // turns red and the model keeps its former value. No range is checked here, so "-5" is
            // passed on.
            if (!text.trimmed().isEmpty())
              value = text.trimmed().toLongLong(&ok);
            // A number half typed is not the task's yet.
            edit->setStyleSheet(ok ? QString() : "color: #c00000");
            if (!ok) return;
            history_.Record(
                tr("Change %1").arg(key),
                [&] { model_.SetTaskWhole(key, value, rules); }, Merge(key));
          });
  refreshers_.push_back([this, edit, key, rules] {
    const std::optional<int64_t> value = model_.TaskWhole(key, rules);
    const QString text = value ? QString::number(*value) : QString();
    // "007" is stored as 7; the field keeps the typed form while it has focus and shows "7" at the
    // first refresh after losing it.
    if (edit->text().trimmed() != text && !edit->hasFocus())
      edit->setText(text);
  });
}

void TaskForm::AddWords(const char* key, const QString& label) {
  auto* edit = new QLineEdit(this);
  Name(edit, key, label);
  edit->setPlaceholderText(tr("GOTO, RANDOM, …"));
  layout_->addRow(label, edit);
  connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
    history_.Record(
        tr("Change the rules"),
        [&] { model_.SetTaskTexts(key, Words(text), true); }, Merge(key));
  });
  refreshers_.push_back([this, edit, key] {
    QStringList words;
    for (const std::string& word : model_.TaskTexts(key, true))
      words << Q(word);
    // The joined words can differ from what is being typed: after "GOTO," the model holds only
    // "GOTO", so refreshing a focused field would take the comma away as soon as it was typed.
    if (!edit->hasFocus()) ShowText(edit, words.join(", "));
  });
}

// Reports a press by the button's position in the vector, so callers' index tests depend on the
// order in which they list the buttons.
QWidget* TaskForm::ButtonRow(std::vector<FormButton> buttons,
                             const std::function<void(int)>& pressed) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(buttons[i].caption, row);
    button->setObjectName(buttons[i].name);
    button->setAccessibleDescription(buttons[i].use);
    // In a dialog, push buttons are auto-default, and Enter pressed in a text field could then
    // trigger one of them.
    button->setAutoDefault(false);
    layout->addWidget(button);
    // pressed is copied into each connection, as the reference parameter may be gone by the time a
    // button is clicked.
    connect(button, &QPushButton::clicked, this,
            [pressed, i] { pressed(static_cast<int>(i)); });
  }
  layout->addStretch();
  return row;
}

void TaskForm::AddFile(const char* key, const QString& label,
                       const QString& filter) {
  auto* shown = new QLabel(this);
  Name(shown, key, label);
  shown->setWordWrap(true);
  shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout_->addRow(label, shown);
  const QString name = QString("TaskField_%1_").arg(key);
  std::vector<FormButton> buttons = {
      {name + "choose", tr("Choose…"), tr("Choose a file: %1").arg(label)},
      {name + "none", tr("None"), tr("No file: %1").arg(label)}};
  // Only the walls row has this third button, so index 2 cannot come from the other file rows.
  if (std::string_view(key) == "walls") {
    buttons.push_back({name + "edit", tr("Edit walls…"),
                       tr("Open the wall editor on the task's walls")});
  }
  layout_->addRow(ButtonRow(buttons, [this, key, label, filter](int which) {
    if (which == 2) {
      emit EditWallsAsked();
      return;
    }
    QString path;
    if (which == 0) {
      path = dialogs_.OpenFileNameIn(window(), label, filter, LessonFolder());
      // An empty path from the dialog has to stop here, because below an empty path is what "None"
      // records to clear the file.
      if (path.isEmpty()) return;
    }
    history_.Record(tr("Change %1").arg(key),
                    [&] { model_.SetTaskFile(key, PathBytes(path)); });
  }));
  refreshers_.push_back([this, shown, key] {
    const std::string file = model_.TaskText(key);
    shown->setText(file.empty() ? NoTaskFile(key) : FromPathBytes(file));
  });
}

QString TaskForm::LessonFolder() const {
  // A lesson not saved yet has no folder: the last one chosen is used.
  if (model_.path().empty()) return {};
  // The path is made absolute first, so a lesson opened by a relative name still gives a full
  // folder.
  return QFileInfo(FromPathBytes(model_.path())).absolutePath();
}

QString TaskForm::NoTaskFile(std::string_view key) const {
  // A maze of several layouts names its walls per start, not for the task.
  if (key != "walls" && key != "floor") return tr("none");
  QStringList own;
  for (const TaskSetting& start : model_.sketch().task.variants) {
    const std::string& file = key == "walls" ? start.walls : start.floor;
    if (!file.empty()) {
      // The two-argument arg fills both places in one pass, so a start whose name contains "%2" is
      // shown as it is. Starts "A" and "B" with files m/a.wls and m/b.wls give "A: a.wls, B:
      // b.wls".
      own << QString("%1: %2").arg(QString::fromStdString(start.name),
                                   QFileInfo(FromPathBytes(file)).fileName());
    }
  }
  if (own.isEmpty()) return tr("none");
  return tr("none for the task; each start has its own (%1)")
      .arg(own.join(", "));
}

void TaskForm::AddWrongList() {
  const QString label = tr("Wrong programs (must fail)");
  wrong_ = new QListWidget(this);
  Name(wrong_, "wrong", label);
  wrong_->setMaximumHeight(90);
  layout_->addRow(label, wrong_);
  layout_->addRow(
      ButtonRow({{"TaskField_wrong_add", tr("Add…"),
                  tr("Add a program the check expects to fail")},
                 {"TaskField_wrong_remove", tr("Remove"),
                  tr("Remove the wrong program chosen")}},
                [this](int which) {
                  if (which == 0) {
                    ChooseWrong();
                    return;
                  }
                  const int row = wrong_->currentRow();
                  std::vector<std::string> files = model_.WrongFiles();
                  // currentRow is -1 when nothing is chosen, and the upper bound guards the erase
                  // should the list show more rows than the model has files.
                  if (row < 0 || row >= static_cast<int>(files.size())) return;
                  files.erase(files.begin() + row);
                  history_.Record(tr("Remove a wrong program"),
                                  [&] { model_.SetWrongFiles(files); });
                }));
  refreshers_.push_back([this] {
    QStringList names;
    for (const std::string& file : model_.TaskTexts("wrong")) {
      names << FromPathBytes(file);
    }
    QStringList now;
    for (int i = 0; i < wrong_->count(); ++i) now << wrong_->item(i)->text();
    // Refilling the list would drop the chosen row, so it is done only when the names or their
    // order have changed.
    if (now == names) return;
    wrong_->clear();
    wrong_->addItems(names);
  });
}

// Appends to the end of the model's list without looking for duplicates, so choosing the same
// program twice lists it twice. The path is stored absolute, and an empty answer from the dialog
// changes nothing and records no step.
void TaskForm::ChooseWrong() {
  const QString path = dialogs_.OpenFileNameIn(
      window(), tr("A wrong program"), tr("Program (*.txt)"), LessonFolder());
  if (path.isEmpty()) return;
  std::vector<std::string> files = model_.WrongFiles();
  files.push_back(PathBytes(QFileInfo(path).absoluteFilePath()));
  history_.Record(tr("Add a wrong program"),
                  [&] { model_.SetWrongFiles(files); });
}

}  // namespace varnock
