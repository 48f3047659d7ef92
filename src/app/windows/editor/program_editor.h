#pragma once

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace varnock {

class VidizavLexer;

/// Courier New 13 pixels high (times scale) where installed, else the
/// system's fixed-width font at that height.
QFont ProgramEditorFont(double scale = 1.0);

/// The program editor (object name "Editor"): VIDIZAV highlighting, a gutter
/// of line numbers, breakpoints and problem marks (editor_gutter.h), the
/// seven Edit actions and their context menu. Its text always holds LF line
/// breaks and is stored as UTF-8.
class ProgramEditor : public QsciScintilla {
  Q_OBJECT

 public:
  explicit ProgramEditor(QWidget* parent = nullptr);
  ~ProgramEditor() override;

  /// The whole text, lines joined by LF.
  QString Text() const;
  /// Whether the text has no character at all (one empty line is empty
  /// too: the editor cannot tell it from no line).
  bool IsEmpty() const;
  /// Replaces the text (lines joined by LF), forgets the undo history and
  /// the marks of the old text, and clears the modified flag.
  void LoadText(const QString& text);
  /// Empties the editor completely: text, markers, undo history and the
  /// modified flag.
  void ClearAll();

  /// Highlights the line (0-based) that the running program is at; a line
  /// outside the text only clears the highlight.
  void MarkRunningLine(int editor_line);
  /// Removes the running-line highlight.
  void ClearRunningLine();
  /// The highlighted line, or -1.
  int RunningLine() const;

  /// Takes the editor's own key bindings off these keys (Ctrl+T swapping two
  /// lines, say), so that they reach the window's commands while the editor
  /// has the focus.
  void GiveUpKeys(const QList<QKeySequence>& keys);

  /// Shows the text, its line numbers and the gutter's marks scale times
  /// their usual size.
  void SetTextScale(double scale);

  /// Recomputes the enabled state of the Edit actions.
  void UpdateEditActions();

  /// The editor's width, in pixels, that shows columns characters of text
  /// beside the gutter and the vertical scroll bar.
  int WidthForColumns(int columns) const;
  /// The keyword of the language under the cursor (or just before it), in
  /// capitals; empty when there is none.
  QString KeywordAtCursor() const;
  /// The gutter column at x in the viewport (EditorMargin), or -1 right of
  /// the gutter.
  int MarginAt(int x) const;
  /// The line (0-based) shown at y in the viewport, or -1 below the text.
  int LineAtY(int y) const;
  /// Puts the caret at a byte position, scrolls to it and takes the focus.
  void GoToPosition(long position);

 signals:
  /// The gutter was clicked beside the line (0-based).
  void GutterClicked(int line);

 protected:
  /// Follows a new palette of the desktop.
  void changeEvent(QEvent* event) override;
  /// Shows the editor's own context menu instead of the component's.
  void contextMenuEvent(QContextMenuEvent* event) override;
  /// Ctrl+Tab and Ctrl+Shift+Tab move the focus on and back: Tab itself
  /// is typed.
  bool event(QEvent* event) override;

 private:
  void CreateEditActions();
  void CreateContextMenu();
  void FitLineNumberMargin();
  /// The text, gutter, caret, selection and running line in the colours of
  /// the palette.
  void ShowPalette();

  QFont font_;
  VidizavLexer* lexer_ = nullptr;
  // The Edit actions and the context menu that lists them; tests find them
  // by object name.
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  QAction* cut_action_ = nullptr;
  QAction* copy_action_ = nullptr;
  QAction* paste_action_ = nullptr;
  QAction* delete_action_ = nullptr;
  QAction* select_all_action_ = nullptr;
  QMenu* context_menu_ = nullptr;
};

}  // namespace varnock
