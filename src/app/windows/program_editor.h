#pragma once

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QString>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace varnock {

/// Courier New 13 pixels high where installed, else the system's
/// fixed-width font at that height.
QFont ProgramEditorFont();

/// The program editor (object name "Editor"): VIDIZAV highlighting, a
/// line-number gutter, the seven Edit actions and their context menu. Its
/// text always holds LF line breaks and is stored as UTF-8.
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
  /// clears the modified flag.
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

  /// Recomputes the enabled state of the Edit actions.
  void UpdateEditActions();

  /// The editor's width, in pixels, that shows columns characters of text
  /// beside the gutter and the vertical scroll bar.
  int WidthForColumns(int columns) const;
  /// The keyword of the language under the cursor (or just before it), in
  /// capitals; empty when there is none.
  QString KeywordAtCursor() const;

 protected:
  /// Shows the editor's own context menu instead of the component's.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateEditActions();
  void CreateContextMenu();
  void FitLineNumberMargin();

  QFont font_;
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
