/*
 * Sets up a Scintilla widget for editing programs, with its line number margin, edit actions,
 * context menu and mark for the running line. Text enters through LoadText and leaves through
 * Text(), both by byte count, while Scintilla holds it as UTF-8 with LF line ends. The edit
 * actions are shared with the context menu and enabled by UpdateEditActions, which the text,
 * selection and clipboard signals call. Font and palette changes go to the lexer, the margins and
 * the gutter together, so these stay in step.
 */
#include "windows/editor/program_editor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>

#include "windows/common/edit_icons.h"
#include "windows/common/fonts.h"
#include "windows/editor/editor_gutter.h"
#include "windows/editor/help_window.h"
#include "windows/editor/program_file.h"
#include "windows/editor/vidizav_lexer.h"

namespace varnock {
namespace {

constexpr int kFontPixelSize = 13;
constexpr int kGutterDigits = 3;
constexpr int kGutterLeftOffset = 2;
// Scintilla leaves a few pixels right of the numbers.
constexpr int kGutterRightPadding = 4;

int DigitCount(int value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

QFont ProgramEditorFont(double scale) {
  QFont font = CourierOrFixedFont();
  // Scintilla takes sizes in points only, so the pixel height is turned
  // into points at the screen's resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen != nullptr && screen->logicalDotsPerInchY() > 0
                        ? screen->logicalDotsPerInchY()
                        : 96.0;
  // A point is 1/72 inch: at 96 dots per inch 13 pixels become 13 * 72 / 96 = 9.75 points, and a
  // scale of 2 makes it 19.5. Without a usable screen 96 is assumed.
  font.setPointSizeF(kFontPixelSize * scale * 72.0 / dpi);
  return font;
}

ProgramEditor::ProgramEditor(QWidget* parent)
    : QsciScintilla(parent), font_(ProgramEditorFont()) {
  setObjectName("Editor");
  setUtf8(true);
  setEolMode(EolUnix);
  setEolVisibility(false);
  setWrapMode(WrapNone);
  setEdgeMode(EdgeNone);
  // The horizontal scroll bar shows only for a line wider than the view:
  // Scintilla's own default is a fixed 2000 pixels.
  SendScintilla(SCI_SETSCROLLWIDTH, 1);
  // Tracking lets the scroll width grow from that 1 pixel to the widest line displayed so far.
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);

  setFont(font_);
  lexer_ = new VidizavLexer(font_, this);
  setLexer(lexer_);
  // setLexer() leaves Scintilla's own word characters and resets the margin
  // style, so both are set after it.
  SendScintilla(SCI_SETWORDCHARS, 0ul, lexer_->wordCharacters());
  setMarginType(kLineNumberMargin, NumberMargin);
  setMarginsFont(font_);
  setMarginLineNumbers(kLineNumberMargin, true);
  SetUpEditorGutter(*this);
  FitLineNumberMargin();
  // Colours the lexer as well, so it has to follow the lexer's creation.
  ShowPalette();
  connect(this, &QsciScintilla::linesChanged, this,
          &ProgramEditor::FitLineNumberMargin);

  // Ctrl+Shift+Z is the other usual redo key on this desktop.
  if (QsciCommand* redo = standardCommands()->find(QsciCommand::Redo)) {
    redo->setAlternateKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
  }

  connect(this, &QsciScintilla::marginClicked, this,
          [this](int, int line, Qt::KeyboardModifiers) {
            emit GutterClicked(line);
          });

  // The order matters: the menu is filled with the actions made here, and UpdateEditActions uses
  // their pointers, so both must exist before a signal can call it.
  CreateEditActions();
  CreateContextMenu();
  connect(this, &QsciScintilla::textChanged, this,
          &ProgramEditor::UpdateEditActions);
  connect(this, &QsciScintilla::selectionChanged, this,
          &ProgramEditor::UpdateEditActions);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &ProgramEditor::UpdateEditActions);
}

ProgramEditor::~ProgramEditor() = default;

// A switch of the desktop's colours while the program runs arrives here; without it the editor
// would keep the old ones.
void ProgramEditor::changeEvent(QEvent* event) {
  QsciScintilla::changeEvent(event);
  if (event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::ApplicationPaletteChange) {
    ShowPalette();
  }
}

void ProgramEditor::ShowPalette() {
  const QPalette& colors = palette();
  lexer_->SetPalette(colors);
  setCaretForegroundColor(colors.color(QPalette::Text));
  setSelectionBackgroundColor(colors.color(QPalette::Highlight));
  setSelectionForegroundColor(colors.color(QPalette::HighlightedText));
  setMarginsBackgroundColor(colors.color(QPalette::Window));
  setMarginsForegroundColor(colors.color(QPalette::WindowText));
  ShowEditorMarks(*this, colors.color(QPalette::Base));
}

// font_ is replaced first because FitLineNumberMargin measures with it. The scale applies to the
// base size, so repeated calls do not add up.
void ProgramEditor::SetTextScale(double scale) {
  font_ = ProgramEditorFont(scale);
  setFont(font_);
  lexer_->SetFont(font_);
  setMarginsFont(font_);
  ScaleEditorGutter(*this, scale);
  FitLineNumberMargin();
}

void ProgramEditor::CreateEditActions() {
  const auto make = [this](const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // Actions start disabled and wait for the first UpdateEditActions to find out what is
    // possible.
    action->setEnabled(false);
    return action;
  };
  undo_action_ = make("ActionEditUndo", tr("Undo(&U)"));
  redo_action_ = make("ActionEditRedo", tr("Redo(&R)"));
  cut_action_ = make("ActionEditCut", tr("Cut(&T)"));
  copy_action_ = make("ActionEditCopy", tr("Copy(&C)"));
  paste_action_ = make("ActionEditPaste", tr("Paste(&P)"));
  delete_action_ = make("ActionEditDelete", tr("Delete(&L)"));
  select_all_action_ = make("ActionEditSelectAll", tr("SelectAll(&A)"));

  undo_action_->setIcon(EditActionIcon(EditIcon::kUndo));
  redo_action_->setIcon(EditActionIcon(EditIcon::kRedo));
  cut_action_->setIcon(EditActionIcon(EditIcon::kCut));
  copy_action_->setIcon(EditActionIcon(EditIcon::kCopy));
  paste_action_->setIcon(EditActionIcon(EditIcon::kPaste));
  delete_action_->setIcon(EditActionIcon(EditIcon::kDelete));

  connect(undo_action_, &QAction::triggered, this, &QsciScintilla::undo);
  connect(redo_action_, &QAction::triggered, this, &QsciScintilla::redo);
  connect(cut_action_, &QAction::triggered, this, &QsciScintilla::cut);
  connect(copy_action_, &QAction::triggered, this, &QsciScintilla::copy);
  connect(paste_action_, &QAction::triggered, this, &QsciScintilla::paste);
  connect(delete_action_, &QAction::triggered, this,
          &QsciScintilla::removeSelectedText);
  // triggered carries a bool, false for an action that cannot be checked. Connected directly, it
  // would reach selectAll() as its argument and clear the selection instead of making it.
  connect(select_all_action_, &QAction::triggered, this,
          [this] { selectAll(true); });
}

void ProgramEditor::CreateContextMenu() {
  context_menu_ = new QMenu(this);
  context_menu_->setObjectName("PopupMenu2");
  context_menu_->addAction(undo_action_);
  context_menu_->addAction(redo_action_);
  context_menu_->addSeparator();
  context_menu_->addAction(cut_action_);
  context_menu_->addAction(copy_action_);
  context_menu_->addAction(paste_action_);
  context_menu_->addAction(delete_action_);
  context_menu_->addSeparator();
  context_menu_->addAction(select_all_action_);
  // Refreshes once more as the menu opens, so its entries match the editor's state at that moment.
  connect(context_menu_, &QMenu::aboutToShow, this,
          &ProgramEditor::UpdateEditActions);
}

void ProgramEditor::UpdateEditActions() {
  // Asked of Scintilla: hasSelectedText() is a copy kept up by a signal.
  const bool selected = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  undo_action_->setEnabled(isUndoAvailable());
  redo_action_->setEnabled(isRedoAvailable());
  cut_action_->setEnabled(selected);
  copy_action_->setEnabled(selected);
  paste_action_->setEnabled(clipboard != nullptr && clipboard->hasText());
  delete_action_->setEnabled(selected);
  select_all_action_->setEnabled(!IsEmpty());
}

void ProgramEditor::contextMenuEvent(QContextMenuEvent* event) {
  context_menu_->exec(event->globalPos());
  event->accept();
}

// Ctrl+Tab and Ctrl+Shift+Tab are caught here, before Scintilla sees the key, and move the focus
// out of the editor. A plain Tab goes on to Scintilla, so without this the keyboard could not
// leave by Tab.
bool ProgramEditor::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (key->modifiers() & Qt::ControlModifier)) {
      // Shift+Tab usually arrives as Key_Backtab, but on some systems as Key_Tab with Shift held;
      // both mean backwards.
      const bool back = key->key() == Qt::Key_Backtab ||
                        (key->modifiers() & Qt::ShiftModifier);
      // The widget's own move, not Scintilla's, which keeps the focus.
      QWidget::focusNextPrevChild(!back);
      return true;
    }
  }
  return QsciScintilla::event(event);
}

QString ProgramEditor::Text() const {
  // Read the bytes directly: text() would stop at a NUL character.
  const long length = SendScintilla(SCI_GETLENGTH);
  if (length == 0) return {};
  // The pointer leads into Scintilla's own buffer and holds until the text next changes, so the
  // bytes are decoded at once. The length counts bytes, not characters.
  const auto* bytes =
      static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  return DecodeUtf8KeepingMark(
      QByteArrayView(bytes, static_cast<qsizetype>(length)));
}

bool ProgramEditor::IsEmpty() const {
  return SendScintilla(SCI_GETLENGTH) == 0;
}

void ProgramEditor::LoadText(const QString& text) {
  // Appended with its length: setText() would stop at a NUL character.
  const QByteArray bytes = text.toUtf8();
  SendScintilla(SCI_CLEARALL);
  // Marks belong to the old text's lines.
  markerDeleteAll();
  SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()),
                bytes.constData());
  // Emptied after the new text is in; otherwise Undo could take the loaded text out again and
  // bring back the previous program.
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_GOTOPOS, 0ul);
  setModified(false);
  // Called directly because the signals for the new text came before the undo buffer was emptied,
  // when Undo still looked available.
  UpdateEditActions();
}

// Follows the same order as LoadText, with no caret to place: an empty text has a single position.
void ProgramEditor::ClearAll() {
  SendScintilla(SCI_CLEARALL);
  markerDeleteAll();
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setModified(false);
  UpdateEditActions();
}

// Lines count from 0. The old mark goes first, so at most one line is marked, and a line outside
// the text just leaves none.
void ProgramEditor::MarkRunningLine(int editor_line) {
  ClearRunningLine();
  if (editor_line < 0 || editor_line >= lines()) return;
  markerAdd(editor_line, kRunningLineMarker);
  markerAdd(editor_line, kRunningArrowMarker);
  ensureLineVisible(editor_line);
}

void ProgramEditor::ClearRunningLine() {
  markerDeleteAll(kRunningLineMarker);
  markerDeleteAll(kRunningArrowMarker);
}

int ProgramEditor::RunningLine() const {
  // markerFindNext() takes a mask of markers, not a marker number, hence MarkerBit. The arrow is
  // set and cleared together with the line mark, so looking for one is enough.
  const int line = markerFindNext(0, MarkerBit(kRunningLineMarker));
  return line < 0 ? -1 : line;
}

// Adds up all that lies beside the text as well. At 8 pixels a letter, 80 columns need 640 for the
// text, plus Scintilla's side margins, the gutter margins, the scroll bar, the frame and the
// caret's room. The scroll bar is counted even while it is not shown.
int ProgramEditor::WidthForColumns(int columns) const {
  const QByteArray line(columns, 'M');
  const long text =
      SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, line.constData());
  const long sides =
      SendScintilla(SCI_GETMARGINLEFT) + SendScintilla(SCI_GETMARGINRIGHT);
  int margins = 0;
  // this-> is needed because the local sum hides the method of the same name.
  for (int margin = 0; margin < this->margins(); ++margin) {
    margins += marginWidth(margin);
  }
  // A little room for the caret after the last character.
  constexpr int kCaretRoom = 4;
  return static_cast<int>(text + sides) + margins +
         verticalScrollBar()->sizeHint().width() + 2 * frameWidth() +
         kCaretRoom;
}

// Frees the keys from Scintilla's own commands, so that shortcuts elsewhere in the program can
// have them. Only the first key of a sequence is looked at.
void ProgramEditor::GiveUpKeys(const QList<QKeySequence>& keys) {
  for (const QKeySequence& sequence : keys) {
    if (sequence.isEmpty()) continue;
    const int key = sequence[0].toCombined();
    // A key may be a command's first or its other binding.
    while (QsciCommand* command = standardCommands()->boundTo(key)) {
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }
  }
}

QString ProgramEditor::KeywordAtCursor() const {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  return KeywordAt(text(line), index);
}

// Adds up widths from the left: with margins of 40 and 12 pixels, x = 45 is past 40 but below 52
// and gives margin 1. From 52 on it is the text, answered with -1.
int ProgramEditor::MarginAt(int x) const {
  int right = 0;
  for (int margin = 0; margin < margins(); ++margin) {
    right += marginWidth(margin);
    if (x < right) return margin;
  }
  return -1;
}

int ProgramEditor::LineAtY(int y) const {
  if (y < 0) return -1;
  const long first_visible = SendScintilla(SCI_GETFIRSTVISIBLELINE);
  // At least 1, so the division below cannot be by zero.
  const long height = std::max(1l, SendScintilla(SCI_TEXTHEIGHT, 0ul));
  const long line =
      SendScintilla(SCI_DOCLINEFROMVISIBLE,
                    static_cast<unsigned long>(first_visible + y / height));
  return line < lines() ? static_cast<int>(line) : -1;
}

// The position is a byte offset in the UTF-8 text, as Scintilla counts. Taking the focus lets the
// user type at the spot right after choosing a row in another widget.
void ProgramEditor::GoToPosition(long position) {
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position));
  SendScintilla(SCI_SCROLLCARET);
  setFocus();
}

void ProgramEditor::FitLineNumberMargin() {
  // 1234 lines need four digits; 80 lines still get the minimum of three.
  const int digits = std::max(kGutterDigits, DigitCount(lines()));
  const QFontMetrics metrics(font_);
  setMarginWidth(kLineNumberMargin,
                 kGutterLeftOffset +
                     metrics.horizontalAdvance(QString(digits, '9')) +
                     kGutterRightPadding);
}

}  // namespace varnock
