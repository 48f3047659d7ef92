#include "windows/editor/edit_column.h"

#include <QAction>
#include <QPlainTextEdit>
#include <algorithm>

#include "windows/common/command_action.h"
#include "windows/access/text_size.h"
#include "windows/editor/diagnostics_marker.h"
#include "windows/editor/help_window.h"
#include "windows/editor/problems_panel.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"

namespace varnock {
namespace {

// Columns of program text the editor shows at the window's first size.
constexpr int kEditorColumns = 46;

}  // namespace

EditColumn::EditColumn(Dialogs* dialogs, QWidget* parent)
    : QSplitter(Qt::Vertical, parent),
      editor_(new ProgramEditor(this)),
      document_(new ProgramDocument(editor_, dialogs, this)),
      problems_(nullptr),
      message_pane_(nullptr),
      help_action_(NewCommandAction(
          "ActionHelpLanguage", EditColumn::tr("VIDIZAV language"), "F1",
          EditColumn::tr(
              "The language reference, at the keyword under the cursor"),
          this)) {
  setObjectName("PanelEdit");
  editor_->setAccessibleName(tr("Program"));
  editor_->setAccessibleDescription(
      tr("The VIDIZAV program. Tab is typed; Ctrl+Tab goes on to the next "
         "control"));
  setHandleWidth(5);
  setMinimumWidth(128);
  setChildrenCollapsible(false);
  problems_ = new ProblemsPanel(new DiagnosticsMarker(editor_, document_, this),
                                editor_, this);
  message_pane_ = new QPlainTextEdit(this);
  message_pane_->setObjectName("MemoMessage");
  message_pane_->setReadOnly(true);
  // Read by the keys too, a caret showing where; Tab goes on to the next
  // control.
  message_pane_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                         Qt::TextSelectableByKeyboard);
  message_pane_->setTabChangesFocus(true);
  message_pane_->setAccessibleName(tr("Messages"));
  message_pane_->setAccessibleDescription(
      tr("What the program prints and what the simulator tells you"));
  // A message is read where it stands, whole, at any width of the pane.
  message_pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapped lines need no horizontal scroll bar.
  message_pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A program printing forever must not eat all memory.
  message_pane_->setMaximumBlockCount(100000);
  // The editor takes the height; an empty problems list only its title.
  setSizes({280, problems_->sizeHint().height(), 160});
  setStretchFactor(0, 1);
  setStretchFactor(1, 0);
  setStretchFactor(2, 0);
  connect(problems_, &ProblemsPanel::RowsShown, this,
          [this] { GiveRoomTo(problems_); });
  connect(help_action_, &QAction::triggered, this, &EditColumn::ShowHelp);
}

void EditColumn::GiveRoomTo(QWidget* problems) {
  QList<int> heights = sizes();
  const int index = indexOf(problems);
  const int wanted = problems->sizeHint().height();
  if (index < 0 || heights[index] >= wanted) return;
  // From the editor, which keeps some lines of its own.
  const int spare = heights[0] - editor_->minimumSizeHint().height();
  const int more = std::min(wanted - heights[index], std::max(spare, 0));
  heights[0] -= more;
  heights[index] += more;
  setSizes(heights);
}

int EditColumn::ProgramWidth() const {
  return editor_->WidthForColumns(kEditorColumns);
}

void EditColumn::Say(const QString& line) {
  if (!line.isEmpty()) message_pane_->appendPlainText(line);
}

void EditColumn::ShowRow(int row) {
  editor_->setCursorPosition(row, 0);
  editor_->ensureLineVisible(row);
  editor_->setFocus();
}

void EditColumn::SetTextScale(double scale) {
  editor_->SetTextScale(scale);
  problems_->SetTextScale(scale);
  message_pane_->setFont(ScaledFont(font(), scale));
}

void EditColumn::ShowHelp() {
  // Beside the main window, as a window of its own.
  if (help_window_ == nullptr) help_window_ = new HelpWindow(window());
  help_window_->ShowEntry(editor_->KeywordAtCursor());
}

}  // namespace varnock
